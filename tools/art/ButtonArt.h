// Round candy buttons with a white glyph: the HUD's pause button and the game-over
// screen's try-again, home, rate and leaderboard buttons; the pause panel's resume, restart,
// quit, sound, music and colour-blind marks switches (on and off) and more-games buttons.
#pragma once

#include "common/Image.h"

namespace tools {

inline constexpr int kPauseButtonSize = 128;
inline constexpr int kTryAgainButtonSize = 320;
inline constexpr int kSmallButtonSize = 240;

Image DrawPauseButton();
Image DrawTryAgainButton();
Image DrawHomeButton();
Image DrawRateButton();
Image DrawLeaderboardButton();
Image DrawResumeButton();
Image DrawRestartButton();
Image DrawQuitButton();
Image DrawSoundButton(bool on);
Image DrawMusicButton(bool on);
Image DrawMoreButton();
Image DrawMarksButton(bool on);

}  // namespace tools

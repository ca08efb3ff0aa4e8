// Brief messages at the bottom of the screen: a sign-in under way or failed, a score not sent, a
// link that could not be opened, progress that will not be kept. One row per kind, made with the
// scene, so showing one takes no heap; rows stack upward in the order they were shown.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine::ui {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace octile {

class Notices : public engine::ComponentT<Notices> {
 public:
  enum class Kind { SigningIn, SignInFailed, ReportFailed, LinkFailed, NotKept };
  static constexpr int kKinds = 5;

  struct Row {
    engine::ui::CanvasGroup* group = nullptr;
    engine::ui::RectTransform* rect = nullptr;
    engine::ui::Text* label = nullptr;
  };

  // Scene data: how long a notice stays and fades (unscaled seconds, so a paused game shows it
  // too), the rows' pitch in canvas units and the lowest row's height above the bottom.
  float duration = 2.5f;
  float startDuration = 5;  // the notice shown at start, while the board comes in
  float fade = 0.25f;
  float pitch = 110;
  float bottom = 150;
  std::array<Row, kKinds> rows{};

  // The scene data's key of each kind's text ("signingIn", ...).
  static const char* Key(Kind kind);

  void Start() override;
  void Update() override;

  // Shows the notice for `duration` (again from the start when it is up already).
  void Show(Kind kind);
  // Shows it until Hide.
  void Hold(Kind kind);
  void Hide(Kind kind);
  bool IsShown(Kind kind) const { return remaining[Index(kind)] > 0; }
  // The texts shown now, oldest first.
  std::vector<std::string> Shown() const;

 private:
  static int Index(Kind kind) { return static_cast<int>(kind); }
  void Begin(Kind kind, float seconds);
  void Layout();

  std::array<float, kKinds> remaining{};  // seconds left; infinite while held; 0 hidden
  std::array<std::uint64_t, kKinds> shownAt{};
  std::uint64_t shows = 0;
};

}  // namespace octile

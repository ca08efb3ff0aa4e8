/*
 * Builds the game's main canvas, from the play display and its panels to the fading cover and the
 * notices, plus a separate overlay for windows that are too small. Each builder creates a panel,
 * puts its script on it, fills the script's fields from the "ui" document and connects the buttons
 * to the script's methods. The entry function at the end calls them in drawing order, later ones
 * on top, and makes the links between panels once both ends exist. What other code needs is
 * gathered in the returned MainSceneUi.
 */
#include "game/app/MainSceneUi.h"

#include <cctype>
#include <string>
#include <string_view>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "game/app/SceneKit.h"
#include "game/presentation/FaderControl.h"
#include "game/presentation/RotateZ.h"
#include "game/services/GPGDemo.h"
#include "game/ui/Exit.h"
#include "game/ui/InGameScript.h"
#include "game/ui/ListenBackButton.h"
#include "game/ui/LostScript.h"
#include "game/ui/Notices.h"
#include "game/ui/OnClickCanvasButton.h"
#include "game/ui/PauseScript.h"
#include "game/ui/SigningInMark.h"
#include "game/ui/StartGameScript.h"
#include "game/ui/TooSmallNotice.h"

namespace octile {

namespace {

using engine::Vector2;
using kit::Place;

// Positions below are canvas units from the screen centre (1080 x 1920 reference, y up).
Place Centered(Vector2 centre, Vector2 size) { return {{0.5f, 0.5f}, centre, size}; }

// Passes everything straight on to kit::Image, so the call differs from a plain image in name
// only.
engine::ui::Image* Sliced(engine::Scene& scene, engine::GameObject* parent, const std::string& name, const Place& place,
                          const std::string& sprite) {
  return kit::Image(scene, parent, name, place, sprite);
}

// The group is added here so that a builder can fetch it with GetComponent and hand it to the
// panel's script.
engine::GameObject* Panel(engine::Scene& scene, engine::GameObject* canvas, const std::string& name) {
  engine::GameObject* panel = kit::Stretch(scene, canvas, name);
  panel->AddComponent<engine::ui::CanvasGroup>();
  return panel;
}

// What a button does is what its icon shows: "sprites/btn_try_again" is "tryAgain",
// "sprites/btn_sound_on" is "sound".
std::string ActionOf(std::string_view sprite) {
  // Without "btn_" the name starts after the last slash. With no slash either, rfind gives npos,
  // and npos + 1 wraps to 0, so the whole string is kept.
  const std::size_t start = sprite.rfind("btn_");
  sprite.remove_prefix(start == std::string_view::npos ? sprite.rfind('/') + 1 : start + 4);
  for (std::string_view state : {"_on", "_off"})
    if (sprite.ends_with(state)) sprite.remove_suffix(state.size());
  std::string action;
  // Underscores are dropped and the letter after one is raised: in "try_again" the underscore at
  // index 3 is skipped, and the "a" at index 4 sees it and becomes "A".
  for (std::size_t i = 0; i < sprite.size(); ++i)
    if (sprite[i] != '_')
      action += i > 0 && sprite[i - 1] == '_' ? static_cast<char>(std::toupper(sprite[i])) : sprite[i];
  return action;
}

// A UI button whose action runs once it has grown.
engine::GameObject* Button(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                           const Place& place, const std::string& sprite, std::function<void()> action) {
  // The object is returned so that callers can keep it or fetch its Image or RectTransform.
  engine::GameObject* button = &kit::Image(scene, parent, name, place, sprite)->gameObject();
  auto* click = button->AddComponent<OnClickCanvasButton>();
  click->action = ActionOf(sprite);
  // An empty action adds no handler; one can be added to onClick afterwards, as happens for the
  // game-over panel's rate button.
  if (action) click->onClick.Add(std::move(action));
  return button;
}

// A full-screen backdrop of the cover's picture; it catches taps unless told otherwise.
engine::ui::Image* Backdrop(engine::Scene& scene, engine::GameObject* panel, const nlohmann::json& colour,
                            bool catchesTaps) {
  // Call this before adding the panel's other children, since later ones are drawn over it.
  engine::GameObject* backdrop = kit::Stretch(scene, panel, "Backdrop");
  backdrop->GetComponent<engine::ui::RectTransform>()->SetCoversMargins(true);  // a window wider than the game too
  auto* image = backdrop->AddComponent<engine::ui::Image>();
  image->SetSprite(kit::SpriteAt("sprites/cover"));
  image->SetColor(kit::ParseColor(colour));
  image->SetRaycastTarget(catchesTaps);
  return image;
}

// ---- Leaderboard ----
// The games service's leaderboard screen, after the score is reported.
std::function<void()> ShowLeaderboard() {
  // The instance is looked up at the tap, not when the button is built, so the handler holds no
  // pointer to it; with no instance the tap does nothing.
  return [] {
    if (GPGDemo* games = GPGDemo::Instance()) games->ShowLeaderboardUI();
  };
}

// Spans the top of its parent, `margin` from each side, centred `y` below the top.
void AcrossTop(engine::GameObject& obj, float y, float height, float margin) {
  auto* rect = obj.GetComponent<engine::ui::RectTransform>();
  // Both anchors lie on the parent's top edge, at its left and right ends, so the width follows
  // the parent and y must be negative to go down.
  rect->SetAnchors({0, 1}, {1, 1});
  rect->SetAnchoredPosition({0, y});
  // With stretched anchors the size is a difference from the parent's width: a margin of 20 gives
  // -40, so a 1080 wide parent gets a 1040 wide bar.
  rect->SetSizeDelta({-2 * margin, height});
}

// The three top bars, one per screen shape (the 16:9 one shown): the wider the screen, the
// more of its height the board takes, so the lower the bar.
void BuildTopBars(engine::Scene& scene, engine::GameObject* panel, MainSceneUi& ui) {
  // The bars' lower edges follow from centre and height: -108 with 200 ends 208 below the top,
  // -103 with 184 ends at 195, and -98 with 156 ends at 176. Change the two numbers together.
  constexpr float kMargin = 20;
  const struct {
    const char* name;
    const char* sprite;
    float y, height;
    engine::GameObject** slot;
  } bars[] = {
      {"TopBar16x9", "sprites/top_bar", -108, 200, &ui.topBar16x9},
      {"TopBar16x10", "sprites/top_bar_16x10", -103, 184, &ui.topBar16x10},
      {"TopBar3x4", "sprites/top_bar_3x4", -98, 156, &ui.topBar3x4},
  };
  for (const auto& b : bars) {
    // The empty place is only a filler, as AcrossTop sets the anchors, position and size right
    // after.
    engine::GameObject& bar = Sliced(scene, panel, b.name, {}, b.sprite)->gameObject();
    AcrossTop(bar, b.y, b.height, kMargin);
    // Comparing slot addresses picks the bar that starts active; the other two are built but
    // hidden, and all three are reachable through ui.
    bar.SetActive(b.slot == &ui.topBar16x9);
    *b.slot = &bar;
  }
}

// The HUD panel is left active here, and its script is what the pause button calls.
InGameScript* BuildHud(engine::Scene& scene, engine::GameObject* canvas, const nlohmann::json& d, MainSceneUi& ui) {
  engine::GameObject* panel = Panel(scene, canvas, "InGame");
  auto* hud = panel->AddComponent<InGameScript>();
  hud->group = panel->GetComponent<engine::ui::CanvasGroup>();
  BuildTopBars(scene, panel, ui);
  // The bar's labels sit over whichever bar is shown.
  engine::GameObject* bar = kit::Rect(scene, panel, "TopBarContent", {});
  // The same numbers as the 16:9 bar, so the labels line up with the bar that is shown first. The
  // labels have their own parent, so hiding a bar does not hide them.
  AcrossTop(*bar, -108, 200, 20);
  hud->rec = bar->GetComponent<engine::ui::RectTransform>();
  hud->cup = &kit::Image(scene, bar, "Crown", {{0, 0.5f}, {76, 10}, {64, 64}}, "sprites/icon_crown")->gameObject();
  // The crown is centred at 76 and 64 wide, so it ends at 108; the text is placed by its left edge
  // at 118 and grows to the right, away from the crown.
  hud->bestTxt = kit::Label(scene, bar, "Best", {{0, 0.5f}, {118, 10}, {300, 80}, {0, 0.5f}}, "0", d.at("bestSize"),
                            kit::ParseColor(d.at("bestColor")), engine::TextAnchor::MiddleLeft);
  hud->scoreTxt = kit::Label(scene, bar, "Score", {{0.5f, 0.5f}, {0, 10}, {500, 120}}, "0", d.at("scoreSize"),
                             kit::ParseColor(d.at("scoreColor")));
  Button(scene, bar, "PauseButton", {{1, 0.5f}, {-92, 10}, {128, 128}}, "sprites/btn_pause", [hud] { hud->Pause(); });
  return hud;
}

// Unlike the pause, home and exit panels, this one is not switched off at the end. Its rate button
// and its link to the home script are completed by BuildMainSceneUi, because those panels do not
// exist yet.
LostScript* BuildGameOver(engine::Scene& scene, engine::GameObject* canvas, const nlohmann::json& d, MainSceneUi& ui) {
  engine::GameObject* panel = Panel(scene, canvas, "Lost");
  auto* lost = panel->AddComponent<LostScript>();
  lost->group = panel->GetComponent<engine::ui::CanvasGroup>();

  // Anchored to the top edge but centred 200 above it: with a height of 165 its lower edge is
  // still 117.5 above the screen, so the title starts out of sight.
  engine::ui::Image* title =
      kit::Image(scene, panel, "Top", {{0.5f, 1}, {0, 200}, {744, 165}}, "sprites/title_game_over");
  lost->topRect = title->gameObject().GetComponent<engine::ui::RectTransform>();
  engine::ui::Image* centre = Sliced(scene, panel, "CenterBG", Centered({0, -80}, {964, 1340}), "sprites/panel_center");
  lost->centerBG = &centre->gameObject();
  ui.gameOverCenter = centre->gameObject().GetComponent<engine::ui::RectTransform>();
  engine::GameObject* box = &centre->gameObject();

  // Inside the centre panel: positions from its centre.
  engine::ui::Image* scorePane = Sliced(scene, box, "ScorePane", Centered({0, 380}, {800, 240}), "sprites/box_score");
  // The score texts hang on this pane and the best score and cup on the next one, so each pane
  // carries its own contents when it moves or scales.
  lost->scorePane = &scorePane->gameObject();
  // The caption belongs to the score box, so it grows and shrinks with it.
  engine::ui::Text* caption = kit::Label(scene, lost->scorePane, "ScoreCaption", Centered({0, 155}, {600, 80}),
                                         d.at("caption"), d.at("captionSize"), kit::ParseColor(d.at("captionColor")));
  lost->scoreText = kit::Label(scene, lost->scorePane, "ScoreText", Centered({0, 0}, {760, 200}), "0",
                               d.at("scoreSize"), kit::ParseColor(d.at("scoreColor")));
  engine::ui::Image* bestPanel = Sliced(scene, box, "BestPanel", Centered({0, 80}, {800, 170}), "sprites/box_best");
  lost->bestPanel = &bestPanel->gameObject();
  lost->bestText = kit::Label(scene, lost->bestPanel, "BestText", Centered({0, 0}, {600, 150}), "0", d.at("bestSize"),
                              kit::ParseColor(d.at("bestColor")));
  // The panel shows in the middle of play: its labels are ready before it first does.
  for (engine::ui::Text* label : {caption, lost->scoreText, lost->bestText}) label->SetReadyWhileHidden(true);
  engine::ui::Image* cup = kit::Image(scene, lost->bestPanel, "Cup", Centered({-200, 0}, {96, 96}), "sprites/icon_cup");
  lost->cup = &cup->gameObject();
  lost->cupRect = lost->cup->GetComponent<engine::ui::RectTransform>();
  // Covers 160 to 310 in height, so it overlaps the lower edge of the score pane (260) and the
  // upper edge of the best panel (165). It is built after both so that it is drawn over them.
  lost->newObj = &kit::Image(scene, box, "NewBest", Centered({0, 235}, {440, 150}), "sprites/new_best")->gameObject();

  // Spaced so that no two overlap at the 1.3 overshoot of their pop-in.
  lost->playButton = Button(scene, box, "PlayButton", Centered({0, -195}, {280, 280}), "sprites/btn_try_again",
                            [lost] { lost->TryAgainButton(); });
  // At 1.3 times its size a 200 button reaches 130 from its centre. Neighbours 280 apart then keep
  // 20 between them, and the row's top at -390 stays 13 below the play button's lower edge at
  // -377. Moving or enlarging a button uses up these gaps.
  lost->moreButton = Button(scene, box, "MoreButton", Centered({-280, -520}, {200, 200}), "sprites/btn_home",
                            [lost] { lost->HomeButton(); });
  // No action yet: the handler belongs to the pause script, which is built later.
  lost->rateButton = Button(scene, box, "RateButton", Centered({0, -520}, {200, 200}), "sprites/btn_rate", {});
  // The field is called soundButton, but the button it holds shows the leaderboard picture and
  // opens the leaderboard.
  lost->soundButton = Button(scene, box, "SoundButton", Centered({280, -520}, {200, 200}), "sprites/btn_leaderboard",
                             ShowLeaderboard());
  engine::ui::Image* spinner = kit::Image(scene, lost->soundButton, "SigningIn", Centered({0, 0}, {150, 150}),
                                          "sprites/spinner", kit::ParseColor(d.at("signingInColor")));
  // The spinner lies over the middle of the button, so it must not catch the taps meant for the
  // button.
  spinner->SetRaycastTarget(false);
  spinner->gameObject().AddComponent<RotateZ>()->speed = d.at("signingInSpeed");
  spinner->gameObject().SetActive(false);
  // The mark sits on the button rather than on the spinner, so it stays active while the spinner
  // is hidden.
  lost->soundButton->AddComponent<SigningInMark>()->spinner = &spinner->gameObject();
  return lost;
}

// Besides its own section this takes the shared "links", which hold the store address and the
// developer id used by the script.
PauseScript* BuildPause(engine::Scene& scene, engine::GameObject* canvas, const nlohmann::json& d,
                        const nlohmann::json& links) {
  engine::GameObject* panel = Panel(scene, canvas, "Pause");
  auto* pause = panel->AddComponent<PauseScript>();
  pause->group = panel->GetComponent<engine::ui::CanvasGroup>();
  pause->storeUrl = links.at("store");
  pause->developerId = links.at("developerId");
  // The script holds both pictures of each switch, and further down it also gets the Image that
  // displays them.
  pause->soundOn = kit::SpriteAt("sprites/btn_sound_on");
  pause->soundOff = kit::SpriteAt("sprites/btn_sound_off");
  pause->soundBGOn = kit::SpriteAt("sprites/btn_music_on");
  pause->soundBGOff = kit::SpriteAt("sprites/btn_music_off");
  pause->marksOn = kit::SpriteAt("sprites/btn_marks_on");
  pause->marksOff = kit::SpriteAt("sprites/btn_marks_off");

  // Built first so that the box and title are drawn over it; it catches taps that miss the
  // buttons, keeping them from what lies behind.
  Backdrop(scene, panel, d.at("backdrop"), true);
  engine::GameObject* box =
      &Sliced(scene, panel, "Box", Centered({0, -40}, {900, 1160}), "sprites/panel_center")->gameObject();
  kit::Image(scene, panel, "Title", Centered({0, 640}, {552, 165}), "sprites/title_paused");
  // Resume reaches 150 to the right of the centre, and the marks button, 180 wide at 300, starts
  // at 210, leaving 60 between them.
  Button(scene, box, "ResumeButton", Centered({0, 270}, {300, 300}), "sprites/btn_resume",
         [pause] { pause->UnPause(); });
  // Beside resume: the colour-blind marks switch.
  pause->marksIcon =
      Button(scene, box, "MarksButton", Centered({300, 270}, {180, 180}), "sprites/btn_marks_off", [pause] {
        pause->MarksClick();
      })->GetComponent<engine::ui::Image>();
  // Two rows of three: the game, then the switches and the links.
  constexpr float kRow1 = -90, kRow2 = -360, kColumn = 270;
  // Columns and rows are both 270 apart, so 200 wide buttons keep 70 between them either way. The
  // outer columns reach 370 from the centre, inside the box's half width of 450.
  const Vector2 size{200, 200};
  Button(scene, box, "RestartButton", Centered({-kColumn, kRow1}, size), "sprites/btn_restart",
         [pause] { pause->Restart(); });
  // The pictures given to the switches are only starting ones: on for sound and music, off for the
  // marks.
  pause->soundIgame1 = Button(scene, box, "SoundButton", Centered({0, kRow1}, size), "sprites/btn_sound_on", [pause] {
                         pause->SoundClick();
                       })->GetComponent<engine::ui::Image>();
  pause->soundBGIgame1 =
      Button(scene, box, "MusicButton", Centered({kColumn, kRow1}, size), "sprites/btn_music_on", [pause] {
        pause->SoundBGClick();
      })->GetComponent<engine::ui::Image>();
  Button(scene, box, "RateButton", Centered({-kColumn, kRow2}, size), "sprites/btn_rate",
         [pause] { pause->RateClick(); });
  Button(scene, box, "MoreButton", Centered({0, kRow2}, size), "sprites/btn_more", [pause] { pause->MoreClick(); });
  Button(scene, box, "QuitButton", Centered({kColumn, kRow2}, size), "sprites/btn_quit", [pause] { pause->Exit(); });
  // Hidden only after all fields and handlers are set, so the panel is complete when it is first
  // shown.
  pause->SetActive(false);
  return pause;
}

// The home panel lets taps through to "anywhere": only its more-games button is a UI target.
StartGameScript* BuildHome(engine::Scene& scene, engine::GameObject* canvas, const nlohmann::json& d,
                           const nlohmann::json& links, MainSceneUi& ui) {
  engine::GameObject* panel = Panel(scene, canvas, "Home");
  auto* home = panel->AddComponent<StartGameScript>();
  home->group = panel->GetComponent<engine::ui::CanvasGroup>();
  home->storeUrl = links.at("store");
  home->publisherId = links.at("publisherId");
  // False here, and the logo and crown below are opted out as well; a picture added to this panel
  // that catches taps would block "anywhere" where it lies.
  Backdrop(scene, panel, d.at("backdrop"), false);
  kit::Image(scene, panel, "Logo", Centered({0, 420}, {800, 400}), "sprites/logo")->SetRaycastTarget(false);
  kit::Label(scene, panel, "TapHint", Centered({0, -120}, {900, 100}), d.at("tapHint"), d.at("tapHintSize"),
             kit::ParseColor(d.at("tapHintColor")));
  // The reference screen is 960 high from its centre, so at -800 the button's lower edge stays 60
  // above the bottom. Its rect is also handed out through ui.
  ui.homeMoreButton = Button(scene, panel, "MoreButton", Centered({0, -800}, {200, 200}), "sprites/btn_more", [home] {
                        home->MoreClick();
                      })->GetComponent<engine::ui::RectTransform>();
  // The best score under the logo, the crown before it.
  engine::GameObject* best = kit::Rect(scene, panel, "Best", Centered({0, 110}, {700, 120}));
  kit::Image(scene, best, "Crown", {{0.5f, 0.5f}, {-150, 0}, {88, 88}}, "sprites/icon_crown")->SetRaycastTarget(false);
  // The crown ends at -106 (centre -150, half width 44), and the text starts at -90 and grows
  // rightwards, so a longer score never runs into the crown.
  home->bestText = kit::Label(scene, best, "BestText", {{0.5f, 0.5f}, {-90, 0}, {500, 120}, {0, 0.5f}}, "0",
                              d.at("bestSize"), kit::ParseColor(d.at("bestColor")), engine::TextAnchor::MiddleLeft);
  home->SetActive(false);
  return home;
}

Exit* BuildExit(engine::Scene& scene, engine::GameObject* canvas, const nlohmann::json& d) {
  engine::GameObject* panel = Panel(scene, canvas, "Exit");
  // The panel has a CanvasGroup like the others, but here the script is not handed it.
  auto* exit = panel->AddComponent<Exit>();
  exit->duration = d.at("duration");
  Backdrop(scene, panel, d.at("backdrop"), true);
  kit::Label(scene, panel, "Text", Centered({0, 0}, {900, 120}), d.at("text"), d.at("textSize"),
             kit::ParseColor(d.at("textColor")));
  exit->SetActive(false);
  return exit;
}

// Over everything, at a size of its own that stays legible on the smallest window.
void BuildTooSmall(engine::Scene& scene, const engine::GameObject& canvas, const nlohmann::json& d, float minTextDp) {
  // Has to stay above every other canvas order in use: the main canvas has 0, the leaderboard 50
  // and the ads 100.
  constexpr int kOrder = 200;
  const Vector2 reference{400, 300};
  engine::GameObject* overlay = kit::Canvas(scene, "TooSmallCanvas", kOrder);
  auto* scaler = overlay->GetComponent<engine::ui::CanvasScaler>();
  // With this mode the whole 400 x 300 reference fits whatever the window's shape, so the narrower
  // direction decides the scale: an 800 x 300 window counts as 1, not 2.
  scaler->SetMode(engine::ui::CanvasScaler::Mode::Expand);
  scaler->SetReferenceResolution(reference);
  // The check sits on the overlay, which stays active, and not on the notice, which starts hidden.
  // It is given only the main canvas to measure.
  auto* check = overlay->AddComponent<TooSmallNotice>();
  check->canvases = {canvas.GetComponent<engine::ui::Canvas>()};
  check->minTextDp = minTextDp;
  engine::GameObject* notice = kit::Stretch(scene, overlay, "TooSmall");
  Backdrop(scene, notice, d.at("backdrop"), true);
  // The reference width less 20 leaves 380, a margin of 10 on each side.
  kit::Label(scene, notice, "Text", Centered({0, 0}, {reference.x - 20, 100}), d.at("text"), d.at("size"),
             kit::ParseColor(d.at("color")));
  notice->SetActive(false);
  check->notice = notice;
}

// Above everything, the cover included: a notice is read while the screen fades too. The rows
// let taps through.
Notices* BuildNotices(engine::Scene& scene, engine::GameObject* canvas, const nlohmann::json& d) {
  engine::GameObject* layer = kit::Stretch(scene, canvas, "Notices");
  auto* notices = layer->AddComponent<Notices>();
  notices->duration = d.at("duration");
  notices->startDuration = d.at("startDuration");
  notices->fade = d.at("fade");
  notices->pitch = d.at("pitch");
  notices->bottom = d.at("bottom");
  const Vector2 size{d.at("width"), d.at("height")};
  // One row is built for each kind, in the order of the enum, so the kind's number is also its
  // index in rows.
  for (int i = 0; i < Notices::kKinds; ++i) {
    // The key names the row's object and also selects its text, so a new kind needs an entry under
    // "texts"; at() throws without one.
    const char* key = Notices::Key(static_cast<Notices::Kind>(i));
    // All rows start at the same spot above the bottom edge; nothing is stacked here.
    engine::ui::Image* back = kit::Image(scene, layer, key, {{0.5f, 0}, {0, notices->bottom}, size}, d.at("backSprite"),
                                         kit::ParseColor(d.at("backColor")));
    back->SetRaycastTarget(false);
    engine::GameObject* row = &back->gameObject();
    Notices::Row& r = notices->rows[static_cast<std::size_t>(i)];
    // Each row gets its own group and rect, so one can be faded or moved without touching the
    // others.
    r.group = row->AddComponent<engine::ui::CanvasGroup>();
    r.rect = row->GetComponent<engine::ui::RectTransform>();
    r.label = kit::Label(scene, row, "Text", {{0.5f, 0.5f}, {}, size}, d.at("texts").at(key), d.at("textSize"),
                         kit::ParseColor(d.at("textColor")));
    r.label->SetReadyWhileHidden(true);
  }
  return notices;
}

}  // namespace

// The builders write into ui by reference but none keeps a pointer to it, so it can be returned by
// value. The handlers must likewise capture the component pointers and not ui itself, which is a
// local.
MainSceneUi BuildMainSceneUi(engine::Scene& scene, const SceneData& data) {
  const nlohmann::json& d = data.Document("ui");
  engine::GameObject* canvas = kit::Canvas(scene, "Canvas", 0);
  MainSceneUi ui;
  ui.canvas = canvas;
  ui.scaler = canvas->GetComponent<engine::ui::CanvasScaler>();
  // The HUD comes first and so lies beneath every panel built after it.
  ui.inGameScript = BuildHud(scene, canvas, d.at("hud"), ui);
  // In drawing order.
  ui.lostScript = BuildGameOver(scene, canvas, d.at("gameOver"), ui);
  ui.pauseScript = BuildPause(scene, canvas, d.at("pause"), d.at("links"));
  // Completes the game-over rate button with the pause panel's handler. The pause pointer is
  // copied into the capture, so the handler does not depend on the local ui.
  ui.lostScript->rateButton->GetComponent<OnClickCanvasButton>()->onClick.Add(
      [pause = ui.pauseScript] { pause->RateClick(); });
  ui.startGameScript = BuildHome(scene, canvas, d.at("home"), d.at("links"), ui);
  // Possible only now: the game-over panel is built before the home panel because of the drawing
  // order.
  ui.lostScript->startGameScript = ui.startGameScript;
  ui.exit = BuildExit(scene, canvas, d.at("exit"));
  // An object of its own outside the canvas, so hiding a panel does not switch it off.
  scene.CreateObject("ListenBackButton")->AddComponent<ListenBackButton>();

  ui.faderScript = canvas->AddComponent<FaderControl>();
  // Created after all the panels so that the fade covers them, and before the notices so that they
  // stay readable.
  engine::GameObject* coverObj = kit::Stretch(scene, canvas, "Cover");
  coverObj->GetComponent<engine::ui::RectTransform>()->SetCoversMargins(true);
  auto* cover = coverObj->AddComponent<engine::ui::Image>();
  cover->SetSprite(kit::SpriteAt("sprites/cover"));
  cover->SetColor(kit::ParseColor(d.at("fader").at("color")));
  ui.faderScript->image = cover;
  ui.faderScript->durationFade = d.at("fader").at("durationFade");
  ui.faderScript->durationSwich = d.at("fader").at("durationSwich");
  ui.notices = BuildNotices(scene, canvas, d.at("notices"));
  // Runs once everything on the main canvas exists, so a button added to it must be built above
  // this call. The overlay below has a canvas of its own and no buttons.
  kit::GiveTargets(*canvas, d.at("touch").at("minHitDp"));
  BuildTooSmall(scene, *canvas, d.at("tooSmall"), d.at("touch").at("minTextDp"));
  return ui;
}

}  // namespace octile

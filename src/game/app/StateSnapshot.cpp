/*
 * Writes the running game's state into a JSON object, with positions in screen pixels.
 * FillStateSnapshot finds the live objects through MainObjControl, MainCanvas and the services'
 * instances, and calls one Fill function for each part that exists, so a missing object mostly
 * shows as a missing key. FillScreens assigns "buttons" and "panels" whole; FillServices adds the
 * leaderboard to both and so has to run after it.
 */
#include "game/app/StateSnapshot.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Json.h"

#include "engine/app/App.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/services/Ad.h"
#include "engine/services/VideoAdService.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/MainCanvas.h"
#include "game/app/MainObjControl.h"
#include "game/app/MainState.h"
#include "game/audio/MainAudio.h"
#include "game/board/CubeUnit.h"
#include "game/board/Grid.h"
#include "game/board/ScreenCtr.h"
#include "game/pieces/NextViewer.h"
#include "game/pieces/NextViewerControl.h"
#include "game/pieces/PlaneView.h"
#include "game/pieces/Tutorial.h"
#include "game/services/InterstitialAdDemo.h"
#include "game/services/LeaderboardPanel.h"
#include "game/settings/GameDefine.h"
#include "game/ui/InGameScript.h"
#include "game/ui/LostScript.h"
#include "game/ui/Notices.h"
#include "game/ui/OnClickCanvasButton.h"

namespace octile {

namespace {
// Cells are listed by row and then column, starting at row 0. Column c and row r have their centre
// at world (c, r), which the screen figures below build on.
void FillBoard(nlohmann::json& j, const Grid& grid) {
  nlohmann::json cells = nlohmann::json::array();
  for (int r = 0; r < grid.numberRow; ++r) {
    nlohmann::json row = nlohmann::json::array();
    for (int c = 0; c < grid.numberCol; ++c) {
      // While the grid has no storage yet, the board is still reported at its full size, with each
      // cell empty.
      const CubeUnit* cube =
          grid.grid.empty() ? nullptr : grid.grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      // -1 is an empty cell. Grey gets colorCount, one above the highest index below that count,
      // so it can't be mistaken for one of those colours.
      row.push_back(!cube ? -1 : cube->ID == CubeUnit::kGray ? GameDefine::colorCount : cube->cubeColor);
    }
    cells.push_back(std::move(row));
  }
  nlohmann::json board = {{"rows", grid.numberRow}, {"cols", grid.numberCol}, {"cells", std::move(cells)}};
  if (const engine::Camera* cam = engine::Camera::main()) {
    const engine::Vector3 origin = cam->WorldToScreenPoint({0, 0, 0});
    // One diagonal step yields both pitches. With the origin at (100, 900) and this point at (160,
    // 840), dx is 60 and dy -60, so row 2, column 3 is at (100 + 3 * 60, 900 - 2 * 60) = (280,
    // 780). This holds for an orthographic camera.
    const engine::Vector3 step = cam->WorldToScreenPoint({1, 1, 0});
    board["cellCenter"] = {{"x0", origin.x}, {"y0", origin.y}, {"dx", step.x - origin.x}, {"dy", step.y - origin.y}};
    // The cells' outer edges, half a cell beyond the corner cells' centres.
    const engine::Vector3 topLeft = cam->WorldToScreenPoint({-0.5f, static_cast<float>(grid.numberRow) - 0.5f, 0});
    const engine::Vector3 bottomRight = cam->WorldToScreenPoint({static_cast<float>(grid.numberCol) - 0.5f, -0.5f, 0});
    board["rect"] = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
  }
  j["board"] = std::move(board);
}
const char* SlotStateName(NextViewer::State s) {
  switch (s) {
    case NextViewer::State::Show: return "Show";
    case NextViewer::State::Hide: return "Hide";
    default: return "Null";
  }
}

void FillRack(nlohmann::json& j, const NextViewerControl& rack, const engine::Camera* cam) {
  nlohmann::json slots = nlohmann::json::array();
  for (const NextViewer* slot : rack.listView) {
    nlohmann::json offsets = nlohmann::json::array();
    // An empty slot keeps its place in the list, with kind "", colour -1 and no offsets.
    const bool empty = slot->state == NextViewer::State::Null;
    if (!empty)
      for (const CubeUnit* cell : slot->listBlock) offsets.push_back({cell->indexRow, cell->indexCol});
    // Without a camera the centre reads (0, 0).
    const engine::Vector3 centre = cam ? cam->WorldToScreenPoint(slot->transform().position()) : engine::Vector3{};
    // The colour is that of the slot's first block; the emptiness test guards front().
    slots.push_back({{"index", slot->index},
                     {"state", SlotStateName(slot->state)},
                     {"kind", empty ? "" : TypeName(slot->myType)},
                     {"rotateTime", slot->rotateTime},
                     {"color", empty || slot->listBlock.empty() ? -1 : slot->listBlock.front()->cubeColor},
                     {"center", {centre.x, centre.y}},
                     {"offsets", std::move(offsets)}});
  }
  j["rack"] = std::move(slots);
}

// Screen pixels (left, top, right, bottom) of the rectangle's bounds.
nlohmann::json ScreenBounds(const engine::ui::RectTransform& rect) {
  // The height may be negative, so the two y edges are sorted: y 500 with h -80 gives top 420 and
  // bottom 500.
  const engine::Rect r = rect.screenRect();
  return {r.x, std::min(r.y, r.y + r.h), r.x + r.w, std::max(r.y, r.y + r.h)};
}

// A button of the game's own kit names its action; a plain tap target is given one.
void FillButton(nlohmann::json& buttons, const std::string& name, const engine::GameObject* obj,
                const char* action = "") {
  // A null object leaves no entry at all. One without a RectTransform gets an entry with centre
  // (0, 0) and an empty rect. A name used twice keeps the later button.
  if (!obj) return;
  const auto* rect = obj->GetComponent<engine::ui::RectTransform>();
  const engine::Vector2 c = rect ? rect->ScreenCenter() : engine::Vector2{};
  const auto* button = obj->GetComponent<OnClickCanvasButton>();
  buttons[name] = {{"center", {c.x, c.y}},
                   {"shown", engine::ui::CanvasGroup::IsShown(*obj)},
                   {"rect", rect ? ScreenBounds(*rect) : nlohmann::json::array()},
                   {"action", button ? button->action : action}};
}

// Snapshot name and object name of every screen panel under the UI canvas.
constexpr std::pair<const char*, const char*> kPanels[] = {
    {"hud", "InGame"}, {"gameOver", "Lost"}, {"pause", "Pause"},
    {"home", "Home"},  {"exit", "Exit"},     {"levelSelect", "LevelSelect"},
};

// Screen bounds (left, top, right, bottom) of every graphic the panel draws now.
nlohmann::json DrawnBounds(const engine::GameObject& panel) {
  std::vector<engine::ui::Graphic*> graphics;
  // Without the second argument inactive objects are left out, and disabled graphics are skipped
  // below, so hidden parts don't stretch the bounds.
  panel.GetComponentsInChildren(graphics);
  // The first corner seeds all four bounds. Starting from the zeros instead would pull left to 0
  // for a panel spanning x 200 to 400. If nothing is drawn, the result stays 0, 0, 0, 0.
  bool any = false;
  float left = 0, top = 0, right = 0, bottom = 0;
  for (const engine::ui::Graphic* g : graphics) {
    const auto* rect = g->gameObject().GetComponent<engine::ui::RectTransform>();
    if (!g->enabled() || !rect) continue;
    // Takes the corners one by one, as a rotated element's extremes may be at any of them.
    for (const engine::Vector2& p : rect->ScreenQuad().p) {
      left = any ? std::min(left, p.x) : p.x;
      right = any ? std::max(right, p.x) : p.x;
      top = any ? std::min(top, p.y) : p.y;
      bottom = any ? std::max(bottom, p.y) : p.y;
      any = true;
    }
  }
  return {left, top, right, bottom};
}

// Every button of every panel: the game-over screen's by their field names, the others'
// under their panel's name ("pauseResumeButton").
void FillPanels(nlohmann::json& j, nlohmann::json& buttons, const engine::GameObject& uiCanvas) {
  nlohmann::json panels = nlohmann::json::object();
  for (const auto& [key, objectName] : kPanels) {
    const engine::GameObject* panel = uiCanvas.FindChild(objectName);
    // A panel the canvas doesn't have is left out, not reported as hidden.
    if (!panel) continue;
    const auto* group = panel->GetComponent<engine::ui::CanvasGroup>();
    panels[key] = {{"shown", engine::ui::CanvasGroup::IsShown(*panel)},
                   {"alpha", group ? group->alpha() : 1.0f},
                   {"rect", DrawnBounds(*panel)}};
    // FillScreens has already written this panel's buttons under their field names; going on would
    // list them a second time. The string_view makes this a comparison of text, not of pointers.
    if (std::string_view(key) == "gameOver") continue;
    std::vector<OnClickCanvasButton*> found;
    // Here inactive objects are included, so the buttons of a closed panel are listed as well,
    // with their own "shown" value.
    panel->GetComponentsInChildren(found, true);
    for (const OnClickCanvasButton* button : found)
      FillButton(buttons, key + button->gameObject().name(), &button->gameObject());
  }
  j["panels"] = std::move(panels);
}

// The HUD also leads to the UI canvas, as its parent object. Without a HUD there is no score and
// no "panels", but "buttons" is written in any case, if only as an empty object.
void FillScreens(nlohmann::json& j, const MainCanvas& canvas) {
  if (const InGameScript* hud = canvas.inGameScript) {
    j["score"] = hud->scoreInt;
    j["scoreLabel"] = hud->scoreTxt ? hud->scoreTxt->text() : "";
    j["best"] = hud->bestInt;
    j["isOverBest"] = hud->isOverBest;
  }
  nlohmann::json buttons = nlohmann::json::object();
  if (const LostScript* lost = canvas.lostScript) {
    FillButton(buttons, "playButton", lost->playButton);
    FillButton(buttons, "moreButton", lost->moreButton);
    FillButton(buttons, "rateButton", lost->rateButton);
    FillButton(buttons, "soundButton", lost->soundButton);
  }
  if (canvas.inGameScript)
    if (const engine::GameObject* uiCanvas = canvas.inGameScript->gameObject().parent())
      FillPanels(j, buttons, *uiCanvas);
  j["buttons"] = std::move(buttons);
}

void FillTutorial(nlohmann::json& j, const Tutorial& tutorial, const engine::Camera* cam) {
  const engine::GameObject* finger = tutorial.finger;
  // Visibility is reported apart from the position, so a hidden finger still gives its centre. The
  // centre is (0, 0) when there is no finger or no camera.
  const bool shown = finger && finger->activeInHierarchy();
  const engine::Vector3 at =
      finger && cam ? cam->WorldToScreenPoint(finger->transform().position()) : engine::Vector3{};
  j["tutorial"] = {{"state", Tutorial::Name(tutorial.state)},
                   {"finger", {{"shown", shown}, {"center", {at.x, at.y}}}},
                   {"caption", tutorial.shownCaption()}};
}

void FillSounds(nlohmann::json& j, const MainAudio& audio) {
  nlohmann::json sounds = nlohmann::json::array();
  // Each sound becomes a pair of name and frame, in the order RecentSounds gives them.
  for (const auto& [type, frame] : audio.RecentSounds()) sounds.push_back({TypeAudioName(type), frame});
  j["recentSounds"] = std::move(sounds);
}

// Interstitial requests, what they showed, the banner up now; the leaderboard panel.
void FillServices(nlohmann::json& j) {
  if (const InterstitialAdDemo* ads = InterstitialAdDemo::Instance()) {
    nlohmann::json shown = nlohmann::json::array();
    for (const InterstitialAdDemo::ShownAd& ad : ads->shownAds) shown.push_back({ad.kind, ad.request});
    const bool interstitialBanner = ads->bannerView && ads->bannerView->IsShowing();
    const bool videoBanner = engine::App::Current().services().videoAds().IsBannerShowing();
    // The interstitial banner is tested first and wins if both are showing.
    j["ads"] = {{"requests", ads->round},
                {"shown", std::move(shown)},
                {"banner", interstitialBanner ? "interstitial"
                           : videoBanner      ? "video"
                                              : "none"}};
  }
  if (const LeaderboardPanel* board = LeaderboardPanel::Instance()) {
    // Indexing creates "buttons" and "panels" when FillScreens did not run. The close button's
    // action is passed in for the case that it has no OnClickCanvasButton to name one.
    FillButton(j["buttons"], "leaderboardCloseButton", board->closeButton, "close");
    j["panels"]["leaderboard"] = {{"shown", engine::ui::CanvasGroup::IsShown(*board->panel)},
                                  {"alpha", engine::ui::CanvasGroup::EffectiveAlpha(*board->panel)},
                                  {"rect", ScreenBounds(*board->panel->GetComponent<engine::ui::RectTransform>())}};
  }
}

}  // namespace

// Expects j to be null or an object. State, play type and time scale are written each time;
// without a MainObjControl the snapshot ends there, leaving out even the canvas, sounds and
// services.
void FillStateSnapshot(nlohmann::json& j) {
  j["state"] = MainState::Name(MainState::state);
  j["typePlay"] = MainState::Name(MainState::typePlay);
  j["timeScale"] = engine::Time::timeScale();
  const MainObjControl* reg = MainObjControl::Instant();
  if (!reg) return;
  if (reg->grid) FillBoard(j, *reg->grid);
  if (reg->screenCtr) j["layout"] = reg->screenCtr->layout() == ScreenCtr::Layout::Landscape ? "landscape" : "portrait";
  if (reg->nextViewerCtr) FillRack(j, *reg->nextViewerCtr, engine::Camera::main());
  if (const PlaneView* drag = reg->planeViewCrt) {
    // Dragging with no blocks in hand doesn't count as carrying.
    j["carried"] = drag->state == PlaneView::State::Drag && !drag->listBlock.empty();
    j["distanceTouch"] = drag->distanceTouch;
  }
  if (reg->tutorial) FillTutorial(j, *reg->tutorial, engine::Camera::main());
  if (const MainCanvas* canvas = MainCanvas::Main()) FillScreens(j, *canvas);
  if (const Notices* notices = MainCanvas::Notify()) j["notices"] = notices->Shown();
  if (const MainAudio* audio = MainAudio::Main()) FillSounds(j, *audio);
  FillServices(j);
}

}  // namespace octile

/*
 * Puts the ad and leaderboard services into the scene: plain objects carry the drivers and their
 * settings, and two extra canvases carry the test ad and the leaderboard. The entry function at
 * the end reads the "services" document, fills each component's fields, then calls the two canvas
 * builders. Each builder puts its controlling component on the canvas and hides the parts that
 * component shows later. Touch targets are handed out last, once both canvases have their
 * contents.
 */
#include "game/app/MainSceneServices.h"

#include <string>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Tap.h"
#include "game/app/SceneKit.h"
#include "game/services/AdsControl.h"
#include "game/services/GPGDemo.h"
#include "game/services/GPGSIds.h"
#include "game/services/InterstitialAdDemo.h"
#include "game/services/LeaderboardPanel.h"
#include "game/services/LocalAdView.h"
#include "game/services/VideoAdDemo.h"

namespace octile {

namespace {

using engine::Vector2;
using kit::Place;

// Above the game's canvas; the ad covers the leaderboard too.
constexpr int kLeaderboardOrder = 50;
constexpr int kAdOrder = 100;
constexpr int kRows = 10;

// Anchors to the middle of the parent, so the centre is an offset from there: {0, 640} lies 640
// units above it.
Place Centered(Vector2 centre, Vector2 size) { return {{0.5f, 0.5f}, centre, size}; }

// The service canvases fit the whole reference on every screen shape: on a landscape window
// the banner and the panels stay their portrait size instead of growing with the width.
engine::GameObject* OverlayCanvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
  engine::GameObject* canvas = kit::Canvas(scene, name, sortingOrder);
  canvas->GetComponent<engine::ui::CanvasScaler>()->SetMode(engine::ui::CanvasScaler::Mode::Expand);
  return canvas;
}

// Returns the image rather than its object; both callers take the object from it and hang their
// content beneath, so switching the backdrop off hides everything on it.
engine::ui::Image* Backdrop(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                            const nlohmann::json& d) {
  engine::GameObject* backdrop = kit::Stretch(scene, parent, name);
  backdrop->GetComponent<engine::ui::RectTransform>()->SetCoversMargins(true);  // a window wider than the game too
  auto* image = backdrop->AddComponent<engine::ui::Image>();
  image->SetSprite(kit::SpriteAt("sprites/cover"));
  image->SetColor(kit::ParseColor(d.at("backdrop")));
  return image;
}

// The view sits on the canvas, not on the card or banner, so it stays active while both of those
// are hidden.
void BuildAdView(engine::Scene& scene, const nlohmann::json& d) {
  engine::GameObject* canvas = OverlayCanvas(scene, "AdCanvas", kAdOrder);
  auto* view = canvas->AddComponent<LocalAdView>();
  const engine::Color ink = kit::ParseColor(d.at("ink"));

  engine::GameObject* card = &Backdrop(scene, canvas, "AdCard", d)->gameObject();
  card->AddComponent<engine::ui::Tap>()->onClick.Add([view] { view->CloseCard(); });
  engine::GameObject* face =
      &kit::Image(scene, card, "Face", Centered({0, 0}, {900, 1300}), "sprites/ad_card")->gameObject();
  view->cardText = kit::Label(scene, face, "Caption", Centered({0, 60}, {760, 400}), "Test ad", 110, ink);
  kit::Label(scene, face, "Hint", Centered({0, -420}, {760, 100}), "Tap to close", 50, ink);
  card->SetActive(false);
  view->card = card;

  // Anchored to the bottom middle: a centre 90 up with a height of 180 fills the lowest 180 units
  // of the canvas.
  engine::GameObject* banner =
      &kit::Image(scene, canvas, "AdBanner", {{0.5f, 0}, {0, 90}, {1080, 180}}, "sprites/ad_banner")->gameObject();
  view->bannerText = kit::Label(scene, banner, "Caption", Centered({0, 0}, {900, 120}), "Test banner", 48, ink);
  banner->SetActive(false);
  view->banner = banner;
}

// Texts that change are built empty and handed to the component; the title and the "empty" message
// come from the document.
void BuildLeaderboard(engine::Scene& scene, const nlohmann::json& d) {
  engine::GameObject* canvas = OverlayCanvas(scene, "LeaderboardCanvas", kLeaderboardOrder);
  auto* board = canvas->AddComponent<LeaderboardPanel>();
  engine::GameObject* panel = &Backdrop(scene, canvas, "Leaderboard", d)->gameObject();
  board->panel = panel;
  const engine::Color title = kit::ParseColor(d.at("titleColor"));
  const engine::Color text = kit::ParseColor(d.at("textColor"));

  engine::GameObject* box =
      &kit::Image(scene, panel, "Box", Centered({0, -20}, {964, 1500}), "sprites/panel_center")->gameObject();
  kit::Label(scene, box, "Title", Centered({0, 640}, {860, 120}), d.at("title"), 88, title);
  board->playerText = kit::Label(scene, box, "Player", Centered({0, 550}, {860, 70}), "", 46, text);
  board->emptyText = kit::Label(scene, box, "Empty", Centered({0, 0}, {860, 100}), d.at("empty"), 56, text);
  // The panel gets both row pictures, the ordinary one and the player's; every row starts with the
  // ordinary one.
  board->rowSprite = kit::SpriteAt("sprites/box_score");
  board->playerRowSprite = kit::SpriteAt("sprites/box_best");
  for (int i = 0; i < kRows; ++i) {
    LeaderboardPanel::Row row;
    // Rows step down by 104 with a height of 96, leaving 8 between them: row 0 is centred at 440
    // and row 9 at -496.
    row.back = kit::Image(scene, box, "Row" + std::to_string(i), Centered({0, 440.0f - 104 * i}, {860, 96}),
                          "sprites/box_score");
    row.root = &row.back->gameObject();
    // The four columns keep 5 units apart: rank spans -415 to -315, score -310 to -70, player -65
    // to 185 and date 190 to 410, all inside the row's half width of 430. Widening one means
    // moving its neighbours.
    row.rank = kit::Label(scene, row.root, "Rank", Centered({-365, 0}, {100, 80}), "", 50, text);
    row.score = kit::Label(scene, row.root, "Score", Centered({-190, 0}, {240, 80}), "", 54, title);
    row.player = kit::Label(scene, row.root, "Player", Centered({60, 0}, {250, 80}), "", 36, text);
    row.date = kit::Label(scene, row.root, "Date", Centered({300, 0}, {220, 80}), "", 36, text);
    board->rows.push_back(row);
  }
  board->closeButton =
      &kit::Image(scene, box, "CloseButton", Centered({0, -640}, {200, 200}), "sprites/btn_quit")->gameObject();
  board->closeButton->AddComponent<engine::ui::Tap>()->onClick.Add([board] { board->Close(); });
  panel->SetActive(false);
}

}  // namespace

// Settings are read with at(), which throws on a missing key, so the "services" document must hold
// every entry named here.
void BuildMainSceneServices(engine::Scene& scene, const SceneData& data) {
  const nlohmann::json& d = data.Document("services");
  const nlohmann::json& ads = d.at("ads");
  const nlohmann::json& links = d.at("links");

  auto* facade = scene.CreateObject("AdsControl")->AddComponent<AdsControl>();
  facade->socialPage = links.at("socialPage");
  facade->storeAddress = data.At("ui", "links").at("store");  // the store the pause panel links to
  facade->applicationId = links.at("applicationId");

  auto* interstitial = scene.CreateObject("InterstitialAdDemo")->AddComponent<InterstitialAdDemo>();
  interstitial->bannerAdUnit = ads.at("bannerAdUnit");
  interstitial->interstitialAdUnit = ads.at("interstitialAdUnit");
  interstitial->rewardedVideoAdUnit = ads.at("rewardedVideoAdUnit");

  auto* video = scene.CreateObject("VideoAdDemo")->AddComponent<VideoAdDemo>();
  video->gameID = ads.at("gameID");
  video->testMode = ads.at("testMode");

  // The id belongs to no object, so it is shared by the whole program; it is set before the
  // GPGDemo component is created.
  GPGSIds::leaderboard_top_player = d.at("games").at("leaderboard_top_player");
  scene.CreateObject("GPGDemo")->AddComponent<GPGDemo>();

  BuildAdView(scene, d.at("adView"));
  BuildLeaderboard(scene, d.at("leaderboard"));
  const float minHitDp = data.At("ui", "touch").at("minHitDp");
  // The canvases are looked up by the names given in the two builders above, so a rename must be
  // made in both places; one that is not found is skipped.
  for (const char* canvas : {"AdCanvas", "LeaderboardCanvas"})
    if (const engine::GameObject* obj = scene.Find(canvas)) kit::GiveTargets(*obj, minHitDp);
}

}  // namespace octile

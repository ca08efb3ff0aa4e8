/*
 * Turns the JSON documents of SceneData into the game scene: objects, components and the pointers
 * between them. BuildMainScene calls the helpers in dependency order, since later steps take
 * pointers that earlier ones returned, and hooks the results into two registries, MainObjControl
 * for the gameplay and MainCanvas for the screens. A key read with at() is required, and a missing
 * one throws and ends the build. MainSceneAssets works apart from this: it lists the picture and
 * sound files the scene uses and skips malformed sound entries instead of failing on them.
 */
#include "game/app/MainScene.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/app/App.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/CachedLayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/GameState.h"
#include "game/app/MainCanvas.h"
#include "game/app/MainObjControl.h"
#include "game/app/MainSceneServices.h"
#include "game/app/MainSceneUi.h"
#include "game/app/PresentationScene.h"
#include "game/app/SceneKit.h"
#include "game/app/SceneTuning.h"
#include "game/audio/MainAudio.h"
#include "game/board/ColorControl.h"
#include "game/board/CubeUnit.h"
#include "game/board/Grid.h"
#include "game/board/GroundView.h"
#include "game/board/ScreenCtr.h"
#include "game/board/ShowHelpCtr.h"
#include "game/effects/BurstTemplates.h"
#include "game/effects/ParticleManager.h"
#include "game/pieces/AutoPlay.h"
#include "game/pieces/KeyboardPlay.h"
#include "game/pieces/NextViewer.h"
#include "game/pieces/NextViewerControl.h"
#include "game/pieces/PattemCreater.h"
#include "game/pieces/PlaneView.h"
#include "game/pieces/Tutorial.h"
#include "game/settings/GameDefine.h"
#include "game/ui/InGameScript.h"
#include "game/ui/Notices.h"
#include "game/ui/ScoreCtr.h"

namespace octile {

namespace {

// Sorting orders of what is not a block cell (cells use 0, 3, 4 and 5).
constexpr int kBackgroundOrder = -100;
// Both this and the tile order lie above the background's -100, so the frame covers the background
// and the tiles cover the frame. They also fall in the range given to the CachedLayer, so a new
// sprite that changes every frame should not get an order between -100 and -10.
constexpr int kFrameOrder = -20;
constexpr int kTileOrder = -10;

struct Built {
  MainObjControl* registry = nullptr;
  engine::Camera* camera = nullptr;
};

// Makes the one block that PattemCreater gets as its cubeTemplate. Every tuning value is required,
// so a key left out of the block document stops the build here rather than leaving a default in
// place.
engine::GameObject* BuildBlockTemplate(engine::Scene& scene, const nlohmann::json& d) {
  engine::GameObject* tmpl = scene.CreateTemplate("Block");
  auto* cube = tmpl->AddComponent<CubeUnit>();
  cube->render = kit::AddSprite(*tmpl, "sprites/BlockAlias", 0);
  cube->durationDrop = d.at("durationDrop");
  cube->speed0Min = d.at("speed0Min");
  cube->speed0Max = d.at("speed0Max");
  cube->speedXMin = d.at("speedXMin");
  cube->speedXMax = d.at("speedXMax");
  cube->durationMin = d.at("durationMin");
  cube->durationMax = d.at("durationMax");
  cube->G = d.at("G");
  cube->acScale = d.at("acScale").get<engine::AnimationCurve>();
  cube->minScale = d.at("minScale");
  cube->speedRotate = d.at("speedRotate");
  return tmpl;
}

// Shared by the drop ghost and the hint marker. The sprite is a separate argument because the
// ghost takes the block's own picture while the hint names one in its data.
engine::GameObject* BuildMarkerTemplate(engine::Scene& scene, const std::string& name, const std::string& sprite,
                                        const nlohmann::json& look) {
  engine::GameObject* tmpl = scene.CreateTemplate(name);
  kit::AddSprite(*tmpl, sprite, look.at("sortingOrder"), engine::Color(1, 1, 1, look.at("alpha")));
  // The only optional key of a look: without it the marker keeps scale 1. The z scale stays 1 in
  // either case.
  const float scale = look.value("scale", 1.0f);
  tmpl->transform().SetLocalScale({scale, scale, 1});
  return tmpl;
}

// Fills in both the grid and the screen, so the two components must exist before the call. The
// grid's size is settled first, because the frame and the tiles are measured from it.
void BuildBoard(engine::Scene& scene, const SceneData& data, ScreenCtr& screen, Grid& grid) {
  const nlohmann::json& layout = data.Document("scene");
  const nlohmann::json& board = data.Document("board");
  // The tiles, the opening wave and the saved game know one board only.
  const std::string side = std::to_string(GameDefine::boardSide);
  const std::string why = "must be " + side + ": the board is " + side + " x " + side;
  // Checked before anything is created, and the offending value itself is handed to Refuse
  // together with the reason.
  for (const char* key : {"numberRow", "numberCol"})
    if (board.at(key).get<int>() != GameDefine::boardSide) SceneData::Refuse(board.at(key), why);
  grid.numberRow = board.at("numberRow");
  grid.numberCol = board.at("numberCol");
  // Cells are centred on whole coordinates starting at 0, so the middle of n cells is (n - 1) / 2.
  // With 8 columns and a margin of 0.25, the centre is 3.5 and the frame below is 8.5 wide,
  // running from -0.75 to 7.75: half a cell plus the margin beyond the outer cell centres.
  const float midX = (grid.numberCol - 1) * 0.5f, midY = (grid.numberRow - 1) * 0.5f;

  engine::GameObject* frame = scene.CreateObject("Frame");
  frame->transform().SetPosition({midX, midY, 0});
  auto* frameRender = kit::AddSprite(*frame, layout.at("frame").at("sprite"), kFrameOrder);
  const float margin = layout.at("frame").at("margin");
  frameRender->SetDrawMode(engine::SpriteDrawMode::Sliced);
  frameRender->SetSize({grid.numberCol + 2 * margin, grid.numberRow + 2 * margin});

  const nlohmann::json& tiles = layout.at("tiles");
  engine::GameObject* tile = scene.CreateTemplate("BgUnit");
  kit::AddSprite(*tile, tiles.at("sprite"), kTileOrder);
  tile->transform().SetLocalScale({0.63f, 0.63f, 0.63f});
  // CreateBG is told only the row and column counts, so the template, the parent and the opening's
  // timings are put in place before it is called.
  screen.BgUnit = tile;
  screen.parentCell = &scene.CreateObject("Cells")->transform();
  screen.waitStep = tiles.at("waitStep");
  screen.durationScaleUp = tiles.at("durationScaleUp");
  screen.acScale = tiles.at("acScale").get<engine::AnimationCurve>();
  screen.CreateBG(grid.numberRow, grid.numberCol);
}

// The music plays from its file as it goes; every other sound is decoded into memory.
bool IsStreamed(TypeAudio type) { return type == TypeAudio::SoundBG; }

// Fills the sound list in table order. Anything but a list with at least one entry is refused, so
// a game without sounds can't be built by leaving the table empty.
void BuildAudio(engine::Scene& scene, const nlohmann::json& table) {
  if (!table.is_array() || table.empty()) SceneData::Refuse(table, "must be a list of sounds");
  auto* audio = scene.CreateObject("MainAudio")->AddComponent<MainAudio>();
  for (const nlohmann::json& entry : table) {
    const std::optional<TypeAudio> type = TypeAudioFromName(entry.at("type").get<std::string>());
    // The code after this dereferences type, so it relies on Refuse not returning.
    if (!type) SceneData::Refuse(entry.at("type"), "names no sound kind");
    // The kind follows from the sound's type, not from the data: SoundBG is loaded as Stream, the
    // rest as Sound. MainSceneAssets asks the same function, which keeps both in step.
    const bool music = IsStreamed(*type);
    audio->listInputAudio.push_back({*type,
                                     engine::AudioClip::Load(entry.at("clip"), music ? engine::AudioClip::Kind::Stream
                                                                                     : engine::AudioClip::Kind::Sound),
                                     entry.at("vollume")});
  }
}

// Reads a JSON pair as x and y. Fewer than two numbers throw, while extra ones are ignored: [3, 4,
// 9] gives (3, 4).
engine::Vector2 PointOf(const nlohmann::json& d) {
  const auto at = d.get<std::array<float, 2>>();
  return {at[0], at[1]};
}

// The landscape layout from the scene's, the rack's and the UI's data.
ScreenCtr::Landscape LandscapeOf(const nlohmann::json& scene, const nlohmann::json& rack, const nlohmann::json& ui,
                                 const MainSceneUi& built, engine::ui::Text& caption) {
  // Besides reading numbers, this stores pointers to UI rectangles and changes the caption, so the
  // UI and the tutorial's caption must already be built.
  ScreenCtr::Landscape l;
  l.viewShapeMin = scene.at("viewShapeMin");
  l.viewShapeMax = scene.at("viewShapeMax");
  l.canvasHeight = scene.at("canvasHeight");
  l.hudHeight = scene.at("hudHeight");
  l.overlayHeight = scene.at("overlayHeight");
  const nlohmann::json& content = scene.at("content");
  l.left = content.at("left");
  l.right = content.at("right");
  l.bottom = content.at("bottom");
  l.top = content.at("top");
  l.bottomPosition = {scene.at("bottom").at("x"), scene.at("bottom").at("y"), 0};
  // The loop runs over the slots of the layout, not of the data: a rack document with too few
  // landscape slots throws, and surplus ones are never read.
  for (std::size_t k = 0; k < l.slots.size(); ++k) {
    const nlohmann::json& at = rack.at("slots").at(k);
    l.slots[k] = {at.at("x"), at.at("y")};
  }
  l.colliderSize = PointOf(rack.at("colliderSize"));
  // Each entry pairs a rectangle with its landscape position. These three get a position only; the
  // caption, added below, gets a size as well.
  l.places = {{built.homeMoreButton, PointOf(ui.at("homeMoreButton"))},
              {built.gameOverCenter, PointOf(ui.at("gameOverCenter"))},
              {built.notices->gameObject().GetComponent<engine::ui::RectTransform>(), PointOf(ui.at("notices"))}};
  // The tutorial's caption goes under the rack's slots, as wide as their column, wrapped to it.
  auto* captionRect = caption.gameObject().GetComponent<engine::ui::RectTransform>();
  // The position and size come from different lists but must name the same rectangle, as the wrap
  // width is taken from that rectangle's width.
  const nlohmann::json& captionPlace = ui.at("tutorialCaption");
  l.places.push_back({captionRect, PointOf(captionPlace.at("at"))});
  l.sizes = {{captionRect, PointOf(captionPlace.at("size"))}};
  // Turned on while building, whatever the screen's shape. Text wraps at the rectangle's width
  // times the canvas scale, so a caption 300 wide on a canvas of scale 1.5 breaks its lines at 450
  // pixels.
  caption.SetWrap(true);
  return l;
}

// The slots are children of bottom, not of the Rack object, so their positions are relative to
// bottom and they follow it when it moves.
NextViewerControl* BuildRack(engine::Scene& scene, const nlohmann::json& d, engine::GameObject* bottom) {
  auto* rack = scene.CreateObject("Rack")->AddComponent<NextViewerControl>();
  const nlohmann::json& look = d.at("slot");
  const auto colliderSize = look.at("colliderSize").get<std::array<float, 2>>();
  for (int k = 0; k < NextViewerControl::kSlots; ++k) {
    // Reads exactly kSlots places, in order; a shorter list in the data throws.
    const nlohmann::json& at = d.at("slots").at(static_cast<std::size_t>(k));
    engine::GameObject* obj = scene.CreateObject("Slot" + std::to_string(k), bottom);
    obj->transform().SetLocalPosition({at.at("x"), at.at("y"), 0});
    obj->AddComponent<engine::BoxCollider2D>()->SetSize({colliderSize[0], colliderSize[1]});
    auto* slot = obj->AddComponent<NextViewer>();
    // A slot's index equals its position in listView; keep the two equal when changing the loop.
    slot->index = k;
    TuneSlot(*slot, look);
    rack->listView[static_cast<std::size_t>(k)] = slot;
  }
  return rack;
}

// Takes the scene's camera as a plain pointer, so the camera has to be built before the drag.
PlaneView* BuildDrag(engine::Scene& scene, const nlohmann::json& d, engine::Camera* camera) {
  auto* drag = scene.CreateObject("PlaneView")->AddComponent<PlaneView>();
  drag->camera = camera;
  TuneDrag(*drag, d);
  return drag;
}

// Creates two templates, one for score text and one for praise pictures, and gives the ScoreCtr
// component both along with the timings, colours and limits it works with.
ScoreCtr* BuildPopups(engine::Scene& scene, const nlohmann::json& d) {
  auto* popups = scene.CreateObject("ScoreCtr")->AddComponent<ScoreCtr>();
  const nlohmann::json& text = d.at("text");
  const nlohmann::json& fade = d.at("fade");
  const nlohmann::json& images = d.at("images");
  // Made before the label, because the label and the component must hold the same material: a
  // change made through popups->mat then shows on the label too.
  popups->mat = std::make_shared<engine::Material>();

  engine::GameObject* score = scene.CreateTemplate("ScorePopup");
  auto* label = scene.CreateObject("Text", score)->AddComponent<engine::TextMesh>();
  label->SetFont(text.at("font"));
  label->SetFontSize(text.at("size"));
  label->SetSortingOrder(text.at("sortingOrder"));
  label->SetColor(kit::ParseColor(fade.at("startColor")));
  label->SetSharedMaterial(popups->mat);
  popups->scoreTemplate = score;

  engine::GameObject* image = scene.CreateTemplate("PraiseImage");
  // The good picture is just the template's starting sprite. All three praise sprites are handed
  // to the component further down.
  kit::AddSprite(*image, images.at("good"), images.at("sortingOrder"));
  const float scale = images.at("scale");
  image->transform().SetLocalScale({scale, scale, 1});
  popups->imageTemplate = image;

  // startColor is read twice from the same key, here for the component and above for the label, so
  // a popup's first look matches the start of its fade.
  popups->delay = fade.at("delay");
  popups->duration = fade.at("duration");
  popups->startColor = kit::ParseColor(fade.at("startColor"));
  popups->endColor = kit::ParseColor(fade.at("endColor"));
  popups->ac = fade.at("ac").get<engine::AnimationCurve>();
  popups->good = kit::SpriteAt(images.at("good"));
  popups->exellent = kit::SpriteAt(images.at("exellent"));
  popups->perfect = kit::SpriteAt(images.at("perfect"));
  popups->minGood = images.at("minGood");
  popups->maxGood = images.at("maxGood");
  popups->minExcelent = images.at("minExcelent");
  popups->maxExcelent = images.at("maxExcelent");
  popups->minPerfect = images.at("minPerfect");
  popups->maxPerfect = images.at("maxPerfect");
  return popups;
}

// Builds the tutorial without its caption, which needs the HUD and is added by
// BuildTutorialCaption once the UI exists. Until then tutorial->caption is not set by this code.
Tutorial* BuildTutorial(engine::Scene& scene, const nlohmann::json& d) {
  auto* tutorial = scene.CreateObject("Tutorial")->AddComponent<Tutorial>();
  tutorial->durationMoveUp = d.at("durationMoveUp");
  tutorial->durationMoveDown = d.at("durationMoveDown");
  tutorial->durationScale = d.at("durationScale");
  tutorial->durationMoveShort = d.at("durationMoveShort");
  // A child of the tutorial's object, so it goes when that object goes. It starts inactive and is
  // out of sight until something activates it.
  engine::GameObject* finger = scene.CreateObject("Finger", &tutorial->gameObject());
  kit::AddSprite(*finger, d.at("finger").at("sprite"), d.at("finger").at("sortingOrder"));
  finger->transform().SetLocalScale({0.8f, 0.8f, 1});
  finger->SetActive(false);
  tutorial->finger = finger;
  return tutorial;
}

// Under the rack, clear of the finger's way: part of the HUD, so it goes with it.
void BuildTutorialCaption(engine::Scene& scene, InGameScript& hud, const nlohmann::json& d, Tutorial& tutorial) {
  // Needs the finished HUD object as the caption's parent. The label starts with empty text and
  // inactive, so it draws nothing until the tutorial uses it.
  const nlohmann::json& c = d.at("caption");
  tutorial.caption = kit::Label(scene, &hud.gameObject(), "TutorialCaption",
                                {{0.5f, 0}, {0, c.at("y")}, {c.at("width"), c.at("height")}}, "", c.at("size"),
                                kit::ParseColor(c.at("color")));
  tutorial.caption->gameObject().SetActive(false);
  const nlohmann::json& texts = c.at("texts");
  // The keys count from 1 while the array counts from 0: captions.board[0] comes from "board1".
  // The array's size decides how many keys are required, so lengthening it means adding texts to
  // the data. The refused captions work alike.
  for (std::size_t i = 0; i < tutorial.captions.board.size(); ++i)
    tutorial.captions.board[i] = texts.at("board" + std::to_string(i + 1));
  for (std::size_t i = 0; i < tutorial.captions.refused.size(); ++i)
    tutorial.captions.refused[i] = texts.at("refused" + std::to_string(i + 1));
}

// The list holds raw pointers, so the templates must live at least as long as the manager that
// keeps them.
void BuildParticles(engine::Scene& scene, const nlohmann::json& d) {
  // The manager outlives this scene, so its templates live in the kept scene too.
  std::vector<const ParticlePlayer*> templates = BurstTemplates::Build(engine::App::Current().scenes().persistent(), d);
  scene.CreateObject("ParticleManager")->AddComponent<ParticleManager>()->hitTemplates = std::move(templates);
}

// Present in every game scene; it plays only when the data or the command line turn it on.
AutoPlay* BuildAutoPlay(engine::Scene& scene, const nlohmann::json& d, const GameOptions& options) {
  auto* demo = scene.CreateObject("AutoPlay")->AddComponent<AutoPlay>();
  // A time scale from the command line wins: 4 there and 2 in the data gives 4. The data's value
  // is read in both cases, since the argument of value_or is evaluated first, so the key is
  // required even when it is overridden.
  demo->timeScale = options.demoTimeScale.value_or(d.at("timeScale").get<int>());
  demo->policy = options.demoPolicy;
  // Either source can turn the demo on, and neither can turn it off against the other. With the
  // command line's flag set, the "enabled" key is not read at all.
  demo->SetEnabled(options.demo || d.at("enabled").get<bool>());
  return demo;
}

}  // namespace

// The order of the steps matters. The board needs the screen and the grid, the rack needs the
// bottom object, the caption needs the HUD and the tutorial, and the landscape layout needs the UI
// and the caption.
void BuildMainScene(engine::Scene& scene, const SceneData& data, const GameOptions& options) {
  // Comes first so that every component is created with the globals already at their starting
  // values.
  ResetGameState();
  const nlohmann::json& layout = data.Document("scene");
  const nlohmann::json& cam = layout.at("camera");
  engine::GameObject* camera = kit::Camera(scene, {cam.at("x"), cam.at("y")}, cam.at("orthographicSize"),
                                           kit::ParseColor(layout.at("background")));

  // The background's holder stands on the camera's column; the fitting sets the background's
  // height within it to the camera's.
  engine::GameObject* bgHolder = scene.CreateObject("Background");
  // The camera's x is on the holder and its y on the child. For a camera at (3.5, 2) the holder
  // stands at (3.5, 0, 20) and the picture at (3.5, 2, 20).
  bgHolder->transform().SetPosition({cam.at("x"), 0, 20});
  engine::GameObject* bg = scene.CreateObject("BG", bgHolder);
  bg->transform().SetLocalPosition({0, cam.at("y"), 0});
  AddGradientBackground(*bg, data, kBackgroundOrder);
  // The background, the board frame and the board's tiles change only when the screen is fitted
  // or the tiles open: drawn from one cached picture in between.
  scene.CreateObject("StaticLayer")->AddComponent<engine::CachedLayer>(kBackgroundOrder, kTileOrder);

  BuildAudio(scene, data.Document("sounds"));
  auto* colorControl = scene.CreateObject("ColorControl")->AddComponent<ColorControl>();
  auto* screen = scene.CreateObject("ScreenCtr")->AddComponent<ScreenCtr>();
  screen->cam = camera->GetComponent<engine::Camera>();
  screen->BG = bg;
  // These are the fitting limits outside the landscape section; that section has its own
  // viewShapeMin and viewShapeMax, read by LandscapeOf.
  const nlohmann::json& fit = layout.at("screen");
  screen->orthographicSizeMin = fit.at("orthographicSizeMin");
  screen->distanceEdge = fit.at("distanceEdge");
  screen->viewShapeMin = fit.at("viewShapeMin");
  screen->viewShapeMax = fit.at("viewShapeMax");
  // Shared by two parts: the screen gets its transform, and BuildRack hangs the slots under it, so
  // moving this one object moves the whole rack.
  engine::GameObject* bottom = scene.CreateObject("Bottom");
  bottom->transform().SetPosition({fit.at("bottom").at("x"), fit.at("bottom").at("y"), 0});
  screen->bottomTrans = &bottom->transform();

  auto* grid = scene.CreateObject("Grid")->AddComponent<Grid>();
  BuildBoard(scene, data, *screen, *grid);
  // The timings of a clear are stored in the "grid" part of the hud document, not with the board.
  const nlohmann::json& clearing = data.At("hud", "grid");
  grid->waitDelete = clearing.at("waitDelete");
  grid->durationGray = clearing.at("durationGray");
  grid->waitUnit = clearing.at("waitUnit");

  auto* creater = scene.CreateObject("PattemCreater")->AddComponent<PattemCreater>();
  // The same ColorControl is given to the ghost and the registry below, so they all work from one
  // source of colours.
  creater->colorCtr = colorControl;
  creater->cubeTemplate = BuildBlockTemplate(scene, data.Document("block"));
  creater->pattemDataSave = data.Document("pieces").get<PattemTableObj>();

  const nlohmann::json& board = data.Document("board");
  auto* ghost = scene.CreateObject("GroundView")->AddComponent<GroundView>();
  ghost->colorCtr = colorControl;
  ghost->groundTemplate = BuildMarkerTemplate(scene, "Ghost", "sprites/BlockAlias", board.at("ghost"));
  auto* help = scene.CreateObject("ShowHelpCtr")->AddComponent<ShowHelpCtr>();
  help->groundTemplate = BuildMarkerTemplate(scene, "Hint", board.at("hint").at("sprite"), board.at("hint"));

  BuildParticles(scene, data.Document("particles"));
  const nlohmann::json& rack = data.Document("rack");
  NextViewerControl* rackCtr = BuildRack(scene, rack, bottom);
  PlaneView* drag = BuildDrag(scene, rack.at("drag"), camera->GetComponent<engine::Camera>());

  // MainObjControl::Awake uses screenCtr and grid, and Preload uses nextViewerCtr and scoreCtr,
  // with no fallback, so these have to be set before the scene's components wake.
  auto* registry = scene.CreateObject("MainObjControl")->AddComponent<MainObjControl>();
  registry->nextViewerCtr = rackCtr;
  registry->planeViewCrt = drag;
  registry->scoreCtr = BuildPopups(scene, data.Document("popups"));
  registry->colorControl = colorControl;
  registry->pattemCreater = creater;
  registry->grid = grid;
  registry->groundView = ghost;
  registry->helpCtr = help;
  registry->screenCtr = screen;
  registry->tutorial = BuildTutorial(scene, data.Document("tutorial"));

  // Everything below that reads ui depends on this call. The tutorial is already in the registry
  // by now, ready to be given its caption.
  const MainSceneUi ui = BuildMainSceneUi(scene, data);
  screen->rack = rackCtr;
  // Must stay ahead of LandscapeOf, which receives the caption by dereferencing the pointer set
  // here.
  BuildTutorialCaption(scene, *ui.inGameScript, data.Document("tutorial"), *registry->tutorial);
  screen->landscape = LandscapeOf(layout.at("landscape"), rack.at("landscape"), data.At("ui", "landscape"), ui,
                                  *registry->tutorial->caption);
  screen->cs = ui.scaler;
  screen->topBar16x9 = ui.topBar16x9;
  screen->topBar16x10 = ui.topBar16x10;
  screen->topBar3x4 = ui.topBar3x4;
  // MainCanvas::Start preloads and starts the first game through these pointers and the registry,
  // so both must be complete when the build ends.
  auto* canvas = scene.CreateObject("MainCanvas")->AddComponent<MainCanvas>();
  canvas->inGameScript = ui.inGameScript;
  canvas->lostScript = ui.lostScript;
  canvas->faderScript = ui.faderScript;
  canvas->pauseScript = ui.pauseScript;
  canvas->notices = ui.notices;
  BuildMainSceneServices(scene, data);
  // Runs after the services are built and after landscape is assigned, since it searches the scene
  // by name and appends to that layout. A canvas that is not in the scene is skipped.
  for (const char* overlay : {"AdCanvas", "LeaderboardCanvas"})
    if (const engine::GameObject* obj = scene.Find(overlay))
      screen->landscape->overlays.push_back(obj->GetComponent<engine::ui::CanvasScaler>());
  AttachScreenWidgets(scene, ui, data);
  BuildDebugTools(scene, camera, BuildLevelSelect(scene, ui.canvas, data), data);

  // Set before the keyboard's line below, which asks whether the demo is enabled, so exactly one
  // of the two starts enabled. MainCanvas also reads this pointer to keep the demo out of the
  // tutorial.
  registry->autoPlay = BuildAutoPlay(scene, data.Document("demo"), options);
  // The demo holds the drag's virtual finger for itself.
  scene.CreateObject("KeyboardPlay")->AddComponent<KeyboardPlay>()->SetEnabled(!registry->autoPlay->enabled());
}

// Paths are returned relative to assetDir, such as "sprites/a.png", in the form the scene's own
// code uses.
engine::SceneAssets MainSceneAssets(const SceneData& data, const std::filesystem::path& assetDir) {
  engine::SceneAssets assets;
  std::error_code ec;
  // With the error code, a sprites folder that can't be opened gives an empty list instead of an
  // exception. Only files directly in the folder count, and the extension must be lower-case.
  for (const auto& entry : std::filesystem::directory_iterator(assetDir / "sprites", ec))
    if (entry.path().extension() == ".png") assets.pictures.push_back("sprites/" + entry.path().filename().string());
  std::sort(assets.pictures.begin(), assets.pictures.end());  // the same order every run
  // A missing table or a malformed entry is skipped here; building the scene reports it.
  if (!data.Contains("sounds")) return assets;
  for (const nlohmann::json& entry : data.Document("sounds")) {
    // The tests run left to right, so the entry is known to be an object before its keys are read,
    // and each value to be a string before it is converted.
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string() || !entry.contains("clip") ||
        !entry["clip"].is_string())
      continue;
    const std::optional<TypeAudio> type = TypeAudioFromName(entry["type"].get<std::string>());
    // Unknown kinds are dropped without a word, and the music is left out because it is streamed,
    // not decoded ahead.
    if (type && !IsStreamed(*type)) assets.sounds.push_back(entry["clip"].get<std::string>());
  }
  return assets;
}

}  // namespace octile

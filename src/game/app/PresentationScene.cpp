/*
 * Adds decoration, a level table and debug aids to scenes, with most tunings taken from the
 * "presentation" document. Each builder makes objects through the kit helpers, adds components and
 * copies the data into their fields, so the numbers are fixed once the scene is built.
 * AttachScreenWidgets hangs its widgets on HUD and game-over objects that must already exist, and
 * hands three of them back to the scripts. BuildLevelSelect comes before BuildDebugTools, which
 * takes its result for the keys. A bad value throws out of the builder midway, and the objects
 * made up to then are not undone here.
 */
#include "game/app/PresentationScene.h"

#include <array>
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/app/SceneKit.h"
#include "game/presentation/BgQuadMesh.h"
#include "game/presentation/ColorController.h"
#include "game/presentation/CupShaker.h"
#include "game/presentation/DrawLine.h"
#include "game/presentation/FPSDisplay.h"
#include "game/presentation/OnChangeScale.h"
#include "game/presentation/RotateY.h"
#include "game/presentation/RotateZ.h"
#include "game/presentation/ScaleInOut.h"
#include "game/presentation/UILightRepeat.h"
#include "game/presentation/UIShaker.h"
#include "game/presentation/UISpread.h"
#include "game/presentation/gridOverlay.h"
#include "game/ui/AddSelectItem.h"
#include "game/ui/DebugKeys.h"
#include "game/ui/InGameScript.h"
#include "game/ui/ItemUnit.h"
#include "game/ui/LostScript.h"
#include "game/ui/SelectLevelScript.h"
#include "game/ui/StarLevelControl.h"

namespace octile {

namespace {

using engine::Vector2;
using nlohmann::json;

// The anchor is the parent's middle and the pivot keeps Place's default of one half, so `centre`
// is the offset from the parent's centre to the element's own.
kit::Place Centered(Vector2 centre, Vector2 size) { return {{0.5f, 0.5f}, centre, size}; }

Vector2 Square(float side) { return {side, side}; }

// The entry template: tile, padlock, number and three star slots along its foot.
engine::GameObject* BuildEntry(engine::Scene& scene, const json& d) {
  // The lock, the number's box and the stars are fractions of the cell, so they follow a change of
  // it. The offsets 8 and 16 and the number's font size do not.
  const float cell = d.at("cell");
  engine::GameObject* entry = scene.CreateTemplate("LevelEntry");
  auto* rect = entry->AddComponent<engine::ui::RectTransform>();
  rect->SetSizeDelta(Square(cell));
  entry->AddComponent<engine::ui::Image>()->SetSprite(kit::SpriteAt("sprites/level_entry"));
  auto* unit = entry->AddComponent<ItemUnit>();
  unit->lockObj =
      &kit::Image(scene, entry, "Lock", Centered({0, 8}, Square(cell * 0.45f)), "sprites/level_lock")->gameObject();
  // The number hangs under openObj and so shares its visibility. The star slots below are children
  // of the entry itself and follow neither openObj nor lockObj.
  unit->openObj = kit::Stretch(scene, entry, "Open");
  unit->numberText = kit::Label(scene, unit->openObj, "Number", Centered({0, 16}, {cell, cell * 0.5f}), "1",
                                d.at("numberSize"), kit::ParseColor(d.at("numberColor")));
  std::array<StarLevelControl*, 3> stars{};
  for (int k = 0; k < 3; ++k) {
    // k - 1 runs over -1, 0 and 1. With a cell of 100 the stars sit at x -26, 0 and 26 and y -30,
    // and being 24 wide they leave gaps of 2.
    const Vector2 at{(static_cast<float>(k) - 1) * cell * 0.26f, -cell * 0.3f};
    engine::GameObject* slot = &kit::Image(scene, entry, "Star" + std::to_string(k + 1),
                                           Centered(at, Square(cell * 0.24f)), "sprites/level_star_slot")
                                    ->gameObject();
    auto* star = slot->AddComponent<StarLevelControl>();
    // The filled star is a child of the same size as its slot. StarLevelControl is given just the
    // child, so switching that off leaves the slot's own image in place.
    star->starObj =
        &kit::Image(scene, slot, "Filled", Centered({0, 0}, Square(cell * 0.24f)), "sprites/level_star")->gameObject();
    stars[static_cast<std::size_t>(k)] = star;
  }
  unit->star1 = stars[0];
  unit->star2 = stars[1];
  unit->star3 = stars[2];
  return entry;
}

// Puts the widget on the object that carries the graphic, beside its Image or Text. The widget
// type can't be deduced from the argument, so callers name it.
template <class Widget>
Widget* AddTo(engine::ui::Graphic* graphic) {
  return graphic->gameObject().AddComponent<Widget>();
}

}  // namespace

// The caller owns the choice of object; this adds the mesh components to it and hands BgQuadMesh
// its material, two colours and f.
void AddGradientBackground(engine::GameObject& bg, const SceneData& data, int sortingOrder) {
  const json& d = data.At("presentation", "background");
  bg.AddComponent<engine::MeshFilter>();
  bg.AddComponent<engine::MeshRenderer>()->SetSortingOrder(sortingOrder);
  auto* mesh = bg.AddComponent<BgQuadMesh>();
  // A new material for each call, so two backgrounds never share one.
  mesh->bgMat = std::make_shared<engine::Material>(engine::Shader::Find("Unlit/VertexColor"));
  mesh->color0 = kit::ParseColor(d.at("color0"));
  mesh->color1 = kit::ParseColor(d.at("color1"));
  mesh->f = d.at("f");
}

// Relies on inGameScript, lostScript and the members used here being set, as they are dereferenced
// without a test. The scripts get pointers to the score pop, the new-best growth and the title
// pulse; the cup's wobble and the halo are not handed to them.
void AttachScreenWidgets(engine::Scene& scene, const MainSceneUi& ui, const SceneData& data) {
  const json& d = data.At("presentation", "widgets");

  auto* pop = AddTo<OnChangeScale>(ui.inGameScript->scoreTxt);
  pop->duration = d.at("scorePop").at("duration");
  pop->f = d.at("scorePop").at("f");
  ui.inGameScript->scorePop = pop;

  LostScript& lost = *ui.lostScript;
  const json& wobble = d.at("cupWobble");
  auto* cup = lost.cup->AddComponent<UIShaker>();
  cup->preDelay = wobble.at("preDelay");
  cup->duration = wobble.at("duration");
  cup->delay = wobble.at("delay");
  cup->fromAngle = wobble.at("fromAngle");
  cup->toAngle = wobble.at("toAngle");

  auto* grow = lost.newObj->AddComponent<CupShaker>();
  grow->rec = lost.newObj->GetComponent<engine::ui::RectTransform>();
  grow->durationMove = d.at("newBestGrow").at("durationMove");
  grow->scale = d.at("newBestGrow").at("scale");
  lost.newBestShake = grow;

  const json& halo = d.at("tryAgainHalo");
  engine::ui::Image* ring =
      kit::Image(scene, lost.playButton, "Halo", Centered({0, 0}, Square(halo.at("size"))), "sprites/halo");
  // The halo is a child lying over the play button. It is there to be seen, so it stays out of the
  // touch tests and leaves the taps to the button.
  ring->SetRaycastTarget(false);
  auto* spread = AddTo<UISpread>(ring);
  spread->Duration = halo.at("Duration");
  spread->delayStart = halo.at("delayStart");
  spread->fromScale = halo.at("fromScale");
  spread->toScale = halo.at("toScale");
  spread->fromOpacity = halo.at("fromOpacity");
  spread->toOpacity = halo.at("toOpacity");
  spread->repeating = true;

  auto* pulse = lost.topRect->gameObject().AddComponent<ScaleInOut>();
  const float to = d.at("titlePulse").at("to");
  // One number scales x and y alike and z stays 1: 1.1 gives {1.1, 1.1, 1}.
  pulse->to = {to, to, 1};
  pulse->duration = d.at("titlePulse").at("duration");
  lost.titlePulse = pulse;
}

SelectLevelScript* BuildLevelSelect(engine::Scene& scene, engine::GameObject* canvas, const SceneData& data) {
  const json& d = data.At("presentation", "levelSelect");
  const int row = d.at("row"), col = d.at("col");
  const float cell = d.at("cell"), spacing = d.at("spacing");
  // Gaps lie between cells only, hence the minus one. Four rows of three columns with cell 200 and
  // spacing 20 make 3 * 200 + 2 * 20 = 640 by 4 * 200 + 3 * 20 = 860.
  const Vector2 table{col * cell + (col - 1) * spacing, row * cell + (row - 1) * spacing};

  // The panel leaves 80 units on each side of the table. As the table is centred 60 below the
  // middle, the spare 380 of height splits into 250 above it for the title and 130 below.
  engine::ui::Image* back = kit::Image(scene, canvas, "LevelSelect", Centered({0, 0}, {table.x + 160, table.y + 380}),
                                       "sprites/panel_center");
  engine::GameObject* panel = &back->gameObject();
  panel->AddComponent<engine::ui::CanvasGroup>();
  auto* select = panel->AddComponent<SelectLevelScript>();
  // The panel's upper edge measured from its centre: 620 for a table 860 high, which puts the
  // title's centre at y 500.
  const float top = (table.y + 380) / 2;
  kit::Label(scene, panel, "Title", Centered({0, top - 120}, {700, 120}), d.at("title"), d.at("titleSize"),
             kit::ParseColor(d.at("titleColor")));
  // The star's right edge is at x -264, inside the label's 700-wide box, so a centred title wider
  // than 528 units would meet it.
  auto* star = AddTo<RotateY>(
      kit::Image(scene, panel, "TitleStar", Centered({-300, top - 120}, Square(72)), "sprites/level_star"));
  // This speed is kept with the other widgets' tunings, not under levelSelect.
  star->speed = data.At("presentation", "widgets").at("levelTitleStar").at("speed");
  star->randomDirect = true;

  engine::GameObject* tableObj = kit::Rect(scene, panel, "Table", Centered({0, -60}, table));
  auto* grid = tableObj->AddComponent<engine::ui::GridLayoutGroup>();
  grid->SetCellSize(Square(cell));
  grid->SetSpacing(Square(spacing));
  // Must be the same col that sized the table above, or the cells no longer fill its width.
  grid->SetColumnCount(col);
  grid->SetChildAlignment(engine::TextAnchor::MiddleCenter);  // the entries centred in the table whatever its size
  auto* add = tableObj->AddComponent<AddSelectItem>();
  add->item = BuildEntry(scene, d);
  add->row = row;
  add->col = col;
  add->grid = grid;
  add->rec = tableObj->GetComponent<engine::ui::RectTransform>();
  select->addScript = add;
  // Runs once addScript and its fields are complete, and before the panel is deactivated, so the
  // table exists by the time the panel is hidden.
  select->Preload();
  select->SetActive(false);
  return select;
}

void BuildDebugTools(engine::Scene& scene, engine::GameObject* camera, SelectLevelScript* levelSelect,
                     const SceneData& data) {
  const json& grey = data.At("presentation", "colorController");
  auto* color = scene.CreateObject("ColorController")->AddComponent<ColorController>();
  color->duration = grey.at("duration");
  color->durationGray = grey.at("durationGray");
  color->maxGray = grey.at("maxGray");

  const json& d = data.At("presentation", "debug");
  auto* fps = scene.CreateObject("FPSDisplay")->AddComponent<FPSDisplay>();

  const json& g = d.at("grid");
  auto* lattice = camera->AddComponent<gridOverlay>();
  lattice->gridSizeX = g.at("gridSizeX");
  lattice->gridSizeY = g.at("gridSizeY");
  lattice->gridSizeZ = g.at("gridSizeZ");
  lattice->step = g.at("step");
  lattice->startX = g.at("startX");
  lattice->startY = g.at("startY");
  lattice->startZ = g.at("startZ");
  lattice->mainColor = kit::ParseColor(g.at("mainColor"));

  const json& r = d.at("rows");
  engine::GameObject* rows = scene.CreateObject("RowGuides");
  auto* line = rows->AddComponent<engine::LineRenderer>();
  line->SetWidth(r.at("width"));
  line->SetColor(kit::ParseColor(r.at("color")));
  line->SetSortingOrder(100);
  auto* zigzag = rows->AddComponent<DrawLine>();
  // The guide draws through the LineRenderer on its own object, and the same pointer joins the
  // overlay list below.
  zigzag->line = line;
  zigzag->minX = r.at("minX");
  zigzag->maxX = r.at("maxX");
  zigzag->minY = r.at("minY");
  zigzag->maxY = r.at("maxY");

  auto* keys = scene.CreateObject("DebugKeys")->AddComponent<DebugKeys>();
  // The frame counter, lattice and row guides form one group. The list is filled before
  // SetOverlays below, which needs it to have something to switch.
  keys->overlays = {fps, lattice, line};
  keys->levelSelect = levelSelect;
  keys->colorController = color;
  // The tools and keys are created whatever the debug option says; it decides only whether the
  // overlays start visible.
  keys->SetOverlays(engine::App::Current().config().debug);
}

void AttachLoadingWidgets(engine::Scene& scene, engine::GameObject* canvas, const SceneData& data) {
  const json& widgets = data.At("presentation", "widgets");
  const json& d = widgets.at("loadingSpinner");
  // A list of fewer than two numbers throws here.
  const auto at = d.at("position").get<std::array<float, 2>>();
  engine::ui::Image* ring =
      kit::Image(scene, canvas, "Spinner", Centered({at[0], at[1]}, Square(d.at("size"))), "sprites/spinner");
  AddTo<RotateZ>(ring)->speed = d.at("speed");
  const json& c = widgets.at("loadingCaption");
  // The caption follows the spinner's height but not its x: a spinner at y -300 puts it at x 0, y
  // -410.
  engine::ui::Text* caption = kit::Label(scene, canvas, "Caption", Centered({0, at[1] - 110}, {600, 80}), c.at("text"),
                                         c.at("size"), kit::ParseColor(c.at("color")));
  auto* blink = AddTo<UILightRepeat>(caption);
  blink->delayStart = c.at("delayStart");
  blink->liveTime = c.at("liveTime");
  blink->delayLoop = c.at("delayLoop");
}

}  // namespace octile

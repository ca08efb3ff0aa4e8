// A 1080 x 1920 software-rendered frame of 300 block sprites (116 px tiles drawn at about
// 124 px, every fifth one translucent) and 20 texts, through RenderSystem and through a bare
// SDL_Renderer loop drawing the same textures, and as a whole app frame; prints the time
// ratio and the heap allocations per frame once warm.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/base/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TextTexture.h"
#include "engine/render/Texture.h"
#include "support/AllocationCounter.h"

namespace {

using engine::Color;

constexpr int kWidth = 1080, kHeight = 1920;
constexpr int kSprites = 300, kTexts = 20, kTile = 116;
constexpr int kWarmFrames = 10;
constexpr std::string_view kFont = engine::kDefaultFont;

// Seven 116 px block tiles with soft, translucent rims.
engine::Image BlockSheet() {
  engine::Image img(7 * kTile, kTile);
  for (int x = 0; x < 7 * kTile; ++x) {
    for (int y = 0; y < kTile; ++y) {
      const int tile = x / kTile, lx = x % kTile;
      const int edge = std::min(std::min(lx, kTile - 1 - lx), std::min(y, kTile - 1 - y));
      const float a = edge < 6 ? static_cast<float>(edge + 1) / 7 : 1;
      img.SetPixel(x, y, Color(0.2f + 0.1f * tile, 0.9f - 0.1f * tile, 0.3f + (y % 16) / 40.0f, a));
    }
  }
  return img;
}

struct SpritePlacement {
  engine::Vector3 position;
  int tile;
  int order;
  float alpha;
};

std::vector<SpritePlacement> Layout() {
  std::vector<SpritePlacement> out;
  for (int i = 0; i < kSprites; ++i)
    out.push_back({{-0.5f + (i % 12) * 0.8f, -5 + (i / 12) * 0.6f, 0}, i % 7, i % 3, i % 5 == 0 ? 0.6f : 1.0f});
  return out;
}

std::string TextOf(int i) { return "Score " + std::to_string(1000 + 37 * i); }

// Ten labels through the immediate-mode text API, drawn with the overlays.
class LabelBoard : public engine::ComponentT<LabelBoard>, public engine::Drawable {
 public:
  explicit LabelBoard(std::vector<std::string> texts) : texts_(std::move(texts)) {}
  engine::DrawPass drawPass() const override { return engine::DrawPass::Overlay; }
  void Draw(engine::Graphics& g) override {
    for (std::size_t i = 0; i < texts_.size(); ++i)
      g.Label({20, 20 + 60.0f * i, 500, 50}, texts_[i], 40, Color::White());
  }
  Drawable* AsDrawable() override { return this; }

 private:
  std::vector<std::string> texts_;
};

engine::AppConfig HeadlessConfig() {
  engine::AppConfig c;
  c.video = engine::VideoMode::Headless;
  c.width = kWidth;
  c.height = kHeight;
  c.audio = false;
  c.assetDir = OCTILE_ASSET_DIR;
  c.dataDir = std::filesystem::temp_directory_path() / "octile-render-bench";
  std::filesystem::create_directories(c.dataDir);
  return c;
}

// A headless app (software renderer on a 1080 x 1920 surface) running the bench scene.
struct Rig {
  engine::App app{HeadlessConfig()};
  engine::Graphics& graphics = *app.graphics();
  engine::RenderSystem system{graphics};
  engine::Camera* camera = nullptr;
  std::vector<engine::Sprite> tiles;
  std::vector<SpritePlacement> layout = Layout();
  std::vector<std::unique_ptr<engine::TextTexture>> bareTexts;  // the same strings, for the bare loop

  Rig() {
    const engine::Texture& sheet = graphics.CreateTexture(BlockSheet(), "blocks");
    for (int i = 0; i < 7; ++i)
      tiles.push_back(graphics.CreateSprite(sheet, {i * kTile, 0, kTile, kTile}, {0.5f, 0.5f}, kTile));
    app.scenes().Register("Bench", [this](engine::Scene& s) { Build(s); });
    app.scenes().Load("Bench");
    app.Step(1.0f / 60);  // the loaded scene runs from the end of this frame on
  }

  void Build(engine::Scene& scene) {
    engine::GameObject* cam = scene.CreateObject("Main Camera");
    cam->transform().SetLocalPosition({3.5f, 2.2f, -20});
    camera = cam->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(7.76f);  // 123.7 px a unit
    for (const SpritePlacement& s : layout) {
      engine::GameObject* o = scene.CreateObject("cell");
      o->transform().SetLocalPosition(s.position);
      auto* r = o->AddComponent<engine::SpriteRenderer>(&tiles[s.tile]);
      r->SetColor(Color(1, 1, 1, s.alpha));
      r->SetSortingOrder(s.order);
    }
    std::vector<std::string> labels;
    for (int i = 0; i < kTexts; ++i) {
      if (i < kTexts / 2) {
        auto* t = scene.CreateObject("text")->AddComponent<engine::TextMesh>();
        t->SetText(TextOf(i));
        t->SetFontSize(0.4f);
        t->SetSortingOrder(5);
        t->transform().SetLocalPosition({0.5f + (i % 2) * 5, 8 - i * 0.5f, 0});
      } else {
        labels.push_back(TextOf(i));
      }
      auto& bare = bareTexts.emplace_back(std::make_unique<engine::TextTexture>());
      bare->Update(graphics, kFont, i < kTexts / 2 ? static_cast<int>(std::lround(0.4f * camera->pixelsPerUnit())) : 40,
                   TextOf(i));
    }
    scene.CreateObject("labels")->AddComponent<LabelBoard>(labels);
  }

  void OurFrame() {
    system.RenderFrame(app.scenes().running());
    SDL_RenderPresent(graphics.renderer());
  }

  // The whole frame of the app: events, updates, routines, this render and the present.
  void AppFrame() { app.Step(1.0f / 60); }

  // What a hand-written loop would do with the same textures: sort once, then copy each
  // sprite to its rectangle, modulating alpha where it is below 1.
  void BareFrame() {
    static const std::vector<const SpritePlacement*> sorted = [this] {
      std::vector<const SpritePlacement*> v;
      for (int order = 0; order < 3; ++order)
        for (const SpritePlacement& s : layout)
          if (s.order == order) v.push_back(&s);
      return v;
    }();
    SDL_Renderer* r = graphics.renderer();
    SDL_SetRenderDrawColor(r, 48, 77, 120, 255);
    SDL_RenderClear(r);
    SDL_Texture* sheet = tiles[0].texture()->Handle();
    const float size = camera->pixelsPerUnit();
    for (const SpritePlacement* s : sorted) {
      const engine::Vector3 c = camera->WorldToScreenPoint(s->position);
      const SDL_Rect src{s->tile * kTile, 0, kTile, kTile};
      const SDL_FRect dst{c.x - size / 2, c.y - size / 2, size, size};
      SDL_SetTextureAlphaMod(sheet, static_cast<Uint8>(s->alpha * 255));
      SDL_RenderCopyF(r, sheet, &src, &dst);
    }
    for (int i = 0; i < kTexts; ++i) {
      const engine::TextTexture& t = *bareTexts[i];
      const engine::Vector3 at = i < kTexts / 2 ? camera->WorldToScreenPoint({0.5f + (i % 2) * 5, 8 - i * 0.5f, 0})
                                                : engine::Vector3{20, 20 + 60.0f * (i - kTexts / 2), 0};
      const SDL_Rect dst{static_cast<int>(at.x), static_cast<int>(at.y), t.width(), t.height()};
      SDL_RenderCopy(r, t.texture()->Handle(), nullptr, &dst);
    }
    SDL_RenderPresent(r);
  }
};

Rig& TheRig() {
  static Rig rig;
  return rig;
}

template <void (Rig::*Frame)()>
void RunFrames(benchmark::State& state) {
  Rig& rig = TheRig();
  for (int i = 0; i < kWarmFrames; ++i) (rig.*Frame)();
  const std::uint64_t before = bench::Allocations();
  std::uint64_t frames = 0;
  for (auto _ : state) {
    (rig.*Frame)();
    ++frames;
  }
  state.counters["allocs/frame"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(std::max<std::uint64_t>(1, frames));
}

void BM_RenderSystemFrame(benchmark::State& state) { RunFrames<&Rig::OurFrame>(state); }
// The same SDL work as the bare loop (no baked copies): what the engine's own path costs.
void BM_RenderSystemFrameUnbaked(benchmark::State& state) {
  TheRig().graphics.SetBakedCopies(false);
  RunFrames<&Rig::OurFrame>(state);
  TheRig().graphics.SetBakedCopies(true);
}
void BM_BareSdlFrame(benchmark::State& state) { RunFrames<&Rig::BareFrame>(state); }
void BM_AppStep(benchmark::State& state) { RunFrames<&Rig::AppFrame>(state); }
BENCHMARK(BM_RenderSystemFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RenderSystemFrameUnbaked)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BareSdlFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_AppStep)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Keeps each run's time per frame to print the ratio at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) times[r.run_name.function_name] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto bare = reporter.times.find("BM_BareSdlFrame");
  for (const char* ours : {"BM_RenderSystemFrame", "BM_RenderSystemFrameUnbaked"}) {
    const auto it = reporter.times.find(ours);
    if (it != reporter.times.end() && bare != reporter.times.end() && bare->second > 0)
      std::printf("%s / BM_BareSdlFrame: %.2f (target <= 1.5)\n", ours, it->second / bare->second);
  }
  benchmark::Shutdown();
  return 0;
}

// The debug overlays: the frame-time label's text and size, the lattice's segments and its
// step-0 message, the zig-zag's points.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "../../engine/render/RenderTestApp.h"
#include "WidgetScene.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LineBatch.h"
#include "engine/render/LineRenderer.h"
#include "game/presentation/DrawLine.h"
#include "game/presentation/FPSDisplay.h"
#include "game/presentation/gridOverlay.h"

namespace octile {
namespace {

using engine::Vector3;

TEST(FPSDisplay, TextAndFontSize) {
  EXPECT_EQ(FPSDisplay::Text(1.0f / 60), "16.7 ms (60 fps)");
  EXPECT_EQ(FPSDisplay::Text(0.0333333f), "33.3 ms (30 fps)");
  EXPECT_EQ(FPSDisplay::Text(0.004f), "4.0 ms (250 fps)");
  // The sizes fit two per cent of the screen height cut to whole pixels: 21.6 gives 21, 19.2 gives
  // 19 and 0.98 gives 0.
  EXPECT_EQ(FPSDisplay::FontSize(1080), 21);
  EXPECT_EQ(FPSDisplay::FontSize(960), 19);
  EXPECT_EQ(FPSDisplay::FontSize(49), 0);
}

TEST(FPSDisplay, SmoothsTheScaledFrameTime) {
  FPSDisplay* fps = nullptr;
  test::WidgetScene s([&](engine::GameObject& o) { fps = o.AddComponent<FPSDisplay>(); });
  // Each frame closes a tenth of the gap, so after 300 frames the share left of the starting value
  // is 0.9^300, far below what the text shows.
  for (int i = 0; i < 300; ++i) s.app->Step(1.0f / 60);
  EXPECT_EQ(FPSDisplay::Text(fps->smoothedDeltaTime()), "16.7 ms (60 fps)");
  s.app->Step(0.1f);  // one slow frame moves it a tenth of the way
  // With numbers: 0.01667 + 0.08333 * 0.1 = 0.025 s.
  EXPECT_NEAR(fps->smoothedDeltaTime(), 1.0f / 60 + (0.1f - 1.0f / 60) * 0.1f, 1e-5f);

  engine::Time::SetTimeScale(0);
  // At scale 0 each frame feeds in 0 s, so the value shrinks by a tenth each time: 0.025 * 0.9^100
  // is under a millionth of a second.
  for (int i = 0; i < 100; ++i) s.app->Step(1.0f / 60);
  EXPECT_LT(fps->smoothedDeltaTime(), 0.0001f);  // falls towards 0 ms, the rate grows
}

TEST(FPSDisplay, DrawsItsLabelInTheTopLeftCorner) {
  ::test::RenderTestApp t(200, 100);
  t.Load([](engine::Scene& s) { s.CreateObject("fps")->AddComponent<FPSDisplay>(); });
  t.app->Step(1.0f / 60);
  const engine::Image shot = t.graphics().Capture();
  // Counts the pixels with red above one half in a rectangle whose right and bottom edges are
  // excluded, so the two areas checked below share no row.
  auto lit = [&](int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += shot.GetPixel(x, y).r > 0.5f;
    return n;
  };
  EXPECT_GT(lit(0, 0, 100, 4), 0);  // font size 2 px on a 100 px screen
  EXPECT_EQ(lit(0, 4, 200, 100), 0);
}

using Segment = std::pair<Vector3, Vector3>;

std::vector<Segment> Segments(const gridOverlay& grid) {
  std::vector<Segment> out;
  grid.ForEachSegment([&](Vector3 a, Vector3 b) { out.emplace_back(a, b); });
  return out;
}

TEST(gridOverlay, UnitCubeHasTwelveEdgesNoneTwice) {
  gridOverlay grid;
  grid.gridSizeX = grid.gridSizeY = grid.gridSizeZ = 1;
  grid.step = 1;
  // Only x is moved, so the check below takes 2 off the x coordinates alone before expecting every
  // coordinate to be 0 or 1.
  grid.startX = 2;
  const std::vector<Segment> segments = Segments(grid);
  ASSERT_EQ(segments.size(), 12u);
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const auto& [a, b] = segments[i];
    const Vector3 d = b - a;
    // Each segment is one unit along exactly one axis.
    EXPECT_EQ(std::abs(d.x) + std::abs(d.y) + std::abs(d.z), 1) << i;
    for (const float c : {a.x - 2, a.y, a.z, b.x - 2, b.y, b.z}) EXPECT_TRUE(c == 0 || c == 1) << i;
    for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(segments[j] == segments[i]) << i << " repeats " << j;
  }
}

TEST(gridOverlay, NegativeSizesSkipTheirLoops) {
  gridOverlay grid;
  grid.step = 1;
  grid.gridSizeX = 2;
  grid.gridSizeZ = -1;
  // y = 0 only; no z row, three x lines of zero depth; no (z, x) column.
  EXPECT_EQ(Segments(grid).size(), 3u);
}

TEST(gridOverlay, StepZeroIsLoggedEveryFrameAndDrawsNothing) {
  ::test::RenderTestApp t(64, 64);
  gridOverlay* grid = nullptr;
  t.Load([&](engine::Scene& s) {
    engine::GameObject* cam = s.CreateObject("cam");
    cam->AddComponent<engine::Camera>()->SetBackgroundColor(engine::Color::Black());
    grid = cam->AddComponent<gridOverlay>();
    grid->gridSizeX = grid->gridSizeY = 1;
  });
  int lines = 0;
  // The whole line must equal the constant, so two frames give exactly two matches and other
  // messages are not counted.
  engine::Log::SetListener([&](std::string_view line) { lines += line == gridOverlay::kStepZeroLine; });
  t.app->Step(1.0f / 60);
  t.app->Step(1.0f / 60);
  engine::Log::SetListener({});
  EXPECT_EQ(lines, 2);
  EXPECT_EQ(t.graphics().lines().segmentCount(), 0);

  // The same grid recovers at the next frame once its step is set. Two layers of three segments
  // and two columns make 2 * 3 + 2 = 8.
  grid->step = 1;
  t.app->Step(1.0f / 60);
  EXPECT_EQ(t.graphics().lines().segmentCount(), 8);  // per layer: one along x, two of no depth; two along y
}

TEST(DrawLine, ZigZagOfWholeRowsExpandedAtEveryCorner) {
  engine::LineRenderer* line = nullptr;
  test::WidgetScene s([&](engine::GameObject& o) {
    line = o.AddComponent<engine::LineRenderer>();
    auto* zig = o.AddComponent<DrawLine>();
    zig->line = line;
    zig->minX = 0;
    zig->maxX = 4;
    zig->minY = 0;
    // Only the whole rows 1 and 2 fit below 2.7; the first runs left to right, the second back.
    zig->maxY = 2.7f;
  });
  s.Step();
  // The path has four corners and three stretches. Each stretch also gets a point one
  // ten-thousandth of its length in from either end, 0.0004 on a width of 4 and 0.0001 on a height
  // of 1, so 4 + 3 * 2 = 10 points.
  const std::vector<Vector3> want = {{0, 1, 0},       {0.0004f, 1, 0}, {3.9996f, 1, 0}, {4, 1, 0},
                                     {4, 1.0001f, 0}, {4, 1.9999f, 0}, {4, 2, 0},       {3.9996f, 2, 0},
                                     {0.0004f, 2, 0}, {0, 2, 0}};
  ASSERT_EQ(line->positionCount(), 10);
  for (int i = 0; i < 10; ++i) {
    const Vector3 got = line->GetPosition(i);
    // The tolerance is a tenth of the smallest inset, so a point left on its corner would fail.
    EXPECT_NEAR(got.x, want[static_cast<std::size_t>(i)].x, 1e-5f) << i;
    EXPECT_NEAR(got.y, want[static_cast<std::size_t>(i)].y, 1e-5f) << i;
    EXPECT_EQ(got.z, 0) << i;
  }
}

TEST(DrawLine, BelowOneRowTheLineGetsNoPoints) {
  engine::LineRenderer* line = nullptr;
  test::WidgetScene s([&](engine::GameObject& o) {
    line = o.AddComponent<engine::LineRenderer>();
    // Three points are set beforehand so that the final 0 shows they were cleared, not merely that
    // none were added.
    line->SetPositionCount(3);
    auto* zig = o.AddComponent<DrawLine>();
    zig->line = line;
    // The first row stands at y = 1, so 0.9 leaves no room for it.
    zig->maxY = 0.9f;
  });
  s.Step();
  EXPECT_EQ(line->positionCount(), 0);
}

}  // namespace
}  // namespace octile

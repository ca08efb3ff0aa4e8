// Baked triangle lists: what a baked list puts on screen is what a direct draw does, and a
// change shows at once.
#include "engine/render/TriangleCache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RenderTestApp.h"

namespace {

using engine::Color;
using engine::Vertex2D;

// Two triangles over part of the screen, shaded corner to corner; one corner translucent.
std::vector<Vertex2D> Quad(Color topLeft, float alpha) {
  return {Vertex2D::At({4.5f, 6.25f}, topLeft), Vertex2D::At({60, 6.25f}, Color(0, 1, 0)),
          Vertex2D::At({60, 58}, Color(0, 0, 1, alpha)), Vertex2D::At({4.5f, 58}, Color(1, 1, 1))};
}
const std::vector<int> kIndices = {0, 1, 2, 0, 2, 3};

float MaxDifference(const engine::Image& a, const engine::Image& b) {
  float worst = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
      worst = std::max({worst, std::fabs(p.r - q.r), std::fabs(p.g - q.g), std::fabs(p.b - q.b)});
    }
  return worst;
}

class TriangleCacheTest : public ::testing::Test {
 protected:
  engine::Image Frame(engine::TriangleCache& cache, const std::vector<Vertex2D>& vertices,
                      const std::vector<int>& indices = kIndices) {
    engine::Graphics& g = t.graphics();
    g.BeginFrame(nullptr);
    g.Clear(Color(0.2f, 0.1f, 0.3f));
    cache.Draw(g, nullptr, vertices, indices, false);
    return g.Capture();
  }
  // The same list drawn without a cache.
  engine::Image DirectFrame(const std::vector<Vertex2D>& vertices, const std::vector<int>& indices) {
    engine::Graphics& g = t.graphics();
    g.BeginFrame(nullptr);
    g.Clear(Color(0.2f, 0.1f, 0.3f));
    g.DrawTriangles(nullptr, vertices, indices, false);
    return g.Capture();
  }
  test::RenderTestApp t;
};

TEST_F(TriangleCacheTest, ABakedListLooksLikeItsDirectDraw) {
  for (const float alpha : {1.0f, 0.4f}) {
    SCOPED_TRACE(alpha);
    engine::TriangleCache cache;
    const std::vector<Vertex2D> quad = Quad(Color(1, 0, 0), alpha);
    const engine::Image direct = Frame(cache, quad);
    EXPECT_FALSE(cache.baked());
    Frame(cache, quad);  // held for a frame: baked now
    const engine::Image baked = Frame(cache, quad);
    EXPECT_TRUE(cache.baked());
    EXPECT_LE(MaxDifference(direct, baked), 1.5f / 255);
  }
}

// Opaque ramps over whole pixels: shaded only downwards (a background, baked as one column
// stretched across, from its first draw on: cheaper than one direct fill) and across (baked
// whole once it holds), each drawn as it would be directly.
TEST_F(TriangleCacheTest, AnOpaqueRampOverItsWholeBoundsLooksLikeItsDirectDraw) {
  const Color top(0.9f, 0.2f, 0.6f), middle(0.3f, 0.1f, 0.5f), bottom(0.05f, 0.05f, 0.2f);
  const std::vector<int> bands = {0, 1, 2, 0, 2, 3, 3, 2, 4, 3, 4, 5};
  for (const bool across : {false, true}) {
    SCOPED_TRACE(across ? "shaded across" : "shaded downwards");
    const std::vector<Vertex2D> ramp = {Vertex2D::At({0, 0}, top),
                                        Vertex2D::At({64, 0}, across ? bottom : top),
                                        Vertex2D::At({64, 40}, across ? bottom : middle),
                                        Vertex2D::At({0, 40}, across ? top : middle),
                                        Vertex2D::At({64, 64}, bottom),
                                        Vertex2D::At({0, 64}, across ? top : bottom)};
    engine::TriangleCache cache;
    const engine::Image direct = DirectFrame(ramp, bands);
    const engine::Image first = Frame(cache, ramp, bands);
    EXPECT_EQ(cache.baked(), !across);
    Frame(cache, ramp, bands);
    const engine::Image baked = Frame(cache, ramp, bands);
    EXPECT_TRUE(cache.baked());
    EXPECT_LE(MaxDifference(direct, first), 1.5f / 255);
    EXPECT_LE(MaxDifference(direct, baked), 1.5f / 255);
  }
}

// The same bounds baked opaque, then translucent: the second bake keeps its alpha and blends.
TEST_F(TriangleCacheTest, AListTurningTranslucentOverTheSameBoundsStillBlends) {
  engine::TriangleCache cache;
  for (const float alpha : {1.0f, 0.4f}) {
    SCOPED_TRACE(alpha);
    const std::vector<Vertex2D> square = {
        Vertex2D::At({0, 0}, Color(1, 0, 0, alpha)), Vertex2D::At({64, 0}, Color(0, 1, 0, alpha)),
        Vertex2D::At({64, 64}, Color(0, 0, 1, alpha)), Vertex2D::At({0, 64}, Color(1, 1, 1, alpha))};
    const engine::Image direct = Frame(cache, square);
    Frame(cache, square);
    const engine::Image baked = Frame(cache, square);
    ASSERT_TRUE(cache.baked());
    EXPECT_LE(MaxDifference(direct, baked), 1.5f / 255);
  }
}

TEST_F(TriangleCacheTest, ALoneTriangleLeavesTheRestOfItsBoundsAlone) {
  // Opaque and on whole pixels, but half of its bounds is not covered.
  const std::vector<Vertex2D> triangle = {Vertex2D::At({0, 0}, Color(1, 0, 0)), Vertex2D::At({64, 0}, Color(1, 0, 0)),
                                          Vertex2D::At({64, 64}, Color(1, 0, 0))};
  const std::vector<int> indices = {0, 1, 2};
  engine::TriangleCache cache;
  const engine::Image direct = Frame(cache, triangle, indices);
  Frame(cache, triangle, indices);
  const engine::Image baked = Frame(cache, triangle, indices);
  ASSERT_TRUE(cache.baked());
  EXPECT_LE(MaxDifference(direct, baked), 1.5f / 255);
  EXPECT_NEAR(baked.GetPixel(4, 60).r, 0.2f, 0.01f);  // the clear shows below the diagonal
}

TEST_F(TriangleCacheTest, AChangedListIsDrawnAtOnce) {
  engine::TriangleCache cache;
  for (int i = 0; i < 3; ++i) Frame(cache, Quad(Color(1, 0, 0), 1));
  ASSERT_TRUE(cache.baked());
  const engine::Image changed = Frame(cache, Quad(Color(1, 1, 0), 1));
  EXPECT_FALSE(cache.baked());
  const Color corner = changed.GetPixel(5, 7);
  EXPECT_GT(corner.g, 0.9f);
  EXPECT_GT(corner.r, 0.9f);
}

TEST_F(TriangleCacheTest, AListOffScreenDrawsNothing) {
  engine::TriangleCache cache;
  std::vector<Vertex2D> away = Quad(Color(1, 0, 0), 1);
  for (Vertex2D& v : away) v.x += 200;
  for (int i = 0; i < 3; ++i) {
    const engine::Image shot = Frame(cache, away);
    EXPECT_NEAR(shot.GetPixel(32, 32).r, 0.2f, 0.01f);
  }
}

}  // namespace

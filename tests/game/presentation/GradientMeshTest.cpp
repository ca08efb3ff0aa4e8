// The gradient backgrounds drawn headless: the colours at the band edges, the centre line and the
// corners, sampled from a frame in which the quad covers the whole view.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../../engine/render/RenderTestApp.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/presentation/BgQuadMesh.h"
#include "game/presentation/QuadCenterColor.h"
#include "game/presentation/QuadLerpColor.h"

namespace octile {
namespace {

using engine::Color;

constexpr int kSize = 64;
// Each two of these colours differ by at least 0.6 in some channel, far beyond the widest
// tolerance used below (0.04), so a swapped colour cannot pass for the expected one.
const Color kTop(0.9f, 0.2f, 0.1f), kBottom(0.1f, 0.3f, 0.8f), k23(0.2f, 0.9f, 0.2f), k67(0.8f, 0.8f, 0.1f);

void ExpectColor(const engine::Image& shot, int x, int y, Color want, float tolerance = 0.015f) {
  const Color got = shot.GetPixel(x, y);
  EXPECT_NEAR(got.r, want.r, tolerance) << "pixel " << x << "," << y;
  EXPECT_NEAR(got.g, want.g, tolerance) << "pixel " << x << "," << y;
  EXPECT_NEAR(got.b, want.b, tolerance) << "pixel " << x << "," << y;
}

Color Mid(Color a, Color b) { return Color::Lerp(a, b, 0.5f); }

// A 64 x 64 frame whose camera sees [-1, 1] x [-1, 1]; the background object is scaled by 2, so
// local y = f lands on pixel row (0.5 - f) * 64.
class GradientMeshTest : public ::testing::Test {
 protected:
  // Builds the scene, steps once so that a frame is drawn, and returns that frame. `build` gets
  // the object already scaled and adds the mesh component; a later change to the component needs
  // another Step and Capture to show.
  template <class Build>
  engine::Image Draw(Build build) {
    t.Load([&](engine::Scene& s) {
      auto* cam = s.CreateObject("cam")->AddComponent<engine::Camera>();
      cam->SetOrthographicSize(1);
      // Black is none of the expected colours, so a pixel the quad leaves uncovered fails its
      // comparison.
      cam->SetBackgroundColor(Color::Black());
      bg = s.CreateObject("BG");
      bg->transform().SetLocalScale({2, 2, 1});
      build(*bg);
    });
    t.app->Step(1.0f / 60);
    return t.graphics().Capture();
  }
  // With the two classes that read this material, _Color0 and _Color1 end up at the left and right
  // outer corners, _Color67 and _Color23 at the left and right of the middle band. So kTop and
  // kBottom are a left and a right colour there.
  std::shared_ptr<engine::Material> FourColourMaterial() const {
    auto mat = std::make_shared<engine::Material>(engine::Shader::Find("Unlit/VertexColor"));
    mat->SetColor("_Color0", kTop);
    mat->SetColor("_Color1", kBottom);
    mat->SetColor("_Color23", k23);
    mat->SetColor("_Color67", k67);
    return mat;
  }

  test::RenderTestApp t{kSize, kSize};
  engine::GameObject* bg = nullptr;
};

TEST_F(GradientMeshTest, BgQuadMeshIsSolidOutsideTheMiddleBandAndBlendsInIt) {
  const engine::Image shot = Draw([](engine::GameObject& o) {
    o.AddComponent<engine::MeshFilter>();
    o.AddComponent<engine::MeshRenderer>();
    auto* quad = o.AddComponent<BgQuadMesh>();
    quad->bgMat = std::make_shared<engine::Material>(engine::Shader::Find("Unlit/VertexColor"));
    quad->color0 = kTop;
    quad->color1 = kBottom;
  });
  for (int x : {0, 20, 63}) {
    // Row y is centred at 0.5 - (y + 0.5) / 64: row 18 lies at 0.211 and row 46 at -0.227, both
    // just clear of the band.
    for (int y : {0, 10, 18}) ExpectColor(shot, x, y, kTop, 0.005f);      // above y = 0.2
    for (int y : {46, 55, 63}) ExpectColor(shot, x, y, kBottom, 0.005f);  // below y = -0.2
  }
  // Row 31 is centred half a pixel above y = 0, row 32 half a pixel below: their mean is y = 0.
  for (int x : {5, 40}) {
    const Color a = shot.GetPixel(x, 31), b = shot.GetPixel(x, 32);
    ExpectColor(engine::Image(1, 1, Mid(a, b)), 0, 0, Mid(kTop, kBottom), 0.03f);
  }
}

// QuadCenterColor takes its material colours symmetric about the middle.
TEST_F(GradientMeshTest, QuadCenterColorIsSymmetric) {
  QuadCenterColor* quad = nullptr;
  const auto mat = FourColourMaterial();
  engine::Image shot = Draw([&](engine::GameObject& o) {
    quad = o.AddComponent<QuadCenterColor>();
    quad->bgMat = mat;
  });
  ExpectColor(shot, 32, 32, Color::White(), 0.005f);  // no vertex colours yet: the material alone

  quad->SetColor();
  t.app->Step(1.0f / 60);
  shot = t.graphics().Capture();
  ExpectColor(shot, 0, 0, kTop, 0.03f);
  ExpectColor(shot, 0, 63, kTop, 0.03f);
  ExpectColor(shot, 63, 0, kBottom, 0.03f);
  ExpectColor(shot, 63, 63, kBottom, 0.03f);
  for (int y : {20, 32, 43}) {  // inside -f .. f
    ExpectColor(shot, 63, y, k23, 0.03f);
    ExpectColor(shot, 0, y, k67, 0.03f);
  }
  // Along both side edges the colours mirror about y = 0 (inside, each band's diagonal decides).
  for (int y : {3, 12, 25}) {
    for (int x : {0, 63}) {
      const Color up = shot.GetPixel(x, y), down = shot.GetPixel(x, 63 - y);
      EXPECT_NEAR(up.r, down.r, 0.02f) << x << "," << y;
      EXPECT_NEAR(up.b, down.b, 0.02f) << x << "," << y;
    }
  }
}

TEST_F(GradientMeshTest, QuadLerpColorKeepsItsCentreLineAndMiddleBandLeftEdge) {
  QuadLerpColor* quad = nullptr;
  const auto mat = FourColourMaterial();
  engine::Image shot = Draw([&](engine::GameObject& o) {
    quad = o.AddComponent<QuadLerpColor>();
    quad->bgMat = mat;
  });
  quad->SetColor();
  t.app->Step(1.0f / 60);
  shot = t.graphics().Capture();
  for (int y : {17, 24, 32, 39, 46}) {  // f = 0.25: rows 16 .. 48
    ExpectColor(shot, 0, y, k67, 0.03f);
    // Columns 0, 31 and 32 all match k67, so the blend to k23 runs over the right half alone.
    ExpectColor(shot, 31, y, k67, 0.03f);
    ExpectColor(shot, 32, y, k67, 0.03f);
    ExpectColor(shot, 63, y, k23, 0.03f);
  }
  for (int y : {0, 63}) {
    ExpectColor(shot, 0, y, kTop, 0.03f);
    ExpectColor(shot, 16, y, kTop, 0.03f);
    ExpectColor(shot, 32, y, kTop, 0.03f);
    // Column 48 is centred at x = 0.258, about halfway from the centre line to the right edge at
    // 0.5, hence the even mix.
    ExpectColor(shot, 48, y, Mid(kTop, kBottom), 0.03f);
    ExpectColor(shot, 63, y, kBottom, 0.04f);  // half a pixel in from the corner
  }
}

TEST_F(GradientMeshTest, MeshesAreUnitQuadsCutAtTheirBandsAndStayValidWithEmptyBands) {
  struct Case {
    const char* name;
    float f;
    bool twelve;
  };
  // At f = 0.5 the band edges meet the quad's own edges, which leaves the outer bands no height; f
  // = 0.3 is the ordinary case beside them.
  for (const Case& c :
       {Case{"centre, f 0.5", 0.5f, false}, Case{"lerp, f 0.5", 0.5f, true}, Case{"centre, f 0.3", 0.3f, false}}) {
    SCOPED_TRACE(c.name);
    test::RenderTestApp app(kSize, kSize);
    engine::GameObject* o = nullptr;
    app.Load([&](engine::Scene& s) {
      o = s.CreateObject("BG");
      if (c.twelve) {
        auto* q = o->AddComponent<QuadLerpColor>();
        q->f = c.f;
        q->bgMat = FourColourMaterial();
      } else {
        auto* q = o->AddComponent<QuadCenterColor>();
        q->f = c.f;
        q->bgMat = FourColourMaterial();
      }
    });
    app.app->Step(1.0f / 60);  // draws, also with zero-height triangles
    const std::shared_ptr<engine::Mesh> mesh = o->GetComponent<engine::MeshFilter>()->mesh();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->vertexCount(), c.twelve ? 12 : 8);
    // Three indices make a triangle: 18 are two triangles for each of three bands, and 36 are
    // twice that, as a centre column splits each band.
    EXPECT_EQ(mesh->triangles().size(), c.twelve ? 36u : 18u);
    for (const engine::Vector3& v : mesh->vertices()) {
      EXPECT_LE(std::abs(v.x), 0.5f);
      // The exact comparison works because the vertices are in local space and carry f itself, not
      // a computed value.
      EXPECT_TRUE(std::abs(v.y) == 0.5f || std::abs(v.y) == c.f);
      EXPECT_EQ(v.z, 0);
    }
  }
}

}  // namespace
}  // namespace octile

// Meshes: vertex colours through the object's transform, the per-renderer material instance
// and its "_alpha".
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include "RenderTestApp.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Shader.h"

namespace {

using engine::Color;

// A unit quad, red along the top and blue along the bottom, scaled to cover the whole view.
std::shared_ptr<engine::Mesh> TwoColourQuad() {
  auto mesh = std::make_shared<engine::Mesh>();
  // The corners run clockwise from the top left, and the colours below are matched to them by
  // index, so the first two (the top edge) are red. Reordering one list without the other would
  // turn the ramp.
  mesh->SetVertices({{-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}});
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  mesh->SetColors({Color(1, 0, 0), Color(1, 0, 0), Color(0, 0, 1), Color(0, 0, 1)});
  return mesh;
}

TEST(MeshRenderer, DrawsVertexColoursAndTheInstanceAlpha) {
  test::RenderTestApp t;
  auto shared = std::make_shared<engine::Material>(engine::Shader::Find("Unlit/VertexColor"));
  engine::MeshRenderer* first = nullptr;
  engine::MeshRenderer* second = nullptr;
  t.Load([&](engine::Scene& s) {
    auto* cam = s.CreateObject("cam")->AddComponent<engine::Camera>();
    // A half-height of 1 shows 2 x 2 units on the default 64 x 64 frame, so a unit quad scaled by
    // 2 fills it exactly.
    cam->SetOrthographicSize(1);
    cam->SetBackgroundColor(Color::Black());
    // The pointers to pointers let one loop fill both outer variables, which the test needs after
    // the scene is built.
    for (auto** r : {&first, &second}) {
      engine::GameObject* o = s.CreateObject("bg");
      o->transform().SetLocalScale({2, 2, 1});
      o->AddComponent<engine::MeshFilter>(TwoColourQuad());
      *r = o->AddComponent<engine::MeshRenderer>();
      (*r)->SetSharedMaterial(shared);
    }
    // Both quads cover the same pixels, so only one may be active for a reading to belong to a
    // single renderer.
    second->gameObject().SetActive(false);
  });
  // The tolerance of 0.02 is about five 8-bit steps. It absorbs rounding and the half pixel
  // between a row's centre and the quad's edge. Alpha is not compared.
  auto expectNear = [](Color got, Color want) {
    EXPECT_NEAR(got.r, want.r, 0.02f);
    EXPECT_NEAR(got.g, want.g, 0.02f);
    EXPECT_NEAR(got.b, want.b, 0.02f);
  };
  t.app->Step(1.0f / 60);
  engine::Image shot = t.graphics().Capture();
  expectNear(shot.GetPixel(32, 0), Color(1, 0, 0));
  expectNear(shot.GetPixel(32, 63), Color(0, 0, 1));
  expectNear(shot.GetPixel(32, 32), Color(0.5f, 0, 0.5f));  // blended between

  // Asking for material() gives this renderer an instance, which sharedMaterial() returns from
  // then on.
  first->material().SetFloat(engine::Material::kAlpha, 0.5f);
  EXPECT_NE(first->sharedMaterial(), shared);  // its own instance
  EXPECT_FALSE(shared->HasFloat(engine::Material::kAlpha));
  t.app->Step(1.0f / 60);
  // Half alpha over the black background halves the blend: 0.5 * 0.5 = 0.25 in red and blue.
  expectNear(t.graphics().Capture().GetPixel(32, 32), Color(0.25f, 0, 0.25f));

  // The other renderer still uses the shared material at full alpha.
  first->gameObject().SetActive(false);
  second->gameObject().SetActive(true);
  t.app->Step(1.0f / 60);
  expectNear(t.graphics().Capture().GetPixel(32, 32), Color(0.5f, 0, 0.5f));
}

TEST(Material, PropertiesByName) {
  engine::Material m(engine::Shader::Find("Sprites/Default"));
  EXPECT_EQ(engine::Shader::Find("No/Such"), nullptr);
  EXPECT_EQ(m.shader()->name(), "Sprites/Default");
  EXPECT_FALSE(m.HasColor("_Color0"));
  m.SetColor("_Color0", Color(0.1f, 0.2f, 0.3f));
  // Set twice on purpose: the later value must replace the earlier one.
  m.SetInt("_ZWrite", 0);
  m.SetInt("_ZWrite", 1);
  m.SetFloat("_alpha", 0.25f);
  EXPECT_EQ(m.GetColor("_Color0"), Color(0.1f, 0.2f, 0.3f));
  EXPECT_EQ(m.GetInt("_ZWrite"), 1);
  // "_Color" has not been set yet, so this reads the white default.
  EXPECT_EQ(m.GetColor("_Color"), Color::White());
  m.SetColor(Color(1, 0, 0, 0.5f));
  // The tint's alpha is the colour's alpha times "_alpha": 0.5 * 0.25 = 0.125.
  EXPECT_EQ(m.Tint(), Color(1, 0, 0, 0.125f));
}

}  // namespace

namespace {

TEST(MeshRenderer, AQuadFittedToTheViewCoversItsLastColumnAndRow) {
  // The view's width in world units comes out a hair short of the screen's in float; the
  // rasterizer must not drop the last pixel column for it.
  constexpr int kW = 540, kH = 960;
  constexpr float kHalfHeight = 7.76f;
  test::RenderTestApp t(kW, kH);
  t.Load([&](engine::Scene& s) {
    engine::GameObject* cam = s.CreateObject("cam");
    cam->transform().SetPosition({3.5f, 2.2f, -20});
    cam->AddComponent<engine::Camera>()->SetOrthographicSize(kHalfHeight);
    cam->GetComponent<engine::Camera>()->SetBackgroundColor(Color::Black());
    // As a child of the camera, 20 units ahead of it, the quad stays centred on the view although
    // the camera is off the origin.
    engine::GameObject* o = s.CreateObject("bg", cam);
    o->transform().SetLocalPosition({0, 0, 20});
    // The height is 15.52 units and the width 15.52 / 960 * 540, about 8.73. The order of the
    // operations decides the float rounding, so regrouping them could lose the case under test.
    o->transform().SetLocalScale({2 * kHalfHeight / kH * kW, 2 * kHalfHeight, 1});
    o->AddComponent<engine::MeshFilter>(TwoColourQuad());
    o->AddComponent<engine::MeshRenderer>();
  });
  t.app->Step(1.0f / 60);
  const engine::Image shot = t.graphics().Capture();
  // No mix of red and blue is black, so a black pixel at either edge means the quad missed it.
  for (int y : {0, kH / 2, kH - 1})
    for (int x : {0, kW - 1}) EXPECT_NE(shot.GetPixel(x, y), Color::Black()) << x << "," << y;
}

}  // namespace

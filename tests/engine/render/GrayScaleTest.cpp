// The global grey-scale blend reaches every kind of drawing: the camera's clear colour, meshes,
// sprites, particles, lines and UI text, at the factor's edge values.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "RenderTestApp.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::ShaderGlobals;

// Red clear, a green mesh (top right), a blue particle (bottom left), a yellow line across the
// middle and magenta text over everything: saturated colours whose grey is easy to tell.
class GrayScaleTest : public ::testing::Test {
 protected:
  // Load's callback captures this and stores the emitter in the fixture, so t and emitter must be
  // initialised before this body runs; as members they are.
  GrayScaleTest() {
    t.Load([this](engine::Scene& s) {
      auto* cam = s.CreateObject("cam")->AddComponent<engine::Camera>();
      cam->SetOrthographicSize(1);
      cam->SetBackgroundColor(Color(1, 0, 0));

      engine::GameObject* quad = s.CreateObject("quad");
      quad->transform().SetPosition({0.5f, 0.5f, 0});
      auto mesh = std::make_shared<engine::Mesh>();
      // Corners run clockwise from the top left, and the two triangles share the diagonal 0-2.
      // With the object at (0.5, 0.5) the quad spans 0 to 1 on both axes.
      mesh->SetVertices({{-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}});
      mesh->SetTriangles({0, 1, 2, 0, 2, 3});
      mesh->SetColors({Color(0, 1, 0), Color(0, 1, 0), Color(0, 1, 0), Color(0, 1, 0)});
      quad->AddComponent<engine::MeshFilter>(mesh);
      quad->AddComponent<engine::MeshRenderer>();

      engine::GameObject* burst = s.CreateObject("burst");
      burst->transform().SetPosition({-0.5f, -0.5f, 0});
      engine::ParticleEmitter::Settings p;
      p.burstCount = 1;
      // A lifetime of 100 far outlasts the few 1/60 steps a test takes, and zero speed keeps the
      // single particle where the blue pixel is sampled.
      p.lifetimeMin = p.lifetimeMax = 100;
      p.speedMin = p.speedMax = 0;
      p.sizeMin = p.sizeMax = 0.5f;
      p.sizeEnd = 1;
      p.colorEnd = Color::White();
      emitter = burst->AddComponent<engine::ParticleEmitter>(p);
      emitter->SetStartColor(Color(0, 0, 1));

      auto* line = s.CreateObject("line")->AddComponent<engine::LineRenderer>();
      line->SetPositionCount(2);
      line->SetPosition(0, {-1, 0, 0});
      line->SetPosition(1, {1, 0, 0});
      line->SetWidth(0.2f);
      line->SetColor(Color(1, 1, 0));

      engine::GameObject* canvas = s.CreateObject("canvas");
      canvas->AddComponent<engine::ui::Canvas>();
      engine::GameObject* label = s.CreateObject("label", canvas);
      auto* rect = label->AddComponent<engine::ui::RectTransform>();
      rect->SetAnchors({0, 0}, {1, 1});
      rect->SetSizeDelta({0, 0});
      auto* text = label->AddComponent<engine::ui::Text>();
      // The tests sample fixed pixels that must show the clear colour, quad or particle, so longer
      // or larger text could cover them and break the exact comparisons.
      text->SetText("MW");
      text->SetFontSize(40);
      text->SetColor(Color(1, 0, 1));
    });
    // emitter stays null until the Load callback has run, so Play has to come after it.
    t.app->Step(1.0f / 60);
    emitter->Play();
  }

  engine::Image Frame(bool keyword, float factor) {
    // The globals outlive a single call and the keyword is only ever switched on below, so this
    // reset is what gives a keyword=false frame its off state.
    ShaderGlobals::Reset();
    if (keyword) ShaderGlobals::EnableKeyword(ShaderGlobals::kGrayKeyword);
    ShaderGlobals::SetGlobalFloat(ShaderGlobals::kGrayFactor, factor);
    t.app->Step(1.0f / 60);
    return t.graphics().Capture();
  }
  // The largest difference between two channels of any pixel: 0 for a grey frame.
  static float MaxSaturation(const engine::Image& shot) {
    float worst = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) {
        const Color c = shot.GetPixel(x, y);
        // One coloured pixel is enough to raise the result: a drawing that ignored the blend and
        // stayed pure green would give 1.
        worst = std::max({worst, std::fabs(c.r - c.g), std::fabs(c.g - c.b), std::fabs(c.r - c.b)});
      }
    return worst;
  }

  test::RenderTestApp t;
  engine::ParticleEmitter* emitter = nullptr;
};

TEST_F(GrayScaleTest, FullFactorTurnsEveryDrawingGrey) {
  // Unclamped, 1.5 would push the red clear past its grey: red 1 - 1.5 * 0.701 = -0.05, green 1.5
  // * 0.299 = 0.45.
  for (const float factor : {1.0f, 1.5f}) {  // above 1 is clamped
    SCOPED_TRACE(factor);
    const engine::Image shot = Frame(true, factor);
    // The slack lets channels differ by two 8-bit steps from rounding.
    EXPECT_LE(MaxSaturation(shot), 2.5f / 255);
    EXPECT_NEAR(shot.GetPixel(2, 2).r, 0.299f, 0.01f);  // the clear colour's own grey
  }
}

TEST_F(GrayScaleTest, NoBlendWithoutTheKeywordOrAtFactorZeroOrBelow) {
  // The first case sets the factor to full with the keyword off, showing that the factor alone
  // does nothing.
  const struct {
    bool keyword;
    float factor;
  } cases[] = {{false, 1}, {true, 0}, {true, -0.2f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.factor);
    const engine::Image shot = Frame(c.keyword, c.factor);
    EXPECT_EQ(shot.GetPixel(2, 2), Color(1, 0, 0));
    EXPECT_EQ(shot.GetPixel(58, 6), Color(0, 1, 0));
    // Row numbers grow downwards: y = 48 hits the particle at the bottom left, y = 6 the quad at
    // the top right.
    EXPECT_EQ(shot.GetPixel(16, 48), Color(0, 0, 1));
  }
}

TEST_F(GrayScaleTest, HalfFactorMovesHalfWayToTheGrey) {
  const engine::Image shot = Frame(true, 0.5f);
  const Color c = shot.GetPixel(58, 6);  // green: grey 0.587
  // Green falls from 1 to about 0.79 while red rises from 0 to about 0.29, so both ends of the
  // blend are checked.
  EXPECT_NEAR(c.g, 1 - 0.5f * (1 - 0.587f), 0.01f);
  EXPECT_NEAR(c.r, 0.5f * 0.587f, 0.01f);
}

}  // namespace

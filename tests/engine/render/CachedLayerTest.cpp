// The cached layer: the same pixels as drawing its members directly, composed once while
// nothing changes and again after any change a member or the view makes, and bypassed when
// it is not the bottom of the frame or a member cannot give a signature.
#include "engine/render/CachedLayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "RenderTestApp.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using engine::Color;

constexpr float kFrame = 1.0f / 60;

// Draws a filled rectangle with no signature of its own.
class PlainFill : public engine::ComponentT<PlainFill>, public engine::Drawable {
 public:
  explicit PlainFill(int order) : order_(order) {}
  int sortingOrder() const override { return order_; }
  void Draw(engine::Graphics& g) override { g.FillRect({0, 0, 8, 8}, Color(1, 1, 0)); }
  Drawable* AsDrawable() override { return this; }

 private:
  int order_;
};

// A camera (10 px a world unit on 80 x 40), an opaque background at order -100, a translucent
// square at -10 (both in the layer's range -100..-10) and a square above the range at 0.
struct LayerScene {
  explicit LayerScene(bool withLayer) : t(80, 40) {
    t.WriteSheet("White", engine::Image(10, 10, Color::White()));
    t.Load([&](engine::Scene& s) {
      engine::GameObject* camObj = s.CreateObject("Main Camera");
      camObj->transform().SetLocalPosition({0, 0, -10});
      camera = camObj->AddComponent<engine::Camera>();
      camera->SetOrthographicSize(2);
      camera->SetBackgroundColor(Color(0, 0, 1));
      const engine::Sprite& white = t.graphics().LoadSprite("sprites/White");
      auto sprite = [&](const char* name, engine::Vector3 at, engine::Vector3 scale, Color c, int order) {
        engine::GameObject* o = s.CreateObject(name);
        o->transform().SetLocalPosition(at);
        o->transform().SetLocalScale(scale);
        auto* r = o->AddComponent<engine::SpriteRenderer>(&white);
        r->SetColor(c);
        r->SetSortingOrder(order);
        return r;
      };
      background = sprite("bg", {0, 0, 0}, {8, 4, 1}, Color(0.2f, 0.3f, 0.4f), -100);
      frame = sprite("frame", {-1, 0, 0}, {2, 2, 1}, Color(1, 1, 1, 0.5f), -10);
      piece = sprite("piece", {2, 0, 0}, {1, 1, 1}, Color(1, 0, 0), 0);
      if (withLayer) layer = s.CreateObject("Layer")->AddComponent<engine::CachedLayer>(-100, -10);
      scene = &s;
    });
  }
  engine::Image Frame() {
    t.app->Step(kFrame);
    return t.graphics().Capture();
  }

  test::RenderTestApp t;
  engine::Scene* scene = nullptr;
  engine::Camera* camera = nullptr;
  engine::SpriteRenderer* background = nullptr;
  engine::SpriteRenderer* frame = nullptr;
  engine::SpriteRenderer* piece = nullptr;
  engine::CachedLayer* layer = nullptr;
};

// Colours within one level: a blend into the layer's texture may round apart from one onto the
// screen's pixels. The screen's alpha is never shown.
void ExpectSamePixels(const engine::Image& a, const engine::Image& b) {
  ASSERT_EQ(a.width(), b.width());
  ASSERT_EQ(a.height(), b.height());
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
      ASSERT_NEAR(p.r * 255, q.r * 255, 1.01) << "at " << x << "," << y;
      ASSERT_NEAR(p.g * 255, q.g * 255, 1.01) << "at " << x << "," << y;
      ASSERT_NEAR(p.b * 255, q.b * 255, 1.01) << "at " << x << "," << y;
    }
}

struct ChangeCase {
  std::string name;
  std::function<void(LayerScene&)> change;
};

class CachedLayerChange : public ::testing::TestWithParam<ChangeCase> {};

// Any change shows at once and matches a scene drawn without the layer, changed the same way.
TEST_P(CachedLayerChange, ComposesAgainAndDrawsAsWithoutTheLayer) {
  LayerScene cached(true), direct(false);
  cached.Frame();
  cached.Frame();
  ASSERT_EQ(cached.layer->composes(), 1u) << "composed once while nothing changed";
  GetParam().change(cached);
  GetParam().change(direct);
  ExpectSamePixels(cached.Frame(), direct.Frame());
  EXPECT_EQ(cached.layer->composes(), 2u);
  cached.Frame();
  EXPECT_EQ(cached.layer->composes(), 2u) << "and not again until the next change";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, CachedLayerChange,
    ::testing::Values(ChangeCase{"MemberMoves",
                                 [](LayerScene& s) {
                                   s.frame->transform().SetLocalPosition({-2, 1, 0});
                                 }},
                      ChangeCase{"MemberColour", [](LayerScene& s) { s.frame->SetColor(Color(0, 1, 0, 0.5f)); }},
                      ChangeCase{"MemberDisabled", [](LayerScene& s) { s.frame->SetEnabled(false); }},
                      ChangeCase{"MemberObjectHidden",
                                 [](LayerScene& s) { s.background->gameObject().SetActive(false); }},
                      ChangeCase{"ViewMoves",
                                 [](LayerScene& s) {
                                   s.camera->transform().SetLocalPosition({1, 0, -10});
                                 }},
                      ChangeCase{"ClearColour", [](LayerScene& s) { s.camera->SetBackgroundColor(Color(0, 1, 0)); }}),
    [](const ::testing::TestParamInfo<ChangeCase>& testCase) { return testCase.param.name; });

TEST(CachedLayer, DrawsTheSamePixelsAsItsMembersAndTheRestAboveThem) {
  LayerScene cached(true), direct(false);
  for (int i = 0; i < 3; ++i) ExpectSamePixels(cached.Frame(), direct.Frame());
  EXPECT_EQ(cached.layer->composes(), 1u);
  // A change above the range leaves the layer alone.
  cached.piece->transform().SetLocalPosition({3, 1, 0});
  direct.piece->transform().SetLocalPosition({3, 1, 0});
  ExpectSamePixels(cached.Frame(), direct.Frame());
  EXPECT_EQ(cached.layer->composes(), 1u);
}

TEST(CachedLayer, IsBypassedWhenNotAtTheBottomOrAMemberHasNoSignature) {
  const struct {
    const char* name;
    int order;  // of a PlainFill added to the scene
  } cases[] = {{"below the range", -200}, {"a member without a signature", -50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LayerScene cached(true), direct(false);
    cached.scene->CreateObject("plain")->AddComponent<PlainFill>(c.order);
    direct.scene->CreateObject("plain")->AddComponent<PlainFill>(c.order);
    for (int i = 0; i < 2; ++i) ExpectSamePixels(cached.Frame(), direct.Frame());
    EXPECT_EQ(cached.layer->composes(), 0u);
  }
}

}  // namespace

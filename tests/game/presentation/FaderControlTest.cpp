#include "game/presentation/FaderControl.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/app/App.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/TempFolder.h"

namespace octile {
namespace {

using engine::ui::CanvasGroup;

constexpr float kDt = 0.25f;  // with both durations 1 s: a fade takes five frames
const engine::Color kCoverColor{0.1f, 0.2f, 0.3f, 1};

// A canvas with the fader on it, a hidden cover, panel A shown and panel B hidden, both at
// alpha 0.5 so that the fader's own first alphas show.
struct FaderScene {
  FaderScene() {
    engine::AppConfig config;
    config.dataDir = dataDir.path();
    app = std::make_unique<engine::App>(config);
    app->scenes().Register("Fader", [this](engine::Scene& s) {
      engine::GameObject* canvas = s.CreateObject("Canvas");
      canvas->AddComponent<engine::ui::Canvas>();
      fader = canvas->AddComponent<FaderControl>();
      cover = s.CreateObject("Cover", canvas)->AddComponent<engine::ui::Image>();
      cover->SetColor(kCoverColor);
      cover->gameObject().SetActive(false);
      fader->image = cover;
      fader->durationFade = 1;
      fader->durationSwich = 1;
      a = s.CreateObject("PanelA", canvas)->AddComponent<CanvasGroup>();
      b = s.CreateObject("PanelB", canvas)->AddComponent<CanvasGroup>();
      a->SetAlpha(0.5f);
      b->SetAlpha(0.5f);
      b->gameObject().SetActive(false);
    });
    app->scenes().Load("Fader");
    app->Step(kDt);  // the frame time the first step of an operation adds
  }
  void Step() {
    ++frame;
    app->Step(kDt);
  }
  bool coverShown() const { return cover->gameObject().activeSelf(); }

  ::test::TempFolder dataDir;
  std::unique_ptr<engine::App> app;
  FaderControl* fader = nullptr;
  engine::ui::Image* cover = nullptr;
  CanvasGroup* a = nullptr;
  CanvasGroup* b = nullptr;
  int frame = 0;  // frames since the operation was called; 0 is the call itself
};

struct Panels {
  bool aShown;
  float aAlpha;
  bool bShown;
  float bAlpha;
};

Panels Read(const FaderScene& s) {
  return {s.a->gameObject().activeSelf(), s.a->alpha(), s.b->gameObject().activeSelf(), s.b->alpha()};
}

void ExpectPanels(const Panels& got, const Panels& want, const char* when) {
  EXPECT_EQ(got.aShown, want.aShown) << when;
  EXPECT_FLOAT_EQ(got.aAlpha, want.aAlpha) << when;
  EXPECT_EQ(got.bShown, want.bShown) << when;
  EXPECT_FLOAT_EQ(got.bAlpha, want.bAlpha) << when;
}

TEST(FaderControl, CallbackTimingAndEndStateOfEveryOperation) {
  using Operation = void (*)(FaderScene&, FaderControl::Callback0);
  struct Case {
    const char* name;
    Operation run;
    int callFrame;  // 0: inside the call
    Panels atCall;
    Panels atEnd;
  };
  // The Fix callbacks come in the end step, before the faded-out panel is hidden and before
  // the final alpha is set (the last pass left it clamped at 0 or 1).
  const Case cases[] = {
      {"FadeInPanel",
       [](FaderScene& s, FaderControl::Callback0 fn) { s.fader->FadeInPanel(s.b, std::move(fn)); },
       0,
       {true, 0.5f, true, 0},
       {true, 0.5f, true, 1}},
      {"FadeInPanelFix",
       [](FaderScene& s, FaderControl::Callback0 fn) { s.fader->FadeInPanelFix(s.b, std::move(fn)); },
       5,
       {true, 0.5f, true, 1},
       {true, 0.5f, true, 1}},
      {"FadeOutPanel",
       [](FaderScene& s, FaderControl::Callback0 fn) { s.fader->FadeOutPanel(s.a, std::move(fn)); },
       0,
       {true, 1, false, 0.5f},
       {false, 1, false, 0.5f}},
      {"FadeOutPanelFix",
       [](FaderScene& s, FaderControl::Callback0 fn) { s.fader->FadeOutPanelFix(s.a, std::move(fn)); },
       5,
       {true, 0, false, 0.5f},
       {false, 1, false, 0.5f}},
      {"SwichPanel",
       [](FaderScene& s, FaderControl::Callback0 fn) { s.fader->SwichPanel(s.a, s.b, std::move(fn)); },
       0,
       {true, 1, true, 0},
       {false, 1, true, 1}},
      {"SwichPanelFix",
       [](FaderScene& s, FaderControl::Callback0 fn) { s.fader->SwichPanelFix(s.a, s.b, std::move(fn)); },
       5,
       {true, 0, true, 1},
       {false, 1, true, 1}},
      {"Fade",
       [](FaderScene& s, FaderControl::Callback0 fn) { s.fader->Fade(std::move(fn)); },
       5,
       {true, 0.5f, false, 0.5f},
       {true, 0.5f, false, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      FaderScene s;
      int calls = 0, calledAt = -1;
      Panels atCall{};
      FaderControl::Callback0 fn = [&] {
        ++calls;
        calledAt = s.frame;
        atCall = Read(s);
      };
      c.run(s, std::move(fn));
      EXPECT_EQ(calledAt, c.callFrame == 0 ? 0 : -1) << "before any frame";
      while (s.frame < 12) s.Step();
      EXPECT_EQ(calls, 1);
      EXPECT_EQ(calledAt, c.callFrame);
      ExpectPanels(atCall, c.atCall, "at the callback");
      ExpectPanels(Read(s), c.atEnd, "at the end");
    }
    FaderScene s;
    c.run(s, {});
    while (s.frame < 12) s.Step();
    ExpectPanels(Read(s), c.atEnd, "at the end, no callback");
  }
}

TEST(FaderControl, PanelFadesEndInTheFifthFrame) {
  FaderScene s;
  s.fader->FadeOutPanel(s.a);
  for (int frame = 1; frame <= 4; ++frame) {
    s.Step();
    EXPECT_TRUE(s.a->gameObject().activeSelf()) << frame;
  }
  EXPECT_EQ(s.a->alpha(), 0);
  s.Step();
  EXPECT_FALSE(s.a->gameObject().activeSelf());
}

TEST(FaderControl, FullScreenFadeCoversThenClearsOnUnscaledTime) {
  FaderScene s;
  engine::Time::SetTimeScale(0);
  float alphaAtCall = -1;
  bool shownAtCall = false;
  FaderControl::Callback0 fn = [&] {
    alphaAtCall = s.cover->color().a;
    shownAtCall = s.coverShown();
  };
  s.fader->Fade(std::move(fn));
  // Frames 0-4 toward opaque; frame 5 calls back at 1 and starts back; frame 10 hides it.
  const float alphas[] = {0.25f, 0.5f, 0.75f, 1, 1, 0.75f, 0.5f, 0.25f, 0, 0};
  for (float alpha : alphas) {
    SCOPED_TRACE(s.frame);
    EXPECT_TRUE(s.coverShown());
    EXPECT_FLOAT_EQ(s.cover->color().a, alpha);
    EXPECT_EQ(s.cover->color().WithAlpha(1), kCoverColor);
    s.Step();
  }
  EXPECT_EQ(alphaAtCall, 1);
  EXPECT_TRUE(shownAtCall);
  EXPECT_FALSE(s.coverShown());
  EXPECT_EQ(s.cover->color(), kCoverColor.WithAlpha(0));
}

TEST(FaderControl, PanelFadesStandStillAtTimeScaleZero) {
  FaderScene s;
  engine::Time::SetTimeScale(0);
  s.app->Step(kDt);  // so the first pass adds no scaled time either
  int calls = 0;
  FaderControl::Callback0 fn = [&] { ++calls; };
  s.fader->FadeInPanelFix(s.b, std::move(fn));
  for (int frame = 0; frame < 8; ++frame) s.Step();
  EXPECT_EQ(s.b->alpha(), 0);
  EXPECT_EQ(calls, 0);
  engine::Time::SetTimeScale(1);
  // The frozen first pass added nothing: one pass more than from a running clock.
  for (int frame = 0; frame < 5; ++frame) s.Step();
  EXPECT_EQ(s.b->alpha(), 1);
  EXPECT_EQ(calls, 0);
  s.Step();
  EXPECT_EQ(calls, 1);
}

TEST(FaderControl, ResetHidesOnlyTheCover) {
  FaderScene s;
  s.cover->gameObject().SetActive(true);
  int calls = 0;
  FaderControl::Callback0 fn = [&] { ++calls; };
  s.fader->FadeOutPanelFix(s.a, std::move(fn));
  s.fader->Reset();
  EXPECT_FALSE(s.coverShown());
  for (int frame = 0; frame < 5; ++frame) s.Step();
  EXPECT_EQ(calls, 1);
  ExpectPanels(Read(s), {false, 1, false, 0.5f}, "after the fade-out");
}

// A panel destroyed during its fade ends the operation: nothing touches it again, no callback.
TEST(FaderControl, APanelDestroyedMidFadeEndsTheOperation) {
  FaderScene s;
  int calls = 0;
  s.fader->SwichPanelFix(s.a, s.b, [&calls] { ++calls; });
  s.Step();
  s.Step();
  s.app->scenes().active()->Destroy(&s.a->gameObject());
  for (int i = 0; i < 8; ++i) s.Step();  // freed at the end of the first; the fade would end by now
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(s.app->scheduler().liveCount(), 0u);
}

TEST(FaderControl, RestartFadeRunsItsWayBackUnseenBesideAPanelFade) {
  // What a restart does in the covered moment: a panel fade-in, then the registry's reset.
  FaderScene s;
  FaderControl::Callback0 fn = [&] {
    s.fader->FadeInPanel(s.b);
    s.fader->Reset();
  };
  s.fader->Fade(std::move(fn));
  for (int frame = 0; frame < 5; ++frame) s.Step();
  EXPECT_FALSE(s.coverShown());
  EXPECT_FLOAT_EQ(s.cover->color().a, 0.75f);  // the way back goes on
  EXPECT_TRUE(s.b->gameObject().activeSelf());
  for (int frame = 0; frame < 5; ++frame) s.Step();
  EXPECT_FALSE(s.coverShown());
  EXPECT_EQ(s.cover->color().a, 0);
  EXPECT_EQ(s.b->alpha(), 1);
}

}  // namespace
}  // namespace octile

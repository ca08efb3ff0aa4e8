/*
 * Pins down when and in which order components get their hooks. Each test builds a scene of
 * recorders that write to one shared log, drives it with whole frames or direct calls, and takes
 * the log after each action to compare it exactly. Activation, enabling and reparenting act at
 * once, while Start, Update, routine steps and destruction belong to a frame. Within a frame the
 * order is Starts, Updates, routines, then removal of destroyed objects.
 */
#include "engine/core/Component.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/ManualApp.h"
#include "engine/core/Recorder.h"
#include "engine/core/Scene.h"
#include "engine/routine/Routine.h"

namespace engine {
namespace {

using test::AddRecorded;
using test::HookLog;
using test::Recorder;

// Tests compare whole logs, so an unexpected extra hook fails them as surely as a missing one.
class ComponentHooks : public ::testing::Test {
 protected:
  Scene& Load(SceneManager::Builder builder) { return run.Load("Hooks", std::move(builder)); }
  // The entries since the last call.
  HookLog Take() { return std::exchange(log, {}); }

  // Members are destroyed in reverse order of declaration, so this must stay above `run`.
  HookLog log;  // outlives the app, whose teardown still logs
  test::ManualApp run;
};

TEST_F(ComponentHooks, RunInLifecycleOrder) {
  Recorder* a = nullptr;
  Scene& scene = Load([&](Scene& s) {
    a = AddRecorded(s, log, "A");
    log.push_back("built");
  });
  // "built" comes first: adding a component in the builder runs no hook, and waking waits until
  // the builder has returned.
  EXPECT_EQ(Take(), (HookLog{"built", "A.Awake", "A.OnEnable"}));
  run.Step();
  EXPECT_EQ(Take(), (HookLog{"A.Start", "A.Update"}));
  run.Step();
  EXPECT_EQ(Take(), (HookLog{"A.Update"}));

  run.app().SendPause(true);
  run.app().SendPause(false);
  EXPECT_EQ(Take(), (HookLog{"A.OnApplicationPause(true)", "A.OnApplicationPause(false)"}));

  a->gameObject().SetActive(false);
  EXPECT_EQ(Take(), (HookLog{"A.OnDisable"}));
  run.Step();
  run.app().SendPause(true);
  EXPECT_EQ(Take(), HookLog{}) << "an inactive object gets neither updates nor pause notices";

  a->gameObject().SetActive(true);
  EXPECT_EQ(Take(), (HookLog{"A.OnEnable"}));
  run.Step();
  EXPECT_EQ(Take(), (HookLog{"A.Update"})) << "no second Awake or Start";

  scene.Destroy(&a->gameObject());
  EXPECT_EQ(Take(), HookLog{}) << "destruction waits for the end of the frame";
  run.Step();
  EXPECT_EQ(Take(), (HookLog{"A.OnDisable", "A.OnDestroy"})) << "a destroyed object is not updated again";
  EXPECT_EQ(scene.Find("A"), nullptr);
}

// A component switched off by one Start and on again by a later one in the same frame missed its
// own Start there: it is not updated before it has started, and starts first in the next frame.
TEST_F(ComponentHooks, AComponentReEnabledByAStartStartsBeforeItsFirstUpdate) {
  // Lives in the test, not in the builder, because the start actions capture it by reference and
  // run later, in Step.
  Recorder* b = nullptr;
  Load([&](Scene& s) {
    Recorder* a = AddRecorded(s, log, "A");
    b = AddRecorded(s, log, "B");
    Recorder* c = AddRecorded(s, log, "C");
    a->onStart = [&b](Recorder&) { b->SetEnabled(false); };
    c->onStart = [&b](Recorder&) { b->SetEnabled(true); };
  });
  Take();
  run.Step();
  // B.OnDisable and B.OnEnable are logged from inside the Starts of A and C. By the time C
  // switches B on, the pass over Starts has gone by B, so B gets neither Start nor Update in this
  // frame.
  EXPECT_EQ(Take(), (HookLog{"A.Start", "B.OnDisable", "C.Start", "B.OnEnable", "A.Update", "C.Update"}));
  run.Step();
  EXPECT_EQ(Take(), (HookLog{"B.Start", "A.Update", "B.Update", "C.Update"}));
}

TEST_F(ComponentHooks, DisablingTheComponentKeepsItAwake) {
  Recorder* a = nullptr;
  Load([&](Scene& s) {
    a = AddRecorded(s, log, "A");
    a->SetEnabled(false);
  });
  EXPECT_EQ(Take(), (HookLog{"A.Awake"})) << "Awake runs for a disabled component, OnEnable does not";
  run.Step();
  run.app().SendPause(true);
  // Unlike an inactive object, a disabled component on an active object still hears of a pause.
  EXPECT_EQ(Take(), (HookLog{"A.OnApplicationPause(true)"})) << "no Start before it is enabled";

  a->SetEnabled(true);
  EXPECT_EQ(Take(), (HookLog{"A.OnEnable"}));
  run.Step();
  EXPECT_EQ(Take(), (HookLog{"A.Start", "A.Update"}));
  a->SetEnabled(false);
  run.Step();
  EXPECT_EQ(Take(), (HookLog{"A.OnDisable"}));
}

// The order is depth first: an object's components as they were added, then its children, then the
// next root. All Starts come before the first Update.
TEST_F(ComponentHooks, ParentsComeBeforeChildren) {
  GameObject* root = nullptr;
  Scene& scene = Load([&](Scene& s) {
    Recorder* r1 = AddRecorded(s, log, "R1");
    r1->gameObject().AddComponent<Recorder>(&log, "R1b");
    Recorder* c1 = AddRecorded(s, log, "C1", &r1->gameObject());
    AddRecorded(s, log, "G1", &c1->gameObject());
    AddRecorded(s, log, "R2");
    root = &r1->gameObject();
  });
  EXPECT_EQ(Take(), (HookLog{"R1.Awake", "R1.OnEnable", "R1b.Awake", "R1b.OnEnable", "C1.Awake", "C1.OnEnable",
                             "G1.Awake", "G1.OnEnable", "R2.Awake", "R2.OnEnable"}));
  run.Step();
  EXPECT_EQ(Take(), (HookLog{"R1.Start", "R1b.Start", "C1.Start", "G1.Start", "R2.Start", "R1.Update", "R1b.Update",
                             "C1.Update", "G1.Update", "R2.Update"}));

  root->SetActive(false);
  EXPECT_EQ(Take(), (HookLog{"R1.OnDisable", "R1b.OnDisable", "C1.OnDisable", "G1.OnDisable"}));
  root->SetActive(true);
  EXPECT_EQ(Take(), (HookLog{"R1.OnEnable", "R1b.OnEnable", "C1.OnEnable", "G1.OnEnable"}));

  scene.Destroy(root);
  run.Step();
  // R2 still updates since removal waits for the end of the frame. The whole tree is disabled
  // before the first OnDestroy, so a component's OnDisable can still count on the rest of its
  // tree.
  EXPECT_EQ(Take(), (HookLog{"R2.Update", "R1.OnDisable", "R1b.OnDisable", "C1.OnDisable", "G1.OnDisable",
                             "R1.OnDestroy", "R1b.OnDestroy", "C1.OnDestroy", "G1.OnDestroy"}));
}

TEST_F(ComponentHooks, ComponentAddedDuringAFrameStartsInTheNext) {
  Load([&](Scene& s) {
    Recorder* a = AddRecorded(s, log, "A");
    a->onUpdate = [this](Recorder& self) {
      if (!self.gameObject().GetComponent<Recorder>()) return;
      // Cleared so that the objects are added once only; otherwise each later frame would add
      // another pair.
      self.onUpdate = {};
      self.gameObject().AddComponent<Recorder>(&log, "B");
      AddRecorded(self.gameObject().scene(), log, "N");
    };
  });
  Take();
  run.Step();
  // Waking happens inside A's Update, but the new components miss that frame's Starts and
  // therefore its Updates.
  EXPECT_EQ(Take(), (HookLog{"A.Start", "A.Update", "B.Awake", "B.OnEnable", "N.Awake", "N.OnEnable"}));
  run.Step();
  EXPECT_EQ(Take(), (HookLog{"B.Start", "N.Start", "A.Update", "B.Update", "N.Update"}));
}

// Being active on its own is not enough for K: its parent is inactive, so it wakes only together
// with it.
TEST_F(ComponentHooks, ObjectBuiltInactiveWakesWhenFirstActivated) {
  GameObject* hidden = nullptr;
  Load([&](Scene& s) {
    hidden = &AddRecorded(s, log, "I")->gameObject();
    hidden->AddComponent<Recorder>(&log, "I2");
    AddRecorded(s, log, "K", hidden);
    hidden->SetActive(false);
  });
  run.Step(2);
  EXPECT_EQ(Take(), HookLog{});

  hidden->SetActive(true);
  EXPECT_EQ(Take(), (HookLog{"I.Awake", "I.OnEnable", "I2.Awake", "I2.OnEnable", "K.Awake", "K.OnEnable"}));
  run.Step();
  EXPECT_EQ(Take(), (HookLog{"I.Start", "I2.Start", "K.Start", "I.Update", "I2.Update", "K.Update"}));
}

// No step is needed: SetParent itself wakes an object whose new parent makes it active for the
// first time.
TEST_F(ComponentHooks, ChildMovedUnderAnActiveParentWakes) {
  GameObject* parent = nullptr;
  GameObject* loose = nullptr;
  Load([&](Scene& s) {
    GameObject* hidden = s.CreateObject("Hidden");
    hidden->SetActive(false);
    loose = &AddRecorded(s, log, "L", hidden)->gameObject();
    parent = s.CreateObject("Parent");
  });
  EXPECT_EQ(Take(), HookLog{});
  loose->SetParent(parent);
  EXPECT_EQ(Take(), (HookLog{"L.Awake", "L.OnEnable"}));
}

// Has no end of its own, so in the test below its entries stop only because its object is
// destroyed.
Routine StepLogged(Recorder* r) {
  for (;;) {
    r->Write("routine");
    co_await NextFrame();
  }
}

// A destroyed object is finished with for the rest of its frame: no Update, no routine step;
// its OnDisable and OnDestroy come after every routine has stepped.
TEST_F(ComponentHooks, DestroyedObjectSkipsTheRestOfItsFrame) {
  Recorder* a = nullptr;
  Recorder* b = nullptr;
  Recorder* c = nullptr;
  Scene& scene = Load([&](Scene& s) {
    a = AddRecorded(s, log, "A");
    b = AddRecorded(s, log, "B");
    c = AddRecorded(s, log, "C");
    b->onStart = [](Recorder& self) { self.StartRoutine(StepLogged(&self)); };
    c->onStart = [](Recorder& self) { self.StartRoutine(StepLogged(&self)); };
  });
  run.Step();
  Take();
  // Set after the first frame, when the routines of B and C are already running. A updates before
  // B, so B is destroyed with its Update and routine step still to come.
  a->onUpdate = [&](Recorder&) { scene.Destroy(&b->gameObject()); };
  run.Step();
  EXPECT_EQ(Take(), (HookLog{"A.Update", "C.Update", "C.routine", "B.OnDisable", "B.OnDestroy"}));
}

// The scene is made by hand, without the app, so that Begin can be called separately. Toggles
// before Begin leave no entries; only the final state counts when it wakes the objects.
TEST_F(ComponentHooks, NoHookRunsWhileTheSceneIsBuilt) {
  Scene scene("Loose");
  Recorder* a = AddRecorded(scene, log, "A");
  a->SetEnabled(false);
  a->SetEnabled(true);
  a->gameObject().SetActive(false);
  a->gameObject().SetActive(true);
  scene.CreateObject("Child", &a->gameObject())->AddComponent<Recorder>(&log, "Child");
  EXPECT_EQ(log, HookLog{});
  scene.Begin();
  EXPECT_EQ(Take(), (HookLog{"A.Awake", "A.OnEnable", "Child.Awake", "Child.OnEnable"}));
}

}  // namespace
}  // namespace engine

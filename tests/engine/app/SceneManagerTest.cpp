/*
 * Pins down when one scene replaces another and in what order the hooks of their objects run.
 * Builders are registered by name, and the objects they make write their hooks into one log, which
 * a test empties between steps so that it compares just the part it cares about. A load between
 * frames swaps at once, while one requested during a frame waits for its end; asynchronous loads
 * also wait for permission to activate. The remaining tests follow objects kept across loads,
 * routines that lose their owner, and loads that overtake each other.
 */
#include "engine/app/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/ManualApp.h"
#include "engine/core/Recorder.h"
#include "engine/routine/FreedFlag.h"
#include "engine/routine/Routine.h"

namespace engine {
namespace {

using test::AddRecorded;
using test::FreedFlag;
using test::HookLog;
using test::Recorder;

class SceneLoads : public ::testing::Test {
 protected:
  // Scenes "A" and "B", each holding one recorded object of the same name.
  SceneLoads() {
    // Building the scene sets the pointer, so it is null before the first load and refers to a
    // destroyed object once that scene is replaced, unless the object was kept.
    scenes().Register("A", [this](Scene& s) { a = AddRecorded(s, log, "A"); });
    scenes().Register("B", [this](Scene& s) { b = AddRecorded(s, log, "B"); });
  }
  SceneManager& scenes() { return run.app().scenes(); }
  // Hands over the entries so far and leaves the log empty, so the next comparison covers what
  // happened in between.
  HookLog Take() { return std::exchange(log, {}); }

  HookLog log;  // outlives the app, whose teardown still logs
  // Also declared before the app, because a routine freed during teardown writes through a pointer
  // to it.
  bool busyFreed = false;
  test::ManualApp run;
  Recorder* a = nullptr;
  Recorder* b = nullptr;
};

// A builder that throws (bad scene data) leaves an empty scene whose objects never woke, and the
// run ends with code 1: nothing half-built ever runs.
TEST_F(SceneLoads, AFailedBuildLeavesAnEmptySceneAndEndsTheRun) {
  scenes().Register("Bad", [this](Scene& s) {
    // One object is added before the throw, so there is something half-built to discard.
    AddRecorded(s, log, "Half");
    throw std::runtime_error("data/bad.json: key 'x' not found");
  });
  scenes().Load("A");
  run.Step();
  Take();
  const auto op = scenes().LoadAsync("Bad");
  run.Step();  // built at the end of this frame
  run.Step();  // activated
  EXPECT_EQ(scenes().buildError(), "data/bad.json: key 'x' not found");
  EXPECT_TRUE(run.app().quitRequested());
  EXPECT_EQ(run.app().exitCode(), 1);
  EXPECT_EQ(scenes().active()->name(), "Bad");
  EXPECT_TRUE(scenes().active()->roots().empty());
  EXPECT_EQ(Take(), (HookLog{"A.Update", "A.Update", "A.OnDisable", "A.OnDestroy"}));  // no "Half" at all
}

TEST_F(SceneLoads, LoadReplacesTheActiveScene) {
  scenes().Load("A");
  run.Step();
  Take();
  // No frame is running, so the swap happens inside this call: the old scene is torn down first,
  // then the new objects wake. Start and Update wait for the next frame.
  Scene& loaded = scenes().Load("B");
  EXPECT_EQ(&loaded, scenes().active());
  EXPECT_EQ(loaded.name(), "B");
  EXPECT_EQ(Take(), (HookLog{"A.OnDisable", "A.OnDestroy", "B.Awake", "B.OnEnable"}));
  run.Step();
  EXPECT_EQ(Take(), (HookLog{"B.Start", "B.Update"}));
}

TEST_F(SceneLoads, LoadAsyncHoldsActivationBackUntilAllowed) {
  scenes().Load("A");
  const std::shared_ptr<AsyncOperation> op = scenes().LoadAsync("B");
  // Has to be set before the next step, or the scene could activate at the end of that frame.
  op->allowSceneActivation = false;
  run.Step(5);
  // 0.9 means built but held back. Progress reaches 1 on activation.
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(scenes().active()->name(), "A");
  Take();

  // The permission is given in the middle of a frame, to show that the end of that same frame
  // already acts on it.
  a->onUpdate = [&](Recorder&) { op->allowSceneActivation = true; };
  run.Step();
  EXPECT_EQ(Take(), (HookLog{"A.Update", "A.OnDisable", "A.OnDestroy", "B.Awake", "B.OnEnable"}))
      << "activated at the end of the frame in which it was allowed";
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(scenes().active()->name(), "B");
}

TEST_F(SceneLoads, LoadAsyncOfAnUnknownSceneIsDoneAtOnce) {
  scenes().Load("A");
  // An unknown name still returns an operation, finished from the start, so code waiting on it
  // does not hang. The current scene stays.
  const std::shared_ptr<AsyncOperation> op = scenes().LoadAsync("Nowhere");
  EXPECT_TRUE(op->isDone());
  run.Step(2);
  EXPECT_EQ(scenes().active()->name(), "A");
}

TEST_F(SceneLoads, LoadDuringAFrameSwapsAtItsEnd) {
  scenes().Load("A");
  run.Step();
  Take();
  a->onUpdate = [this](Recorder& self) {
    self.onUpdate = {};
    // The returned scene is the one waiting to be swapped in, so during a frame it differs from
    // active().
    EXPECT_EQ(scenes().Load("B").name(), "B");
    EXPECT_EQ(scenes().active()->name(), "A") << "the running scene stays until the frame ends";
  };
  run.Step();
  EXPECT_EQ(Take(), (HookLog{"A.Update", "A.OnDisable", "A.OnDestroy", "B.Awake", "B.OnEnable"}));
  EXPECT_EQ(scenes().active()->name(), "B");
}

Routine LoadLater(SceneManager* scenes) {
  co_await NextFrame();
  // Runs inside a frame, so the swap waits for the frame's end. It then destroys the object that
  // owns this routine, and the live count must drop to zero.
  scenes->Load("B");
}

TEST_F(SceneLoads, RoutineLoadingASceneEndsWithItsOwner) {
  scenes().Load("A");
  a->StartRoutine(LoadLater(&scenes()));
  run.Step();
  EXPECT_EQ(scenes().active()->name(), "B");
  EXPECT_EQ(run.app().scheduler().liveCount(), 0u);
}

TEST_F(SceneLoads, DontDestroyOnLoadKeepsAnObjectAliveAndUpdating) {
  scenes().Load("A");
  // The object moves to the persistent scene, so the pointer to it stays valid after the next
  // load.
  scenes().DontDestroyOnLoad(&a->gameObject());
  EXPECT_EQ(&a->gameObject().scene(), &scenes().persistent());
  scenes().Load("B");
  run.Step();
  EXPECT_EQ(Take(),
            (HookLog{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "A.Update", "B.Start", "B.Update"}))
      << "kept objects run before the active scene's";
  // Destruction is deferred to the end of the next frame, yet the object no longer updates in that
  // frame: "A.Update" is missing from the log below.
  scenes().persistent().Destroy(&a->gameObject());
  run.Step();
  EXPECT_EQ(Take(), (HookLog{"B.Update", "A.OnDisable", "A.OnDestroy"}));
}

TEST_F(SceneLoads, ObjectKeptWhileItsSceneIsBuiltWakes) {
  scenes().Register("Keeps", [this](Scene& s) {
    Recorder* kept = AddRecorded(s, log, "Kept");
    // The object leaves its scene while that is still being built, before it has woken. It must
    // still wake once, with the load that created it.
    scenes().DontDestroyOnLoad(&kept->gameObject());
  });
  scenes().Load("Keeps");
  scenes().Load("B");
  run.Step();
  EXPECT_EQ(Take(), (HookLog{"Kept.Awake", "Kept.OnEnable", "B.Awake", "B.OnEnable", "Kept.Start", "Kept.Update",
                             "B.Start", "B.Update"}));
}

TEST_F(SceneLoads, DestroyThroughAnotherSceneFreesTheObject) {
  scenes().Load("A");
  scenes().DontDestroyOnLoad(&a->gameObject());
  scenes().Load("B");
  Take();
  // The object now lives in the persistent scene, but the request goes through the active one. It
  // must be removed from the scene that really holds it.
  scenes().active()->Destroy(&a->gameObject());
  run.Step();
  EXPECT_EQ(Take(), (HookLog{"B.Start", "B.Update", "A.OnDisable", "A.OnDestroy"}));
  EXPECT_EQ(scenes().persistent().Find("A"), nullptr);
}

Routine Forever(bool* freed) {
  // The loop does not end by itself, so the guard goes when the routine is destroyed from outside,
  // which sets the flag.
  FreedFlag guard{freed};
  for (;;) co_await NextFrame();
}

TEST_F(SceneLoads, LatestLoadOfAFrameWinsAndTheOtherIsFreedUnbegun) {
  scenes().Register("Busy", [this](Scene& s) {
    Recorder* busy = AddRecorded(s, log, "Busy");
    busy->StartRoutine(Forever(&busyFreed));
  });
  scenes().Load("A");
  a->onUpdate = [this](Recorder& self) {
    self.onUpdate = {};
    // This scene is built, then overtaken by the next load in the same frame. Its object never
    // wakes, so the log has no "Busy" entry, and its routine must be freed with it.
    scenes().Load("Busy");
    scenes().Load("B");
  };
  Take();
  run.Step();
  EXPECT_TRUE(busyFreed) << "a routine goes with its owner, begun or not";
  EXPECT_EQ(Take(), (HookLog{"A.Start", "A.Update", "A.OnDisable", "A.OnDestroy", "B.Awake", "B.OnEnable"}));
  EXPECT_EQ(scenes().active()->name(), "B");
}

TEST_F(SceneLoads, SceneWhoseAwakeLoadsAnotherIsReplacedOnceAwake) {
  // The load comes from within Awake. The log shows that Boot finishes waking and is enabled
  // before it is torn down, without reaching Start, all inside the single Load call below.
  scenes().Register(
      "Boot", [this](Scene& s) { AddRecorded(s, log, "Boot")->onAwake = [this](Recorder&) { scenes().Load("B"); }; });
  scenes().Load("Boot");
  EXPECT_EQ(Take(),
            (HookLog{"Boot.Awake", "Boot.OnEnable", "Boot.OnDisable", "Boot.OnDestroy", "B.Awake", "B.OnEnable"}));
  EXPECT_EQ(scenes().active()->name(), "B");
}

// One instance survives loads; a copy that finds one already there destroys itself.
class Single : public ComponentT<Single, Recorder> {
 public:
  using ComponentT::ComponentT;
  static inline Single* instance = nullptr;
  void Awake() override {
    Recorder::Awake();
    if (instance) {
      // The copy asks for its own removal and returns before it can take over the instance or be
      // moved to the persistent scene.
      gameObject().scene().Destroy(&gameObject());
      return;
    }
    instance = this;
    App::Current().scenes().DontDestroyOnLoad(&gameObject());
  }
  void OnDestroy() override {
    Recorder::OnDestroy();
    // The copy runs this too when it is removed, and without the test it would clear the pointer
    // to the surviving instance.
    if (instance == this) instance = nullptr;
  }
};

TEST_F(SceneLoads, SecondCopyOfASingleInstanceDestroysItself) {
  // The pointer is static and outlives a test, so it is cleared first.
  Single::instance = nullptr;
  int made = 0;
  scenes().Register("Main", [&](Scene& s) {
    // The counter gives each build its own name, so the log can tell the survivor, Single1, from
    // the copy, Single2.
    s.CreateObject("Single")->AddComponent<Single>(&log, "Single" + std::to_string(++made));
  });
  scenes().Load("Main");
  Single* first = Single::instance;
  run.Step();
  scenes().Load("Main");
  EXPECT_EQ(Single::instance, first);
  Take();
  run.Step();
  EXPECT_EQ(Take(), (HookLog{"Single1.Update", "Single2.OnDisable", "Single2.OnDestroy"}))
      << "the copy neither starts nor updates";
  EXPECT_EQ(Single::instance, first);
  EXPECT_EQ(scenes().active()->Find("Single"), nullptr);
  EXPECT_NE(scenes().persistent().Find("Single"), nullptr);
  first->gameObject().scene().Destroy(&first->gameObject());
  run.Step();
  EXPECT_EQ(Single::instance, nullptr);
}

}  // namespace
}  // namespace engine

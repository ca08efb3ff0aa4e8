/*
 * Steps a manually driven app frame by frame and checks when a routine resumes, when it ends and
 * when its coroutine frame is freed. Small routines write frame numbers, step counts or log lines
 * through raw pointers into the test, which compares them with exact values. A routine started
 * before any Step records frame 0, and Step(n) moves the count on by n. What a routine points to
 * has to stay alive until the routine is freed or no longer touches it.
 */
#include "engine/routine/RoutineScheduler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualApp.h"
#include "engine/core/Scene.h"
#include "engine/routine/FreedFlag.h"
#include "engine/routine/Routine.h"
#include "support/CaseName.h"

namespace engine {
namespace {

using Frames = std::vector<std::uint64_t>;
using Log = std::vector<std::string>;
using test::FreedFlag;

class Owner : public ComponentT<Owner> {};

// Puts the current frame number behind the text, so that one log entry such as "child ends@2"
// checks both the order and the frame of an event.
std::string At(const std::string& what) { return what + "@" + std::to_string(Time::frameCount()); }

// The frame number of every step, forever.
Routine EveryFrame(Frames* frames) {
  for (;;) {
    frames->push_back(Time::frameCount());
    co_await NextFrame();
  }
}

// Leaves 0 in place until the wait is over. Tests read 0 as "not resumed yet", which works because
// the waits here resume in frame 1 at the earliest.
template <class Wait>
Routine AfterWait(Wait wait, std::uint64_t* resumedOn) {
  co_await wait;
  *resumedOn = Time::frameCount();
}

// What a Guarded routine left behind: its steps, and whether its frame was freed.
struct Probe {
  int steps = 0;
  bool freed = false;
};

Routine Guarded(Probe* probe) {
  // Lives in the coroutine frame, so its destructor reports the freeing even when the routine is
  // dropped while suspended at the co_await below.
  FreedFlag guard{&probe->freed};
  for (;;) {
    // Counted before the wait: the first step falls inside StartRoutine, so n frames later the
    // count is n + 1.
    ++probe->steps;
    co_await NextFrame();
  }
}

// Bound to `target`, then counts its steps forever; an awaited child does the binding when `viaChild`.
Routine BindChild(GameObject* target) { co_await BindTo(target->lifetime()); }
Routine BoundTo(GameObject* target, bool viaChild, Probe* probe) {
  FreedFlag guard{&probe->freed};
  // BindChild ends as soon as it has bound, so in that case the binding has to hold for the parent
  // after the child is gone.
  if (viaChild) co_await BindChild(target);
  else co_await BindTo(target->lifetime());
  for (;;) {
    ++probe->steps;
    co_await WaitSeconds(0.05f);
  }
}

class Routines : public ::testing::Test {
 protected:
  Routines() {
    run.Load("Routines", [this](Scene& s) {
      owner = s.CreateObject("Owner")->AddComponent<Owner>();
      other = s.CreateObject("Other")->AddComponent<Owner>();
    });
  }
  RoutineScheduler& scheduler() { return run.app().scheduler(); }

  // Members go in reverse order of declaration, and a test's locals go before them. A guarded
  // routine still running when a test ends therefore needs its flag here, not in a local, because
  // the guard writes to it during teardown.
  Probe probe, probe2, probe3;  // outlive the app, whose teardown frees the routines still running
  test::ManualApp run;
  Owner* owner = nullptr;
  Owner* other = nullptr;
};

// A routine bound to an object it does not own ends, unresumed and freed, in the first routine
// step after the object is destroyed, whoever destroyed it; its owner lives on.
TEST_F(Routines, ABoundRoutineEndsWhenItsObjectIsDestroyed) {
  for (bool viaChild : {false, true}) {
    SCOPED_TRACE(viaChild ? "bound by an awaited child" : "bound by itself");
    Probe seen;
    GameObject* target = owner->gameObject().scene().CreateObject("Target");
    const RoutineHandle h = owner->StartRoutine(BoundTo(target, viaChild, &seen));
    run.Step(6);  // 0.05 s waits at 1/60 s: steps on frames 0, 3, 6
    EXPECT_EQ(seen.steps, 3);
    owner->gameObject().scene().Destroy(target);
    EXPECT_FALSE(seen.freed) << "ended in the routine step, not inside Destroy";
    run.Step(1);
    EXPECT_FALSE(scheduler().IsRunning(h));
    EXPECT_TRUE(seen.freed);
    // Long enough for two more 0.05 s waits, so a routine still alive would bring the count to 5.
    run.Step(6);
    EXPECT_EQ(seen.steps, 3);
  }
}

// The flag a routine is bound by: set for the whole tree from the moment it is destroyed, and
// for an object freed with its scene without having been destroyed.
TEST_F(Routines, AnObjectsLifetimeIsSetWhenDestroyedOrFreed) {
  GameObject* parent = owner->gameObject().scene().CreateObject("Parent");
  GameObject* child = owner->gameObject().scene().CreateObject("Child", parent);
  const LifeFlag parentLife = parent->lifetime();
  const LifeFlag childLife = child->lifetime();
  EXPECT_EQ(parent->lifetime(), parentLife) << "one flag an object";
  EXPECT_FALSE(*parentLife);
  owner->gameObject().scene().Destroy(parent);
  EXPECT_TRUE(*parentLife);
  EXPECT_TRUE(*childLife);

  const LifeFlag ownerLife = owner->gameObject().lifetime();
  // Frees the old scene with the owner in it, though nobody called Destroy on it. `owner` dangles
  // from here on, so the check goes through the flag.
  run.Load("Next", [](Scene&) {});
  EXPECT_TRUE(*ownerLife);
}

TEST_F(Routines, FirstStepRunsInsideStart) {
  Frames frames;
  const RoutineHandle h = owner->StartRoutine(EveryFrame(&frames));
  EXPECT_EQ(frames, Frames{0});
  EXPECT_TRUE(scheduler().IsRunning(h));
  run.Step(3);
  EXPECT_EQ(frames, (Frames{0, 1, 2, 3})) << "one step a frame";
}

Routine Finishes(int* steps) {
  ++*steps;
  co_return;
}

TEST_F(Routines, RoutineWithoutWaitEndsInsideStart) {
  int steps = 0;
  const RoutineHandle h = owner->StartRoutine(Finishes(&steps));
  EXPECT_EQ(steps, 1);
  EXPECT_FALSE(scheduler().IsRunning(h));
  EXPECT_EQ(scheduler().liveCount(), 0u);
}

struct WaitCase {
  const char* name;
  float dt;
  float seconds;
  int framesBefore;        // frames run before the routine starts
  std::uint64_t resumeOn;  // the frame it resumes in
  friend std::ostream& operator<<(std::ostream& os, const WaitCase& c) { return os << c.name; }
};

class WaitSecondsTiming : public Routines, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitSecondsTiming, ResumesInTheFirstFrameWhenTheTimeHasPassed) {
  const WaitCase& c = GetParam();
  run.Step(c.framesBefore, c.dt);
  std::uint64_t resumedOn = 0;
  owner->StartRoutine(AfterWait(WaitSeconds(c.seconds), &resumedOn));
  // Steps up to the frame before the expected one, checking after each that nothing has happened.
  // For resumeOn 3 that is frames 1 and 2; for resumeOn 1 the loop is skipped.
  while (Time::frameCount() + 1 < c.resumeOn) {
    run.Step(1, c.dt);
    ASSERT_EQ(resumedOn, 0u) << "resumed early, in frame " << Time::frameCount();
  }
  run.Step(1, c.dt);
  EXPECT_EQ(resumedOn, c.resumeOn);
}

// "small steps" wants frame 70 although the float product is slightly low, so the wait has to
// allow for rounding; a strict comparison would resume in frame 71. Begun in frame 13, the same
// wait ends in 13 + 70 = 83.
INSTANTIATE_TEST_SUITE_P(
    Cases, WaitSecondsTiming,
    ::testing::Values(WaitCase{"first reading past", 0.25f, 0.7f, 0, 3},  // 0.75 s is the first reading past 0.7 s
                      WaitCase{"begun later", 0.25f, 0.7f, 2, 5},         // the same, begun in frame 2
                      WaitCase{"exactly on a frame", 0.25f, 0.75f, 0, 3},
                      WaitCase{"small steps", 0.01f, 0.7f, 0, 70},  // 70 x 0.01f falls a hair short of 0.7f
                      WaitCase{"small steps begun later", 0.01f, 0.7f, 13, 83},
                      WaitCase{"short wait", 0.5f, 0.1f, 0, 1},  // a short wait still takes a frame
                      WaitCase{"zero wait", 0.1f, 0.0f, 4, 5}),  // so does a zero wait
    test::ByName);

Routine NextFrameTwiceInOneStep(Frames* frames) {
  frames->push_back(Time::frameCount());
  co_await NextFrame();
  frames->push_back(Time::frameCount());
  co_await NextFrame();
  frames->push_back(Time::frameCount());
}

class StartsInUpdate : public ComponentT<StartsInUpdate> {
 public:
  explicit StartsInUpdate(Frames* frames) : frames_(frames) {}
  void Update() override {
    // Without this check each frame's Update would start one more routine and mix its frame
    // numbers into the list.
    if (started_) return;
    started_ = true;
    StartRoutine(NextFrameTwiceInOneStep(frames_));
  }

 private:
  Frames* frames_;
  bool started_ = false;
};

TEST_F(Routines, NextFrameNeverResumesInTheSameFrame) {
  Frames frames;
  owner->gameObject().AddComponent<StartsInUpdate>(&frames);
  run.Step(2);  // starts in the Update of frame 1; the routine phase of frame 1 must pass it by
  // A routine phase that picked up the new routine at once would have given 1, 1, 2.
  EXPECT_EQ(frames, (Frames{1, 2}));
  run.Step();
  EXPECT_EQ(frames, (Frames{1, 2, 3}));
}

TEST_F(Routines, TimeScaleZeroFreezesOnlyScaledWaits) {
  std::uint64_t scaled = 0, unscaled = 0, real = 0;
  Time::SetTimeScale(0);
  owner->StartRoutine(AfterWait(WaitSeconds(0.5f), &scaled));
  owner->StartRoutine(AfterWait(WaitUnscaledSeconds(0.5f), &unscaled));
  owner->StartRoutine(AfterWait(WaitRealSeconds(0.5f), &real));
  // Each frame brings 0.1 s, so 0.5 s is up in frame 5 for the unscaled and the real wait, while
  // scaled time stands still.
  run.Step(10, 0.1f);
  EXPECT_EQ(scaled, 0u);
  EXPECT_EQ(unscaled, 5u);
  EXPECT_EQ(real, 5u);
  // The scaled wait has its full 0.5 s still to go, which is five frames from frame 10.
  Time::SetTimeScale(1);
  run.Step(5, 0.1f);
  EXPECT_EQ(scaled, 15u);
}

TEST_F(Routines, ScaledWaitFollowsTheTimeScale) {
  std::uint64_t resumedOn = 0;
  Time::SetTimeScale(2);
  owner->StartRoutine(AfterWait(WaitSeconds(1.0f), &resumedOn));
  // 0.125 s at twice the speed is 0.25 s of scaled time a frame, so 1 s is reached in frame 4.
  run.Step(4, 0.125f);
  EXPECT_EQ(resumedOn, 4u);
}

TEST_F(Routines, StopRoutineEndsItForGoodAndFreesItsFrame) {
  const RoutineHandle h = owner->StartRoutine(Guarded(&probe));
  run.Step();
  owner->StopRoutine(h);
  // Freed inside StopRoutine itself, before another frame runs, since the routine was suspended.
  EXPECT_TRUE(probe.freed);
  EXPECT_FALSE(scheduler().IsRunning(h));
  run.Step(3);
  EXPECT_EQ(probe.steps, 2);
  owner->StopRoutine(h);  // a stale handle is harmless
}

TEST_F(Routines, StopAllRoutinesStopsOnlyTheComponentsOwn) {
  owner->StartRoutine(Guarded(&probe));
  owner->StartRoutine(Guarded(&probe2));
  other->StartRoutine(Guarded(&probe3));
  owner->StopAllRoutines();
  EXPECT_TRUE(probe.freed);
  EXPECT_TRUE(probe2.freed);
  EXPECT_FALSE(probe3.freed);
  run.Step(2);
  EXPECT_EQ(probe.steps, 1);
  EXPECT_EQ(probe2.steps, 1);
  EXPECT_EQ(probe3.steps, 3);
}

TEST_F(Routines, StaleHandleNeverStopsTheRoutineThatReusedItsSlot) {
  int steps = 0;
  const RoutineHandle done = owner->StartRoutine(Finishes(&steps));
  run.Step();  // the finished routine's slot is free again
  const RoutineHandle live = owner->StartRoutine(Guarded(&probe));
  // The old handle must not match the newer routine even when both name the same slot; a handle
  // compared by slot alone would stop `live` here.
  owner->StopRoutine(done);
  EXPECT_TRUE(scheduler().IsRunning(live));
  EXPECT_FALSE(probe.freed);
}

TEST_F(Routines, DeactivatingTheObjectStopsThemForGood) {
  owner->StartRoutine(Guarded(&probe));
  owner->gameObject().SetActive(false);
  EXPECT_TRUE(probe.freed);
  // Switching back on does not restart anything: the count stays at the one step made inside
  // StartRoutine.
  owner->gameObject().SetActive(true);
  run.Step(2);
  EXPECT_EQ(probe.steps, 1);
}

TEST_F(Routines, DeactivatingAParentStopsThem) {
  // The owner's own active flag is left alone; it becomes inactive through its parent.
  owner->gameObject().SetParent(&other->gameObject());
  owner->StartRoutine(Guarded(&probe));
  other->gameObject().SetActive(false);
  EXPECT_TRUE(probe.freed);
}

TEST_F(Routines, DisablingOnlyTheComponentKeepsThemRunning) {
  owner->StartRoutine(Guarded(&probe));
  owner->SetEnabled(false);
  run.Step(2);
  EXPECT_EQ(probe.steps, 3);
  EXPECT_FALSE(probe.freed);
}

TEST_F(Routines, DestroyingTheObjectStopsThem) {
  owner->StartRoutine(Guarded(&probe));
  owner->gameObject().scene().Destroy(&owner->gameObject());
  run.Step(2);
  EXPECT_TRUE(probe.freed);
  EXPECT_EQ(probe.steps, 1);
  EXPECT_EQ(scheduler().liveCount(), 0u);
}

TEST_F(Routines, RoutineOnADestroyedObjectNeverStarts) {
  // Destroy does not free the object on the spot, so `owner` can still be called below.
  owner->gameObject().scene().Destroy(&owner->gameObject());
  const RoutineHandle h = owner->StartRoutine(Guarded(&probe));
  EXPECT_FALSE(scheduler().IsRunning(h));
  EXPECT_EQ(probe.steps, 0);
  EXPECT_EQ(scheduler().liveCount(), 0u);
}

TEST_F(Routines, RoutineOnAnInactiveObjectNeverStartsAndIsLogged) {
  std::vector<std::string> lines;
  engine::Log::SetListener([&](std::string_view line) { lines.emplace_back(line); });
  owner->gameObject().SetActive(false);
  const RoutineHandle h = owner->StartRoutine(Guarded(&probe));
  // Removed before the assertions: the listener refers to `lines`, and an ASSERT that fails
  // returns from the test at once.
  engine::Log::SetListener({});
  EXPECT_FALSE(scheduler().IsRunning(h));
  EXPECT_EQ(probe.steps, 0);
  EXPECT_EQ(scheduler().liveCount(), 0u);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("is inactive"), std::string::npos) << lines[0];
}

Routine Child(Log* log, bool* freed, int waits) {
  FreedFlag guard{freed};
  log->push_back(At("child begins"));
  for (int i = 0; i < waits; ++i) co_await NextFrame();
  log->push_back(At("child ends"));
}

Routine Parent(Log* log, bool* childFreed, int childWaits) {
  log->push_back(At("parent begins"));
  co_await Child(log, childFreed, childWaits);
  log->push_back(At("parent goes on"));
  co_await NextFrame();
  log->push_back(At("parent ends"));
}

TEST_F(Routines, AwaitedChildRunsAtOnceAndTheParentGoesOnWhenItEnds) {
  Log log;
  bool childFreed = false;
  owner->StartRoutine(Parent(&log, &childFreed, 2));
  EXPECT_EQ(log, (Log{"parent begins@0", "child begins@0"}));
  run.Step(3);
  // The child's two waits end in frames 1 and 2. The parent goes on in the frame the child ends
  // in, then its own wait takes it to frame 3.
  EXPECT_EQ(log, (Log{"parent begins@0", "child begins@0", "child ends@2", "parent goes on@2", "parent ends@3"}));
  EXPECT_TRUE(childFreed);
}

TEST_F(Routines, ChildThatNeverWaitsKeepsTheParentInItsStep) {
  Log log;
  bool childFreed = false;
  owner->StartRoutine(Parent(&log, &childFreed, 0));
  EXPECT_EQ(log, (Log{"parent begins@0", "child begins@0", "child ends@0", "parent goes on@0"}));
  EXPECT_TRUE(childFreed);
}

Routine Nest(Log* log, int depth) {
  // Recurses before waiting, so all levels are opened in the first step and the deepest is the
  // first to suspend.
  if (depth > 0) co_await Nest(log, depth - 1);
  co_await NextFrame();
  log->push_back(At("level " + std::to_string(depth)));
}

TEST_F(Routines, NestedChildrenUnwindOneLevelAFrame) {
  Log log;
  owner->StartRoutine(Nest(&log, 2));
  run.Step(3);
  // A level begins its own wait in the frame its child ends in, so it logs one frame after that
  // child.
  EXPECT_EQ(log, (Log{"level 0@1", "level 1@2", "level 2@3"}));
}

TEST_F(Routines, StoppingTheParentFreesTheChild) {
  Log log;
  bool childFreed = false;
  const RoutineHandle h = owner->StartRoutine(Parent(&log, &childFreed, 5));
  run.Step();
  owner->StopRoutine(h);
  EXPECT_TRUE(childFreed);
  // Runs to frame 7, past frame 6 where an unstopped parent would have ended.
  run.Step(6);
  EXPECT_EQ(log, (Log{"parent begins@0", "child begins@0"}));
}

// Takes a pointer to the handle because the handle exists only once StartRoutine has returned; the
// wait on top makes sure it is filled in before it is read.
Routine StopsItself(Owner* self, const RoutineHandle* own, Log* log, bool* freed) {
  FreedFlag guard{freed};
  co_await NextFrame();
  // The coroutine frame cannot be freed here, as its own code is still running from it, so the
  // stop takes effect at the next co_await.
  self->StopRoutine(*own);
  log->push_back(At("runs on to its next wait"));
  co_await NextFrame();
  log->push_back("resumed after stopping");
}

TEST_F(Routines, RoutineStoppingItselfEndsAtItsNextWait) {
  Log log;
  bool freed = false;
  RoutineHandle own;
  own = owner->StartRoutine(StopsItself(owner, &own, &log, &freed));
  run.Step(3);
  EXPECT_EQ(log, Log{"runs on to its next wait@1"});
  EXPECT_TRUE(freed);
  EXPECT_EQ(scheduler().liveCount(), 0u);
}

Routine DeactivatesItsObject(Owner* self, Log* log, bool* freed) {
  FreedFlag guard{freed};
  co_await NextFrame();
  self->gameObject().SetActive(false);
  log->push_back(At("runs on to its next wait"));
  co_await NextFrame();
  log->push_back("resumed after stopping");
}

TEST_F(Routines, RoutineDeactivatingItsObjectEndsAtItsNextWait) {
  Log log;
  bool freed = false;
  owner->StartRoutine(DeactivatesItsObject(owner, &log, &freed));
  run.Step();
  // Active again before the next frame, yet the routine stays ended, as the log shows.
  owner->gameObject().SetActive(true);
  run.Step(3);
  EXPECT_EQ(log, Log{"runs on to its next wait@1"});
  EXPECT_TRUE(freed);
}

// Takes the tag by value so that the coroutine frame keeps its own copy; a reference to the
// temporary from std::to_string would dangle after the first wait.
Routine Tagged(Log* log, std::string tag, int steps) {
  for (int i = 0; i < steps; ++i) {
    log->push_back(At(tag));
    co_await NextFrame();
  }
}

Routine StartsAnother(Owner* self, Log* log) {
  co_await NextFrame();
  log->push_back(At("outer"));
  self->StartRoutine(Tagged(log, "inner", 3));
  log->push_back(At("outer after start"));
  co_await NextFrame();
  log->push_back(At("outer"));
}

TEST_F(Routines, RoutineStartedInsideAnotherRunsItsFirstStepAtOnce) {
  Log log;
  owner->StartRoutine(StartsAnother(owner, &log));
  run.Step(3);
  // `inner` logs once in frame 1, so the step it made on starting is not followed by another in
  // the same routine phase.
  EXPECT_EQ(log, (Log{"outer@1", "inner@1", "outer after start@1", "outer@2", "inner@2", "inner@3"}));
}

TEST_F(Routines, RoutinesStepInStartOrderAcrossReusedSlots) {
  Log log;
  std::vector<RoutineHandle> handles;
  for (int i = 0; i < 6; ++i) handles.push_back(owner->StartRoutine(Tagged(&log, std::to_string(i), 100)));
  for (int i = 0; i < 6; i += 2) owner->StopRoutine(handles[static_cast<std::size_t>(i)]);
  run.Step();  // frees the stopped routines' slots
  for (int i = 6; i < 9; ++i) owner->StartRoutine(Tagged(&log, std::to_string(i), 100));
  log.clear();
  run.Step();
  // Stopping 0, 2 and 4 leaves gaps that 6, 7 and 8 may fill. Stepping by slot could then run a
  // new routine before 1 or 3; the expected order follows the starts instead.
  EXPECT_EQ(log, (Log{"1@2", "3@2", "5@2", "6@2", "7@2", "8@2"}));
}

}  // namespace
}  // namespace engine

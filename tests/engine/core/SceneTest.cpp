/*
 * Checks templates and cloning: what a clone copies, how its pointers are redirected, and when it
 * wakes. The fixture builds one template tree and one outside object in a running scene, and the
 * tests clone the tree and inspect the copy or the shared log. Copied recorders keep the log and
 * tag of their source, so entries that start with "T." come from the template or a clone of it.
 */
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ManualApp.h"
#include "engine/core/Recorder.h"

namespace engine {
namespace {

using test::AddRecorded;
using test::HookLog;
using test::Recorder;

// Points at a component somewhere in its own tree (remapped on clone) and one outside it (kept).
class Link : public ComponentT<Link> {
 public:
  // Plain pointers that own nothing. A clone begins with the source's values, until OnCloned
  // replaces them.
  Recorder* inside = nullptr;
  Recorder* outside = nullptr;
  Transform* insideTransform = nullptr;
  // The map gives the clone's counterpart for something inside the copied tree and returns other
  // pointers unchanged, so it can be applied without knowing which case holds.
  void OnCloned(const CloneMap& map) override {
    inside = map(inside);
    outside = map(outside);
    insideTransform = map(insideTransform);
  }
};

class Instantiate : public ::testing::Test {
 protected:
  // A running scene with a template "T" { "Child" (inactive) { "Grandchild" } } and an outside object.
  Instantiate() {
    // The pointers below are set to null before this body runs, so what the builder stores in them
    // stays.
    scene = &run.Load("Clones", [this](Scene& s) {
      tmpl = s.CreateTemplate("T");
      tmpl->transform().SetLocalPosition({1, 2, 3});
      tmpl->AddComponent<Recorder>(&log, "T.root");
      Recorder* child = AddRecorded(s, log, "T.child", tmpl);
      child->gameObject().transform().SetLocalEulerAngles({0, 0, 45});
      child->gameObject().transform().SetLocalScale({2, 2, 1});
      child->gameObject().SetActive(false);
      grandchild = AddRecorded(s, log, "T.grandchild", &child->gameObject());
      // Disabled on an object that is itself active, so that a clone has to carry both flags
      // separately.
      grandchild->SetEnabled(false);
      outside = AddRecorded(s, log, "Outside");
      link = tmpl->AddComponent<Link>();
      link->inside = grandchild;
      link->outside = outside;
      link->insideTransform = &child->gameObject().transform();
    });
  }

  HookLog log;  // outlives the app, whose teardown still logs
  test::ManualApp run;
  Scene* scene = nullptr;
  GameObject* tmpl = nullptr;
  Recorder* grandchild = nullptr;
  Recorder* outside = nullptr;
  Link* link = nullptr;
};

// The template still gets no hooks after several frames: no entry may have "T." at position 0.
TEST_F(Instantiate, TemplateNeverWakesOrUpdates) {
  run.Step(3);
  for (const std::string& entry : log) EXPECT_EQ(entry.rfind("T.", 0), std::string::npos) << entry;
  EXPECT_FALSE(tmpl->activeInHierarchy());
  EXPECT_TRUE(tmpl->isTemplate());
  EXPECT_EQ(scene->Find("T"), nullptr) << "a template is not part of the scene's hierarchy";
}

TEST_F(Instantiate, CloneCopiesTheTreeAndItsSettings) {
  GameObject* clone = scene->Instantiate(*tmpl);
  EXPECT_FALSE(clone->isTemplate());
  EXPECT_TRUE(clone->activeInHierarchy());
  EXPECT_EQ(clone->transform().localPosition(), Vector3(1, 2, 3));
  // The sizes are asserted, not just expected, because the next lines index into the lists and
  // would read past an empty one.
  ASSERT_EQ(clone->children().size(), 1u);
  GameObject* child = clone->children()[0];
  EXPECT_EQ(child->name(), "T.child");
  EXPECT_FALSE(child->activeSelf());
  EXPECT_EQ(child->transform().localEulerAngles(), Vector3(0, 0, 45));
  EXPECT_EQ(child->transform().localScale(), Vector3(2, 2, 1));
  ASSERT_EQ(child->children().size(), 1u);
  GameObject* grand = child->children()[0];
  EXPECT_TRUE(grand->activeSelf());
  // Its own flag is on, but the inactive child above it holds it back.
  EXPECT_FALSE(grand->activeInHierarchy());
  ASSERT_NE(grand->GetComponent<Recorder>(), nullptr);
  EXPECT_FALSE(grand->GetComponent<Recorder>()->enabled());
  // The recorder and the link.
  EXPECT_EQ(clone->components().size(), 2u);
}

TEST_F(Instantiate, CloneRemapsPointersIntoItsOwnTree) {
  GameObject* clone = scene->Instantiate(*tmpl);
  Link* copy = clone->GetComponent<Link>();
  ASSERT_NE(copy, nullptr);
  GameObject* child = clone->children()[0];
  EXPECT_EQ(copy->inside, child->children()[0]->GetComponent<Recorder>());
  EXPECT_NE(copy->inside, grandchild);
  EXPECT_EQ(copy->insideTransform, &child->transform());
  EXPECT_EQ(copy->outside, outside) << "a pointer out of the tree is kept";
  EXPECT_EQ(link->inside, grandchild) << "the original is untouched";
}

TEST_F(Instantiate, CloneInARunningSceneWakesAtOnceAndStartsNextFrame) {
  // Lets Outside start first, so that the clone's Start stands out in the next frame.
  run.Step();
  log.clear();
  GameObject* clone = scene->Instantiate(*tmpl);
  EXPECT_EQ(log, (HookLog{"T.root.Awake", "T.root.OnEnable"})) << "the inactive child stays asleep";
  log.clear();
  run.Step();
  EXPECT_EQ(log, (HookLog{"T.root.Start", "Outside.Update", "T.root.Update"}));
  log.clear();
  clone->children()[0]->SetActive(true);
  // The grandchild wakes but gets no OnEnable, since its recorder was copied as disabled.
  EXPECT_EQ(log, (HookLog{"T.child.Awake", "T.child.OnEnable", "T.grandchild.Awake"}));
}

// The source is also the new parent. If the copy were attached before the source's children were
// read, it would find itself among them.
TEST_F(Instantiate, CloneOfALiveObjectUnderItself) {
  GameObject* original = scene->Instantiate(*tmpl);
  GameObject* copy = scene->Instantiate(*original, original);
  EXPECT_EQ(copy->parent(), original);
  EXPECT_EQ(original->children().size(), 2u);
  EXPECT_EQ(copy->children().size(), 1u) << "the copy holds what the original held before, not itself";
}

// An ordinary object would wake under an active parent; a template must not, nor when it becomes a
// root again.
TEST_F(Instantiate, TemplateStaysInertWhereverItIsParented) {
  GameObject* holder = scene->CreateObject("Holder");
  tmpl->SetParent(holder);
  EXPECT_FALSE(tmpl->activeInHierarchy());
  tmpl->SetParent(nullptr);
  EXPECT_FALSE(tmpl->activeInHierarchy());
  run.Step();
  for (const std::string& entry : log) EXPECT_EQ(entry.rfind("T.", 0), std::string::npos) << entry;
}

}  // namespace
}  // namespace engine

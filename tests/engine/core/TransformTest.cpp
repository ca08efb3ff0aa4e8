/*
 * Checks how local and world values are turned into each other through a chain of parents. The
 * scene is never begun or stepped, so each read must reflect the setters called just before it.
 * The fixture's parent scales, turns and moves at once, which makes a wrong order of these steps
 * show up in the numbers.
 */
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/VectorNear.h"

namespace engine {
namespace {

using test::VectorNear;

// A parent moved to (10, 5), scaled by 2 and turned 90 degrees about z, with one child.
class TransformUnderParent : public ::testing::Test {
 protected:
  TransformUnderParent() {
    parent->transform().SetLocalPosition({10, 5, 0});
    parent->transform().SetLocalScale({2, 2, 1});
    parent->transform().SetLocalEulerAngles({0, 0, 90});
  }
  // Must be declared before the objects, whose initialisers use it; likewise `parent` before
  // `child`.
  Scene scene{"Transforms"};
  GameObject* parent = scene.CreateObject("Parent");
  GameObject* child = scene.CreateObject("Child", parent);
};

// (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2, 0) and moved to (10, 7, 0).
TEST_F(TransformUnderParent, WorldPositionGoesThroughTheParent) {
  child->transform().SetLocalPosition({1, 0, 0});
  EXPECT_TRUE(VectorNear(child->transform().position(), {10, 7, 0}));
  child->transform().SetLocalPosition({0, 1, 0});
  EXPECT_TRUE(VectorNear(child->transform().position(), {8, 5, 0}));
}

// The way back: (3, -2) less (10, 5) is (-7, -7), turned back it is (-7, 7), halved (-3.5, 3.5).
TEST_F(TransformUnderParent, SetPositionRoundTrips) {
  child->transform().SetPosition({3, -2, 0});
  EXPECT_TRUE(VectorNear(child->transform().position(), {3, -2, 0}));
  EXPECT_TRUE(VectorNear(child->transform().localPosition(), {-3.5f, 3.5f, 0}));
}

TEST_F(TransformUnderParent, WorldValuesComposeDownTheChain) {
  GameObject* grand = scene.CreateObject("Grand", child);
  child->transform().SetLocalPosition({1, 0, 0});
  child->transform().SetLocalEulerAngles({0, 0, 90});
  grand->transform().SetLocalPosition({1, 0, 0});
  // The child's turn and offset give (1, 1, 0) within the parent, which becomes (2, 2, 0), then
  // (-2, 2, 0), then (8, 7, 0).
  EXPECT_TRUE(VectorNear(grand->transform().position(), {8, 7, 0}));
  EXPECT_TRUE(VectorNear(grand->transform().eulerAngles(), {0, 0, 180}));
  EXPECT_TRUE(VectorNear(grand->transform().lossyScale(), {2, 2, 1}));
  EXPECT_TRUE(VectorNear(grand->transform().InverseTransformPoint(grand->transform().TransformPoint({0.5f, 1, 0})),
                         {0.5f, 1, 0}));
}

TEST_F(TransformUnderParent, ReparentingKeepsLocalOrWorldPosition) {
  GameObject* loose = scene.CreateObject("Loose");
  loose->transform().SetLocalPosition({1, 0, 0});
  loose->SetParent(parent);
  EXPECT_TRUE(VectorNear(loose->transform().position(), {10, 7, 0})) << "local values kept by default";
  // With true the world position is kept and the local one recomputed, here to (10, 7, 0) as a
  // root.
  loose->SetParent(nullptr, true);
  EXPECT_TRUE(VectorNear(loose->transform().position(), {10, 7, 0}));
  loose->SetParent(parent, true);
  EXPECT_TRUE(VectorNear(loose->transform().position(), {10, 7, 0}));
  EXPECT_TRUE(VectorNear(loose->transform().localPosition(), {1, 0, 0}));
}

}  // namespace
}  // namespace engine

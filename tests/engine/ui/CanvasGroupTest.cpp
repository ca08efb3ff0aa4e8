/*
 * Checks how canvas groups on nested objects combine into what one object shows and accepts. The
 * fixture builds a chain with a group on its two upper objects, and the tests change those groups,
 * then ask the static queries about an object in the chain. A query takes in the object's own
 * group and those above it, so the label, which has none, shows what it inherits. The changes are
 * read back at once, with no frame stepped in between.
 */
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/ui/UiFixture.h"
#include "support/CaseName.h"

namespace engine::ui {
namespace {

class CanvasGroupTest : public test::UiFixture {
 protected:
  // Canvas > Panel (group) > Box (group) > Label
  void SetUp() override {
    // Start runs the lambda to fill the scene. The pointers kept here are borrowed from that scene
    // and are set anew for each test.
    Start(540, 960, [&](Scene& s) {
      Canvas* canvas = MakeCanvas(s);
      panel = &MakeElement(s, &canvas->gameObject(), "Panel", {0, 0}, {400, 400})->gameObject();
      box = &MakeElement(s, panel, "Box", {0, 0}, {200, 200})->gameObject();
      label = &MakeElement(s, box, "Label", {0, 0}, {100, 40})->gameObject();
      panelGroup = panel->AddComponent<CanvasGroup>();
      boxGroup = box->AddComponent<CanvasGroup>();
    });
  }
  GameObject* panel = nullptr;
  GameObject* box = nullptr;
  GameObject* label = nullptr;
  CanvasGroup* panelGroup = nullptr;
  CanvasGroup* boxGroup = nullptr;
};

// 0.5 on the panel times 0.4 on the box gives 0.2 for the label. The box gets 0.2 too, since its
// own group counts for it, while the panel is untouched by the group below it.
TEST_F(CanvasGroupTest, NestedAlphasMultiply) {
  panelGroup->SetAlpha(0.5f);
  boxGroup->SetAlpha(0.4f);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*label), 0.2f);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*box), 0.2f);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*panel), 0.5f);
  // A disabled group counts for nothing.
  boxGroup->SetEnabled(false);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*label), 0.5f);
}

// One group that says no is enough, and the two flags are told apart: here each is switched off by
// a different group.
TEST_F(CanvasGroupTest, FlagsHoldOnlyWhenEveryGroupAbove) {
  boxGroup->SetInteractable(false);
  panelGroup->SetBlocksRaycasts(false);
  const GroupState s = CanvasGroup::StateOf(*label);
  EXPECT_FALSE(s.interactable);
  EXPECT_FALSE(s.blocksRaycasts);
  // The refusal sits on the box, below the panel, and doesn't travel upwards.
  EXPECT_TRUE(CanvasGroup::StateOf(*panel).interactable);
}

TEST_F(CanvasGroupTest, AlphaIsClampedToZeroOne) {
  panelGroup->SetAlpha(1.5f);
  EXPECT_FLOAT_EQ(panelGroup->alpha(), 1);
  panelGroup->SetAlpha(-1);
  EXPECT_FLOAT_EQ(panelGroup->alpha(), 0);
}

struct ShownCase {
  const char* name;
  bool panelActive, labelActive;
  float panelAlpha, boxAlpha;
  bool boxGroupEnabled;
  bool shown;
  // Lets the test framework print a failing case by its name.
  friend std::ostream& operator<<(std::ostream& os, const ShownCase& c) { return os << c.name; }
};

// Takes the object chain from the fixture and the case from the parameter interface.
class CanvasGroupIsShown : public CanvasGroupTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(CanvasGroupIsShown, NeedsActiveParentsAndSomeAlpha) {
  const ShownCase& c = GetParam();
  panel->SetActive(c.panelActive);
  label->SetActive(c.labelActive);
  panelGroup->SetAlpha(c.panelAlpha);
  boxGroup->SetAlpha(c.boxAlpha);
  boxGroup->SetEnabled(c.boxGroupEnabled);
  EXPECT_EQ(CanvasGroup::IsShown(*label), c.shown) << c.name;
}

// Any alpha above zero counts as shown: 0.01 times 0.5 leaves 0.005. In the last case the box's
// alpha is 0 but its group is disabled, so only the panel's 1 counts.
INSTANTIATE_TEST_SUITE_P(Cases, CanvasGroupIsShown,
                         ::testing::Values(ShownCase{"everything up", true, true, 1, 1, true, true},
                                           ShownCase{"faint but there", true, true, 0.01f, 0.5f, true, true},
                                           ShownCase{"panel hidden", false, true, 1, 1, true, false},
                                           ShownCase{"itself hidden", true, false, 1, 1, true, false},
                                           ShownCase{"panel faded out", true, true, 0, 1, true, false},
                                           ShownCase{"box faded out", true, true, 1, 0, true, false},
                                           ShownCase{"faded group disabled", true, true, 1, 0, false, true}),
                         test::ByName);

}  // namespace
}  // namespace engine::ui

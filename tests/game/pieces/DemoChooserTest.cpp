// The demo's choice of move: which slot it plays (first fit and greedy) and where it aims.
#include "game/pieces/DemoChooser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/GameFixture.h"
#include "game/board/Grid.h"
#include "game/pieces/NextViewer.h"
#include "game/pieces/NextViewerControl.h"
#include "support/CaseName.h"

namespace octile {
namespace {

using Policy = DemoChooser::Policy;
using State = NextViewer::State;

struct SlotSetUp {
  std::optional<Types> type;  // none: the slot is empty
  // Defaults to a playable piece, so naming just a type is enough.
  State state = State::Show;
};

struct ChoiceCase {
  std::string name;
  Policy policy;
  std::vector<std::pair<int, int>> free;  // the board is full but these; empty: an empty board
  std::array<SlotSetUp, 3> slots;
  std::optional<int> slot;  // the slot played; none: the demo waits
  // Row first, then column, as in `free`: the holes {3, 6} and {3, 7} give the target {3, 6}.
  Vec2 target;
};

class DemoChooserTest : public GameFixture, public ::testing::WithParamInterface<ChoiceCase> {
 protected:
  void SetUp() override { BuildGame(); }
};

TEST_P(DemoChooserTest, ChoosesTheSlotAndTheTarget) {
  const ChoiceCase& c = GetParam();
  // An empty list has to skip the fill, because it stands for an empty board and not for one
  // without holes.
  if (!c.free.empty()) FillBoardExcept(c.free);
  for (int k = 0; k < 3; ++k) {
    const SlotSetUp& s = c.slots[static_cast<std::size_t>(k)];
    // An empty slot stays as BuildGame left it; its `state` is not applied.
    if (!s.type) continue;
    ShowPiece(k, *s.type);
    // Comes after ShowPiece so that the case's state is the one that counts.
    slots[k]->state = s.state;
  }
  const std::optional<DemoChooser::Move> move = DemoChooser::Choose(c.policy, *grid, rack->listView);
  ASSERT_EQ(move.has_value(), c.slot.has_value());
  // Past the assertion both sides agree, so from here c.slot holds a value too.
  if (!move) return;
  EXPECT_EQ(move->slot, *c.slot);
  EXPECT_EQ(move->target, c.target) << move->target.Print();
}

const SlotSetUp kEmpty{std::nullopt, State::Null};
const SlotSetUp kDot{Types::O0};
const SlotSetUp kSquare{Types::O1};  // 2 x 2
const SlotSetUp kDomino{Types::I0};  // two cells side by side
// Dimmed pieces may well fit the board; the cases using them show that the state alone rules them
// out.
const SlotSetUp kDimmedDot{Types::O0, State::Hide};
const SlotSetUp kDimmedDomino{Types::I0, State::Hide};
// Free: (0,2), (0,5), (0,6) on row 0, and row 3 all but (3,6), (3,7).
const std::vector<std::pair<int, int>> kRows{{0, 2}, {0, 5}, {0, 6}, {3, 6}, {3, 7}};

// On kRows the domino at {3, 6} completes row 3 and column 7, while at {0, 5} it completes only
// column 5. A dot completes one column at best, for instance column 2 from {0, 2}, so three dots
// tie and the first hole wins. In the untested case the square fits nowhere, yet slot 2 is still
// returned with target {0, 0}: FirstFit checks the fit of slots 0 and 1 only.
INSTANTIATE_TEST_SUITE_P(
    Cases, DemoChooserTest,
    ::testing::Values(
        ChoiceCase{"all three fit: slot 0 at the first cell", Policy::FirstFit, {}, {kDot, kDot, kDot}, 0, {0, 0}},
        ChoiceCase{"slot 0 dimmed: slot 1", Policy::FirstFit, {}, {kDimmedDot, kDot, kDot}, 1, {0, 0}},
        ChoiceCase{
            "slot 0 shown but fitting nowhere: slot 1", Policy::FirstFit, {{4, 4}}, {kSquare, kDot, kDot}, 1, {4, 4}},
        ChoiceCase{"slots 0 and 1 used: slot 2", Policy::FirstFit, {}, {kEmpty, kEmpty, kSquare}, 2, {0, 0}},
        ChoiceCase{"slot 2 is played untested", Policy::FirstFit, {{4, 4}}, {kEmpty, kSquare, kSquare}, 2, {0, 0}},
        ChoiceCase{"no piece in the rack: wait", Policy::FirstFit, {}, {kEmpty, kEmpty, kEmpty}, std::nullopt, {}},
        ChoiceCase{"slot 2 empty after two misfits: wait",
                   Policy::FirstFit,
                   {{4, 4}},
                   {kSquare, kSquare, kEmpty},
                   std::nullopt,
                   {}},
        ChoiceCase{
            "first fit bottom row first, left to right", Policy::FirstFit, kRows, {kDomino, kDot, kDot}, 0, {0, 5}},
        ChoiceCase{"greedy takes the move that clears a line", Policy::Greedy, kRows, {kDot, kDomino, kDot}, 1, {3, 6}},
        ChoiceCase{"greedy ties go to the first found", Policy::Greedy, kRows, {kDot, kDot, kDot}, 0, {0, 2}},
        ChoiceCase{"greedy never plays a dimmed piece", Policy::Greedy, kRows, {kDot, kDimmedDomino, kDot}, 0, {0, 2}},
        ChoiceCase{"greedy with no piece: wait", Policy::Greedy, {}, {kEmpty, kEmpty, kEmpty}, std::nullopt, {}}),
    test::ByName);

TEST(DemoChooserPolicy, NamesReadBack) {
  for (const Policy p : {Policy::FirstFit, Policy::Greedy})
    EXPECT_EQ(DemoChooser::PolicyFromName(DemoChooser::Name(p)), p);
  // Pins the spelling itself, which the round trip above would not notice changing.
  EXPECT_EQ(DemoChooser::PolicyFromName("first-fit"), Policy::FirstFit);
  // Names are matched by exact case, and an unknown one gives no policy rather than a default.
  EXPECT_EQ(DemoChooser::PolicyFromName("Greedy"), std::nullopt);
  EXPECT_EQ(DemoChooser::PolicyFromName(""), std::nullopt);
}

}  // namespace
}  // namespace octile

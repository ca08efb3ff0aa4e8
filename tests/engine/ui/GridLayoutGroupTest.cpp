#include "engine/ui/GridLayoutGroup.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

class GridLayoutGroupTest : public test::UiFixture {
 protected:
  // A 400 x 200 table at the canvas's bottom-left corner, five entries, three columns.
  void SetUp() override {
    Start(1080, 1920, [&](Scene& s) {
      RectTransform* table = MakeElement(s, &MakeCanvas(s)->gameObject(), "Table", {0, 0}, {400, 200}, {0, 0}, {0, 0});
      grid = table->gameObject().AddComponent<GridLayoutGroup>();
      grid->SetCellSize({100, 50});
      grid->SetSpacing({10, 5});
      grid->SetColumnCount(3);
      for (int i = 0; i < 5; ++i) entries.push_back(MakeElement(s, &table->gameObject(), "Entry", {0, 0}, {1, 1}));
    });
  }
  Vector2 CornerOf(int i) const {
    const Rect r = entries[i]->canvasRect();
    return {r.x, r.y + r.h};  // upper-left, canvas y up
  }
  GridLayoutGroup* grid = nullptr;
  std::vector<RectTransform*> entries;
};

TEST_F(GridLayoutGroupTest, FillsRowsFromTheUpperLeftSkippingHiddenEntries) {
  entries[1]->gameObject().SetActive(false);
  Step();  // grids lay out once a frame, and as they are hit-tested and drawn
  EXPECT_FLOAT_EQ(CornerOf(0).x, 0);
  EXPECT_FLOAT_EQ(CornerOf(0).y, 200);
  EXPECT_FLOAT_EQ(CornerOf(2).x, 110);
  EXPECT_FLOAT_EQ(CornerOf(3).x, 220);
  EXPECT_FLOAT_EQ(CornerOf(4).x, 0);
  EXPECT_FLOAT_EQ(CornerOf(4).y, 145);
  EXPECT_FLOAT_EQ(entries[4]->canvasRect().w, 100);
  EXPECT_FLOAT_EQ(entries[4]->canvasRect().h, 50);
}

TEST_F(GridLayoutGroupTest, AlignsTheBlockOfCells) {
  grid->SetChildAlignment(TextAnchor::MiddleCenter);
  Step();
  // Three columns take 320 of 400 units, two rows 105 of 200.
  EXPECT_FLOAT_EQ(CornerOf(0).x, 40);
  EXPECT_FLOAT_EQ(CornerOf(0).y, 152.5f);
  EXPECT_FLOAT_EQ(CornerOf(3).y, 97.5f);
}

}  // namespace
}  // namespace engine::ui

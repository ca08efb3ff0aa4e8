// The level table: built once from the entry template, then locked, opened and starred from
// "maxlevel" and "star" + level in the preference store.
#include "game/ui/SelectLevelScript.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/settings/Settings.h"
#include "game/ui/AddSelectItem.h"
#include "game/ui/ItemUnit.h"
#include "game/ui/StarLevelControl.h"
#include "support/TempFolder.h"

namespace octile {
namespace {

// Six entries, so levels 1 to 6; the expected looks below are written for exactly this size.
constexpr int kRow = 2, kCol = 3;

// A panel with a table of 2 x 3 entries, each a lock, an open look with its number, and three
// star slots holding their filled stars.
class SelectLevelTest : public ::testing::Test {
 protected:
  // The app is made here and not in Build, so that a test can fill the preference store before the
  // table first reads it.
  SelectLevelTest() {
    engine::AppConfig config;
    config.dataDir = dataDir.path();
    app = std::make_unique<engine::App>(config);
  }

  // Call this after the preferences are set. Preload has to come before ReSet, which applies the
  // store to the entries and hides the panel; the last call shows it again.
  void Build() {
    app->scenes().Register("Levels", [this](engine::Scene& s) {
      // The unit points at children of the template itself. Cloning has to turn these into the
      // clone's own children, or every entry would change the template's parts.
      engine::GameObject* entry = s.CreateTemplate("Entry");
      auto* unit = entry->AddComponent<ItemUnit>();
      unit->lockObj = s.CreateObject("Lock", entry);
      unit->openObj = s.CreateObject("Open", entry);
      unit->numberText = s.CreateObject("Number", unit->openObj)->AddComponent<engine::ui::Text>();
      std::array<StarLevelControl*, 3> stars{};
      for (auto& star : stars) {
        star = s.CreateObject("Slot", entry)->AddComponent<StarLevelControl>();
        star->starObj = s.CreateObject("Star", &star->gameObject());
      }
      unit->star1 = stars[0];
      unit->star2 = stars[1];
      unit->star3 = stars[2];

      panel = s.CreateObject("Panel");
      select = panel->AddComponent<SelectLevelScript>();
      auto* add = s.CreateObject("Table", panel)->AddComponent<AddSelectItem>();
      add->item = entry;
      add->row = kRow;
      add->col = kCol;
      select->addScript = add;
    });
    app->scenes().Load("Levels");
    select->Preload();
    select->ReSet();
    select->SetActive(true);
  }

  // What entry k shows: open, how many star slots, how many filled stars.
  struct Look {
    bool open;
    int slots;
    int filled;
  };
  Look LookOf(int k) const {
    const ItemUnit& unit = *select->listUnit.at(static_cast<std::size_t>(k));
    // Open means that the open look is shown and the lock is not; an entry showing both, or
    // neither, counts as closed.
    Look look{unit.openObj->activeSelf() && !unit.lockObj->activeSelf(), 0, 0};
    for (const StarLevelControl* star : {unit.star1, unit.star2, unit.star3}) {
      look.slots += star->gameObject().activeSelf();
      // A star counts only if its slot is shown too, since the star is a child of the slot and
      // goes unseen with it.
      look.filled += star->gameObject().activeSelf() && star->starObj->activeSelf();
    }
    return look;
  }
  // want[k] describes level k + 1, as the entries are indexed from 0 and the levels from 1.
  void ExpectLooks(const std::array<Look, kRow * kCol>& want) const {
    for (int k = 0; k < kRow * kCol; ++k) {
      const Look got = LookOf(k);
      EXPECT_EQ(got.open, want[k].open) << "level " << k + 1;
      EXPECT_EQ(got.slots, want[k].slots) << "level " << k + 1;
      EXPECT_EQ(got.filled, want[k].filled) << "level " << k + 1;
      // A locked entry must have its ItemUnit component disabled as well, not just look locked.
      EXPECT_EQ(select->listUnit[static_cast<std::size_t>(k)]->enabled(), want[k].open) << "level " << k + 1;
    }
  }

  ::test::TempFolder dataDir;
  std::unique_ptr<engine::App> app;
  engine::GameObject* panel = nullptr;
  SelectLevelScript* select = nullptr;
};

TEST_F(SelectLevelTest, TableHoldsEveryEntryInOrderUnderTheTable) {
  Build();
  ASSERT_EQ(select->listUnit.size(), static_cast<std::size_t>(kRow * kCol));
  for (int k = 0; k < kRow * kCol; ++k) {
    const ItemUnit* unit = select->listUnit[static_cast<std::size_t>(k)];
    EXPECT_EQ(unit->index, k + 1);
    EXPECT_EQ(unit->gameObject().parent(), &select->addScript->gameObject());
    EXPECT_EQ(unit->numberText->gameObject().parent(), unit->openObj);  // the clone's own parts
  }
}

TEST_F(SelectLevelTest, WithoutMaxLevelOnlyLevelOneIsOpenAndShowsNoStars) {
  Build();
  ExpectLooks({Look{true, 0, 0}, {false, 0, 0}, {false, 0, 0}, {false, 0, 0}, {false, 0, 0}, {false, 0, 0}});
  // The fallback is 0, so reading 1 shows that the key was really stored and not merely assumed.
  EXPECT_EQ(app->prefs().GetInt("maxlevel", 0), 1);  // created as 1
  EXPECT_EQ(select->listUnit[0]->numberText->text(), "1");
}

TEST_F(SelectLevelTest, CompletedLevelsShowTheirStarsAndLaterOnesAreLocked) {
  // SetStar takes the number of stars first and the level second: (2, 2) is two stars for level 2,
  // (0, 3) none for level 3, and (7, 4) seven for level 4, shown as three.
  Settings::SetMaxLevel(5);
  Settings::SetStar(2, 2);
  Settings::SetStar(0, 3);  // 0 and 3 or more show all three
  Settings::SetStar(7, 4);
  Build();
  // Level 1 has no "star1": it is created with one star. Level 5 is the one being played.
  ExpectLooks({Look{true, 3, 1}, {true, 3, 2}, {true, 3, 3}, {true, 3, 3}, {true, 0, 0}, {false, 0, 0}});
  // The missing entry was written to the store, not just drawn as one star.
  EXPECT_EQ(Settings::GetStar(1), 1);
  EXPECT_EQ(select->listUnit[3]->numberText->text(), "4");
}

TEST_F(SelectLevelTest, ReSetHidesThePanelAndFollowsTheStore) {
  Build();
  // Changed after the table was built, so ReSet alone must bring the existing entries up to date.
  Settings::SetMaxLevel(3);
  select->ReSet();
  EXPECT_FALSE(panel->activeSelf());
  select->SetActive(true);
  // Levels 1 and 2 lie below the new maximum and have no stored stars, so each gets one. Level 3
  // is open without stars, and the rest stay locked.
  ExpectLooks({Look{true, 3, 1}, {true, 3, 1}, {true, 0, 0}, {false, 0, 0}, {false, 0, 0}, {false, 0, 0}});
}

// An open entry's tap grows it, then chooses its level (stored as "level") and closes the panel;
// a locked entry is disabled and takes no tap.
TEST_F(SelectLevelTest, ChoosingAnOpenLevelStoresItAndCloses) {
  Settings::SetMaxLevel(3);
  Build();
  ItemUnit& locked = *select->listUnit[4];
  EXPECT_FALSE(locked.IsInteractable());
  ItemUnit& open = *select->listUnit[1];
  ASSERT_TRUE(open.IsInteractable());
  open.OnTap();
  app->Step(1.0f / 60);
  EXPECT_GT(open.transform().localScale().x, 1.0f) << "it grows first";
  EXPECT_TRUE(panel->activeSelf());
  for (int i = 0; i < 10; ++i) app->Step(1.0f / 60);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(app->prefs().GetInt("level"), 2);
  EXPECT_TRUE(select->isSelected);
  select->SetActive(true);
  EXPECT_EQ(open.transform().localScale().x, 1.0f) << "shown again at rest";
}

TEST(StarLevelControl, ShowingTheStarShowsItsSlot) {
  ::test::TempFolder data;
  engine::AppConfig config;
  config.dataDir = data.path();
  engine::App app(config);
  StarLevelControl* star = nullptr;
  app.scenes().Register("Star", [&](engine::Scene& s) {
    star = s.CreateObject("Slot")->AddComponent<StarLevelControl>();
    star->starObj = s.CreateObject("Star", &star->gameObject());
  });
  app.scenes().Load("Star");
  // SetActiveObj switches the slot and SetActive the star. Both are hidden first, so the single
  // SetActive(true) further down has to bring back the two of them.
  star->SetActiveObj(false);
  star->SetActive(false);
  EXPECT_FALSE(star->gameObject().activeSelf());  // hiding the star leaves the slot alone
  star->SetActive(true);
  EXPECT_TRUE(star->gameObject().activeSelf());
  EXPECT_TRUE(star->starObj->activeSelf());
}

}  // namespace
}  // namespace octile

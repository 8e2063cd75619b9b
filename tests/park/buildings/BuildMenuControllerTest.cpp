// The build menu: it opens on the saved look, previews without saving, saves on confirmation, and
// keeps a researched look only once the research is complete.
#include <gtest/gtest.h>

#include "../ParkFixture.h"
#include "park/buildings/BuildMenuController.h"
#include "park/buildings/SkinButtonController.h"

namespace park_test {
namespace {

// Runs the build menu against a real building and compares three things: the index selected in the
// menu, the sprite the building wears and the look id in the save. A test puts a look in the save,
// opens the menu through the building or through the menu manager, changes the index and confirms.
// The sprite follows the index as soon as it is set, while the save stays as it was until the
// confirmation.
class BuildMenuControllerTest : public ParkTest {
 protected:
  BuildMenuController& Menu() { return BuildMenu(); }
  int ShownButtons() {
    int lShown = 0;
    for (const auto& lButton : Menu().skinButtons) lShown += lButton.Get()->GetGameObject().ActiveSelf() ? 1 : 0;
    return lShown;
  }
};

TEST_F(BuildMenuControllerTest, OpensOnTheSavedLookAndPreviewsIt) {
  OverworldTaskObject& lBuilding = BuiltCarousel(3);
  Save().SelectSkin(*lBuilding.taskObject, 2);
  lBuilding.HandleShowSkinSelection();
  EXPECT_TRUE(Menus().IsMenuCurrent("BuildMenu"));
  EXPECT_EQ(Menu().SelectedIndex(), 2);
  EXPECT_TRUE(Menu().skinButtons[2].Get()->Selected());
  EXPECT_EQ(SpriteOf(lBuilding.GetGameObject()), "carousel_Look2");
  EXPECT_EQ(ShownButtons(), 3);  // three looks, four buttons
}

TEST_F(BuildMenuControllerTest, SelectingPreviewsWithoutSavingAndConfirmingSaves) {
  OverworldTaskObject& lBuilding = BuiltCarousel(3);
  lBuilding.HandleShowSkinSelection();
  Menu().SetSelectedIndex(1);
  // No frame is stepped in between, so the preview must reach the building inside
  // SetSelectedIndex.
  EXPECT_EQ(SpriteOf(lBuilding.GetGameObject()), "carousel_Look1");
  EXPECT_EQ(Save().GetSkinId(*lBuilding.taskObject), 0);
  Menu().HandleConfirm();
  EXPECT_EQ(Save().GetSkinId(*lBuilding.taskObject), 1);
  EXPECT_FALSE(Menus().IsMenuCurrent("BuildMenu"));
  EXPECT_TRUE(Menus().IsMenuCurrent("ParkUI"));
}

TEST_F(BuildMenuControllerTest, TheBackKeyConfirmsLikeTheButton) {
  OverworldTaskObject& lBuilding = BuiltCarousel(3);
  lBuilding.HandleShowSkinSelection();
  Menu().SetSelectedIndex(2);
  // The key goes through the input system and needs frames to be handled, unlike the direct
  // HandleConfirm call.
  World().Input().KeyPress(Input::kBackKey);
  Step(2);
  EXPECT_EQ(Save().GetSkinId(*lBuilding.taskObject), 2);
  EXPECT_FALSE(Menus().IsMenuCurrent("BuildMenu"));
}

TEST_F(BuildMenuControllerTest, AResearchedLookIsKeptOnlyOnceTheResearchIsComplete) {
  OverworldTaskObject& lBuilding = BuiltCarousel(4);
  Save().SelectSkin(*lBuilding.taskObject, 1);
  lBuilding.HandleShowResearchPanel();
  // The researched look is the last of the four, so the panel opens on index 3 although look 1 is
  // saved.
  EXPECT_EQ(Menu().SelectedIndex(), 3);
  EXPECT_TRUE(Menu().ResearchPanelShowing());
  Menu().HandleConfirm();
  EXPECT_EQ(Save().GetSkinId(*lBuilding.taskObject), 1);
  EXPECT_EQ(SpriteOf(lBuilding.GetGameObject()), "carousel_Look1");  // the preview is undone

  // Rate 1 with a value of 86400 is a completed research, so the confirmation refused above now
  // saves index 3.
  Save().RecordResearchChange(*lBuilding.taskObject, 1, 86400);
  lBuilding.HandleShowSkinSelection();
  Menu().SetSelectedIndex(3);
  EXPECT_FALSE(Menu().ResearchPanelShowing());
  Menu().HandleConfirm();
  EXPECT_EQ(Save().GetSkinId(*lBuilding.taskObject), 3);
}

TEST_F(BuildMenuControllerTest, PreviewModeStartsOnTheFirstLookAndLeavesTheUnbuiltBuildingBare) {
  OverworldTaskObject& lBuilding = Building(Asset("carousel", 3600, 3));
  // Look 2 is saved so that a menu starting from the save would show 2 and fail the check for 0.
  Save().SelectSkin(*lBuilding.taskObject, 2);
  BuildMenuController* lMenu = Menus().ShowAndGetMenu<BuildMenuController>("BuildMenu");
  ASSERT_NE(lMenu, nullptr);
  int lContinued = 0;
  lMenu->ShowBuildSelection(lBuilding.taskObject, true, [&] { ++lContinued; });
  EXPECT_EQ(lMenu->SelectedIndex(), 0);
  lMenu->SetSelectedIndex(1);
  lMenu->HandleConfirm();
  EXPECT_EQ(Save().GetSkinId(*lBuilding.taskObject), 1);
  EXPECT_EQ(lContinued, 1);
  // The choice is in the save, but -1 means that no look has been applied: the site stays until
  // the building is built.
  EXPECT_EQ(lBuilding.AppliedSkin(), -1);
  EXPECT_EQ(SpriteOf(lBuilding.GetGameObject()), "Site");
}

}  // namespace
}  // namespace park_test

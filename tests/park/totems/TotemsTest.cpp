// Totems: the saved record's round trip and answers, the manager's unlocks and refusals, plots that
// wait for their building and get their saved totem back, and the totem menu.
#include <gtest/gtest.h>

#include "../ParkFixture.h"
#include "app/menus/MenuManager.h"
#include "park/totems/BuildTotemMenuController.h"
#include "park/totems/TotemData.h"
#include "park/totems/TotemObject.h"
#include "park/totems/TotemObjectData.h"
#include "park/totems/TotemObjectManager.h"
#include "park/totems/TotemScenes.h"

namespace park_test {
namespace {

// Follows a totem from the save to the park and back: the record keeps the unlocked ids and the
// totem on each plot, the manager matches ids with the shipped definitions, and a plot applies a
// totem, which changes the life cap and is written into the record. The record tests work on JSON
// text and need no park. The plot and menu tests share a fixture that makes the manager before any
// plot, and the tests that restart make it again. The remaining tests read the definitions and the
// plot layout, where one bad entry refuses the whole text.
TEST(TotemObjectData, TwoPlotsAndThreeIdsComeBackInTheSameOrder) {
  TotemObjectData lData;
  for (const char* lId : {"carp", "horseshoe", "owl"}) EXPECT_TRUE(lData.UnlockTotem(std::string(lId)));
  lData.EditTotemPlot("GatePlot", "owl");
  lData.EditTotemPlot("CarouselPlot", "carp");
  const std::string lText = lData.ToJson();
  // GatePlot was edited first but is written second, so the order in the text does not follow the
  // order of the edits.
  EXPECT_EQ(lText, R"({"unlockedTotemIds":["carp","horseshoe","owl"],"totemPlots":[{"plotId":"CarouselPlot","plotTotemId":"carp"},)"
                   R"({"plotId":"GatePlot","plotTotemId":"owl"}]})");
  std::shared_ptr<TotemObjectData> lBack = TotemObjectData::FromJson(lText);
  ASSERT_TRUE(lBack);
  EXPECT_EQ(lBack->UnlockedTotemIds(), (std::vector<std::string>{"carp", "horseshoe", "owl"}));
  EXPECT_EQ(lBack->TotemOnPlot("GatePlot"), "owl");
  EXPECT_EQ(lBack->TotemOnPlot("CarouselPlot"), "carp");
  EXPECT_EQ(lBack->ToJson(), lText);
}

TEST(TotemObjectData, EmptyTextAndMissingMembersAreEmptyData) {
  // A list that is null counts as missing, not as a wrong type; the next test shows that a text or
  // an object in its place refuses the record.
  for (const char* lText : {"", "{}", R"({"totemPlots":null})"}) {
    std::shared_ptr<TotemObjectData> lData = TotemObjectData::FromJson(lText);
    ASSERT_TRUE(lData) << lText;
    EXPECT_TRUE(lData->UnlockedTotemIds().empty());
    EXPECT_TRUE(lData->Plots().empty());
  }
}

TEST(TotemObjectData, ABrokenTextIsRefusedWithItsReason) {
  std::string lError;
  EXPECT_FALSE(TotemObjectData::FromJson(R"({"unlockedTotemIds":"owl"})", &lError));
  EXPECT_EQ(lError, "member \"unlockedTotemIds\": a list expected");
  EXPECT_FALSE(TotemObjectData::FromJson(R"({"totemPlots":{}})", &lError));
  EXPECT_EQ(lError, "member \"totemPlots\": a list expected");
  EXPECT_FALSE(TotemObjectData::FromJson("[1,2]", &lError));
}

// Only totems the save unlocks stand on plots, each on one plot; every other record is one line and is
// left out, and the rest loads.
TEST(TotemObjectData, OnlyUnlockedTotemsArePutBackEachOnOnePlot) {
  SavedRecord::Notes lNotes;
  std::string lError;
  // owl takes GatePlot, so its second entry is dropped, and bear was never unlocked. The entry for
  // carp on the taken GatePlot is dropped too, but it does not use carp up: the next entry still
  // puts it on RidePlot. The number 3 among the ids costs only its own entry.
  std::shared_ptr<TotemObjectData> lData = TotemObjectData::FromJson(
      R"({"unlockedTotemIds":["owl",3,"carp"],"totemPlots":[{"plotId":"GatePlot","plotTotemId":"owl"},)"
      R"({"plotId":"CarouselPlot","plotTotemId":"owl"},{"plotId":"SignPlot","plotTotemId":"bear"},)"
      R"({"plotId":4},{"plotId":"GatePlot","plotTotemId":"carp"},{"plotId":"RidePlot","plotTotemId":"carp"}]})",
      &lError, &lNotes);
  ASSERT_TRUE(lData) << lError;
  EXPECT_EQ(lData->UnlockedTotemIds(), (std::vector<std::string>{"owl", "carp"}));
  EXPECT_EQ(lData->Plots().size(), 2u);
  EXPECT_EQ(lData->TotemOnPlot("GatePlot"), "owl");
  EXPECT_EQ(lData->TotemOnPlot("RidePlot"), "carp");
  // The indices are those of the text, left-out entries included, and the notes come in reading
  // order. A plot id is added in brackets when one could be read; entry 3 has none, so its index
  // stands alone.
  EXPECT_EQ(lNotes, (SavedRecord::Notes{
                        R"(unlockedTotemIds[1]: a text expected, found 3; the entry is left out)",
                        R"(totemPlots[1] ("CarouselPlot"), member "plotTotemId": the totem "owl" stands on an earlier plot; the entry is left out)",
                        R"(totemPlots[2] ("SignPlot"), member "plotTotemId": the totem "bear" is not unlocked; the entry is left out)",
                        R"(totemPlots[3], member "plotId": a text expected, found 4; the entry is left out)",
                        R"(totemPlots[4] ("GatePlot"), member "plotId": repeats an earlier entry; the entry is left out)",
                    }));
}

TEST(TotemObjectData, UnlockAndEditAnswerWhetherAnythingChanged) {
  LogCapture lLog;
  TotemObjectData lData;
  int lChanges = 0;
  auto lConnection = lData.OnChanged().Connect([&lChanges] { ++lChanges; });
  EXPECT_TRUE(lData.UnlockTotem(std::string("owl")));
  EXPECT_FALSE(lData.UnlockTotem(std::string("owl")));
  EXPECT_EQ(lData.UnlockedTotemIds().size(), 1u);
  EXPECT_TRUE(lLog.Contains("Already unlocked totem: owl"));
  EXPECT_EQ(lChanges, 1);
  EXPECT_TRUE(lData.EditTotemPlot("GatePlot", "owl"));
  EXPECT_FALSE(lData.EditTotemPlot("GatePlot", "owl"));
  EXPECT_EQ(lChanges, 2);
  // carp is not unlocked here and the edit still succeeds: EditTotemPlot does not check ownership.
  // Reading does, so a plot with such a totem would be dropped at the next load.
  EXPECT_TRUE(lData.EditTotemPlot("GatePlot", "carp"));
  EXPECT_EQ(lChanges, 3);
  EXPECT_EQ(lData.TotemOnPlot("GatePlot"), "carp");
}

class TotemsTest : public ParkTest {
 protected:
  void SetUp() override {
    ParkTest::SetUp();
    TotemScenes::EnsureManager();
    Menus().AddMenu(TotemObject::kMenuKey, TotemScenes::kMenuTemplate);
    Step();
  }
  TotemObjectManager& Manager() { return *TotemObjectManager::Instance(); }
  // The object is inactive while id and parent are set, so the plot first wakes with both in place
  // and can look for its building and its saved totem. The building is given by its asset and need
  // not stand yet.
  TotemObject& Plot(const std::shared_ptr<TaskObject>& aBuilding, const std::string& aId = "GatePlot") {
    GameObject& lObject = GameObject::Create(aId);
    lObject.SetActive(false);
    auto& lPlot = lObject.AddComponent<TotemObject>();
    lPlot.id = aId;
    lPlot.parent = aBuilding;
    lObject.SetActive(true);
    return lPlot;
  }
  BuildTotemMenuController& Menu() {
    BaseShowable* lPanel = nullptr;
    EXPECT_TRUE(Menus().TryGetShowable(TotemObject::kMenuKey, lPanel));
    return *lPanel->GetComponent<BuildTotemMenuController>();
  }
  int LiveButtons() {
    int lCount = 0;
    // A destroyed object can still be found until its destruction is carried out, so buttons that
    // only wait for it are not counted.
    for (auto* lButton : GameObject::FindObjectsOfType<TotemButtonController>()) lCount += lButton->GetGameObject().IsDestroyPending() ? 0 : 1;
    return lCount;
  }
};

TEST_F(TotemsTest, TheStarterTotemIsOwnedAndAnUnknownIdIsRefusedWithOneLine) {
  EXPECT_EQ(Data().TotemData()->UnlockedTotemIds(), std::vector<std::string>{"lucky_horseshoe"});
  EXPECT_FALSE(Manager().UnlockTotem("no_such_totem"));
  EXPECT_TRUE(Log().Contains("Missing data for totem: no_such_totem"));
  EXPECT_TRUE(Manager().UnlockTotem("golden_carp"));
  EXPECT_FALSE(Manager().UnlockTotem("golden_carp"));
  // Put straight into the record, which knows no definitions; the manager would refuse this id.
  Data().TotemData()->UnlockTotem(std::string("retired_totem"));  // in an old save, gone from the list
  std::vector<std::string> lShown;
  for (TotemData* lTotem : Manager().GetAvailableTotems()) lShown.push_back(lTotem->id);
  // An owned id without a definition is skipped with a log line, and the rest keep the order in
  // which they were unlocked.
  EXPECT_EQ(lShown, (std::vector<std::string>{"lucky_horseshoe", "golden_carp"}));
  EXPECT_TRUE(Log().Contains("Missing data for totem: retired_totem"));
}

TEST_F(TotemsTest, APlotMadeBeforeItsBuildingWaitsForIt) {
  auto lGate = Asset("gate", 0);
  TotemObject& lPlot = Plot(lGate);
  EXPECT_FALSE(lPlot.IsRegistered());
  EXPECT_EQ(lPlot.Parent(), nullptr);
  EXPECT_TRUE(Log().Contains("Totem plot GatePlot waits for its building gate"));
  // Making the building is enough: the plot registers during this call, with no step in between.
  OverworldTaskObject& lBuilding = Building(lGate);
  EXPECT_TRUE(lPlot.IsRegistered());
  EXPECT_EQ(lPlot.Parent(), &lBuilding);
  TotemObject* lFound = nullptr;
  EXPECT_TRUE(Manager().TryGetTotemObject(*lGate, lFound));
  EXPECT_EQ(lFound, &lPlot);
}

TEST_F(TotemsTest, APlacedTotemIsSavedAndPutBackAfterARestart) {
  auto lGate = Asset("gate", 0);
  Building(lGate);
  TotemObject& lPlot = Plot(lGate);
  const int lCap = Data().GetLives().Max();
  lPlot.ApplyTotem(*Manager().Definition("lucky_horseshoe"));
  EXPECT_EQ(Data().GetLives().Max(), lCap + 1);
  EXPECT_EQ(Data().TotemData()->TotemOnPlot("GatePlot"), "lucky_horseshoe");
  EXPECT_TRUE(Data().IsDirty());
  // After the restart the manager comes first, then the building, then the plot, so the plot finds
  // both when it wakes and has its totem at once.
  Restart();
  TotemScenes::EnsureManager();
  Step();
  Building(lGate);
  TotemObject& lAgain = Plot(lGate);
  ASSERT_NE(lAgain.Totem(), nullptr);
  EXPECT_EQ(lAgain.Totem()->id, "lucky_horseshoe");
  EXPECT_EQ(Data().GetLives().Max(), lCap + 1);  // its effect is applied again
}

// The starter totem raises the life cap by one, once: every later park visit of the run finds the
// effect applied and only shows the totem on its plot; a restart applies it once again.
TEST_F(TotemsTest, APlacedTotemsEffectIsAppliedOnceNotAtEveryParkVisit) {
  auto lGate = Asset("gate", 0);
  Building(lGate);
  const int lCap = Data().GetLives().Max();
  Plot(lGate).ApplyTotem(*Manager().Definition("lucky_horseshoe"));
  for (int lVisit = 0; lVisit < 3; ++lVisit) {
    GameObject::Destroy(GameObject::Find("GatePlot"));
    Step();
    TotemObject& lAgain = Plot(lGate);
    ASSERT_NE(lAgain.Totem(), nullptr);
    EXPECT_EQ(lAgain.Totem()->id, "lucky_horseshoe");
    // Applying the effect at each visit would give lCap + 2 on the first and lCap + 4 on the
    // third.
    EXPECT_EQ(Data().GetLives().Max(), lCap + 1) << "visit " << lVisit;
  }
  Restart();
  TotemScenes::EnsureManager();
  Step();
  Building(lGate);
  Plot(lGate);
  Plot(lGate);
  EXPECT_EQ(Data().GetLives().Max(), lCap + 1);
}

TEST_F(TotemsTest, ReplacingATotemDeactivatesTheOldOne) {
  auto lGate = Asset("gate", 0);
  Building(lGate);
  TotemObject& lPlot = Plot(lGate);
  Manager().UnlockTotem("golden_carp");
  const int lCap = Data().GetLives().Max();
  lPlot.ApplyTotem(*Manager().Definition("golden_carp"));
  EXPECT_EQ(Data().GetLives().Max(), lCap + 2);
  lPlot.ApplyTotem(*Manager().Definition("lucky_horseshoe"));
  // The 2 of golden_carp is taken off before the 1 of lucky_horseshoe is added; without the
  // deactivation the cap would be lCap + 3.
  EXPECT_EQ(Data().GetLives().Max(), lCap + 1);
  EXPECT_TRUE(Log().Contains("Calling OnDeactivate on totem: golden_carp"));
}

TEST_F(TotemsTest, TheMenuShowsOnlyTheButtonsOfItsLatestOpeningAndPlacesTheChosenTotem) {
  auto lGate = Asset("gate", 0);
  Building(lGate);
  TotemObject& lPlot = Plot(lGate);
  Manager().UnlockTotem("golden_carp");
  lPlot.HandleInteraction();
  EXPECT_TRUE(Menus().IsMenuCurrent(TotemObject::kMenuKey));
  EXPECT_EQ(Menu().totemButtons.size(), 2u);
  EXPECT_EQ(Menu().activeButton.Get(), nullptr);  // nothing on the plot: nothing selected
  Menus().CloseMenu();
  // Opening again makes the buttons anew; if the first two stayed, four would be alive.
  lPlot.HandleInteraction();
  Step();
  EXPECT_EQ(LiveButtons(), 2);
  // Index 1 is golden_carp, because the buttons follow the unlock order and the starter comes
  // first.
  Menu().totemButtons[1].Get()->SelectTotem();
  EXPECT_TRUE(Menu().totemButtons[1].Get()->Selected());
  EXPECT_EQ(lPlot.Totem(), nullptr);  // selecting does not place
  Menu().PlaceSelectedTotem();
  EXPECT_EQ(lPlot.Totem()->id, "golden_carp");
  EXPECT_FALSE(Menus().IsMenuCurrent(TotemObject::kMenuKey));
  lPlot.HandleInteraction();
  EXPECT_EQ(Menu().activeButton.Get()->totemId, "golden_carp");
}

TEST(TotemDataList, TheShippedListLoadsAndTheFirstDefinitionOfAnIdWins) {
  TestWorld lWorld;
  std::shared_ptr<TotemDataList> lList = TotemDataList::Load();
  ASSERT_TRUE(lList);
  lList->Init();
  EXPECT_NE(lList->Find("lucky_horseshoe"), nullptr);
  std::string lError;
  // Reading accepts the repeated id without an error; which of the two counts shows only in what
  // Find gives after Init.
  auto lTwice = TotemDataList::FromJson(
      OrderedJson::parse(R"({"totemData":[{"id":"a","totemName":"first","totemSprite":"s"},{"id":"a","totemName":"second","totemSprite":"s"}]})"),
      lError);
  ASSERT_TRUE(lTwice);
  lTwice->Init();
  EXPECT_EQ(lTwice->Find("a")->totemName, "first");
}

TEST(TotemDataList, ABrokenListNamesThePlaceAndLoadsNoTotem) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Each row breaks one member; the expected text is the path to it, without one when the top
  // level itself is wrong. 4294967296 is 2^32 and would turn into 0 if cut to 32 bits, so the
  // range must be checked before narrowing. In the last row the first totem is valid, yet nothing
  // loads, unlike the saved record, which drops only the bad entry.
  for (const Case& c : {
           Case{"[]", "is not an object"},
           Case{"{}", "totemData: missing"},
           Case{R"({"totemData":{}})", "totemData: is not a list"},
           Case{R"({"totemData":[{"id":"a"}]})", "totemData[0].totemName: missing"},
           Case{R"({"totemData":[{"id":"a","totemName":7,"totemSprite":"s"}]})", "totemData[0].totemName: is not a text"},
           Case{R"({"totemData":[{"id":"a","totemName":"n","totemSprite":"s","isLocked":"no"}]})",
                "totemData[0].isLocked: is not true or false"},
           Case{R"({"totemData":[{"id":"a","totemName":"n","totemSprite":"s","cost":1.5}]})",
                "totemData[0].cost: is not a 32-bit integer"},
           Case{R"({"totemData":[{"id":"a","totemName":"n","totemSprite":"s","onActivate":[{"call":"Jump"}]}]})",
                "totemData[0].onActivate[0].call: is not one of Unlock, TotemActivateTest, TotemDeActivateTest, ModifyLifeCap"},
           Case{R"({"totemData":[{"id":"a","totemName":"n","totemSprite":"s","onDeactivate":[{"call":"ModifyLifeCap","amount":4294967296}]}]})",
                "totemData[0].onDeactivate[0].amount: is not a 32-bit integer"},
           Case{R"({"totemData":[{"id":"a","totemName":"n","totemSprite":"s"},"b"]})", "totemData[1]: is not an object"},
       }) {
    std::string lError;
    EXPECT_FALSE(TotemDataList::FromJson(OrderedJson::parse(c.text), lError)) << c.text;
    EXPECT_EQ(lError, c.error) << c.text;
  }
}

TEST(TotemPlots, TheShippedPlotsLoad) {
  TestWorld lWorld;
  std::string lError;
  auto lJson = Resources::LoadJson(TotemScenes::kPlotsPath, &lError);
  ASSERT_TRUE(lJson) << lError;
  auto lPlots = TotemScenes::PlotsFromJson(*lJson, lError);
  ASSERT_TRUE(lPlots) << lError;
  EXPECT_EQ(lPlots->size(), 2u);
}

TEST(TotemPlots, ABrokenLayoutNamesThePlaceAndPlacesNoPlot) {
  struct Case {
    const char* text;
    const char* error;
  };
  // 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits, a coordinate well inside the
  // limit, so the check has to see the full number. It stands in the second plot, and the valid
  // first one is not returned either.
  for (const Case& c : {
           Case{R"({"plots":{}})", "plots: is not a list"},
           Case{R"({"plots":[{"id":"p","cell":{"x":1,"y":2}}]})", "plots[0].taskObject: missing"},
           Case{R"({"plots":[{"id":"p","taskObject":"T"}]})", "plots[0].cell: missing"},
           Case{R"({"plots":[{"id":"p","taskObject":"T","cell":{"x":1,"y":2}},{"id":"q","taskObject":"T","cell":{"x":4294967297,"y":0}}]})",
                "plots[1].cell: is not a cell {\"x\": .., \"y\": ..} within 10000"},
       }) {
    std::string lError;
    EXPECT_FALSE(TotemScenes::PlotsFromJson(OrderedJson::parse(c.text), lError)) << c.text;
    EXPECT_EQ(lError, c.error) << c.text;
  }
}

}  // namespace
}  // namespace park_test

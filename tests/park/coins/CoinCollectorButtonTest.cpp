/*
 * Tests the button that plays an attention animation while coin prompts wait and that leads to one
 * of two menus when pressed. The fixture builds on the coin-prompt park, so two prompts are
 * already waiting when the button is created with the same manager.
 */
#include "park/coins/CoinCollectorButton.h"

#include "CoinsFixture.h"
#include "engine/Animator.h"
#include "park/coins/CollectCoinsController.h"

namespace park_test {
namespace {

// --- The HUD's coin-collector button ---

class CollectorButton : public CoinPrompts {
 protected:
  void SetUp() override {
    CoinPrompts::SetUp();
    GameObject& lObject = GameObject::Create("CoinCollectorButton");
    button = &lObject.AddComponent<CoinCollectorButton>();
    button->collectCoinsManager = manager;
    animator = &lObject.AddComponent<Animator>();
    animator->SetController("Animators/CoinCollectorButton");
    button->thisAnimCtrl = animator;
    Step();
  }
  CoinCollectorButton* button = nullptr;
  Animator* animator = nullptr;
};

TEST_F(CollectorButton, AsksForAttentionEveryThreeSecondsWhileCoinsWait) {
  EXPECT_TRUE(button->IsACoinCollectActive());
  const auto State = [&](const char* aName) { return animator->GetCurrentAnimatorStateInfo(0).IsName(aName); };
  World().Step(179);  // just under three seconds
  EXPECT_TRUE(State("Idle"));
  // At 60 frames a second, 179 frames are about 2.98 s; three more pass the three-second mark.
  World().Step(3);
  EXPECT_TRUE(State("Attention"));
  // Collected: the next check rests.
  manager->CollectAllCoinPrompts();
  // Slightly longer than one whole interval, so a check has certainly run since the coins were
  // collected.
  StepSeconds(3.1);
  EXPECT_TRUE(State("Idle"));
  EXPECT_FALSE(button->IsACoinCollectActive());
}

TEST_F(CollectorButton, OpensThePurchaseWithoutTheItemAndTheCollectorWithIt) {
  button->ActivateCoinCollector();
  EXPECT_TRUE(Log().ContainsPart("CoinCollectorPurchaseMenu"));
  EXPECT_FALSE(Menus().IsMenuCurrent("CoinCollectorMenu"));
  Data().InventoryData()->TryAddItem("misc_items", "coin_collector");
  // The same button now takes the other branch without a Step in between, so the item is looked up
  // at each press.
  button->ActivateCoinCollector();
  ASSERT_TRUE(Menus().IsMenuCurrent("CoinCollectorMenu"));
  EXPECT_EQ(Menus().Current()->GetComponent<CoinCollectorMenuController>()->Manager(), manager);
}

}  // namespace
}  // namespace park_test

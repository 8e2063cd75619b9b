/*
 * Extends the player data world with what a screen needs to open, building on the base SetUp and
 * undoing its own part before the base TearDown. The helpers Current, TextAt and Press work on
 * whichever menu is current when they are called, so a test opens its screen first. With no menu
 * open they answer null, a marker text or false instead of failing.
 */
#pragma once
// The player data with a menu manager holding the app's screens, the localization manager, the audio
// manager with the standard channels, and the web addresses the platform was asked to open.
#include <string>
#include <vector>

#include "app/menus/ErrorPopupController.h"
#include "app/localization/LocalizationManager.h"
#include "app/menus/SimpleShowable.h"
#include "engine/Canvas.h"
#include "engine/Resources.h"
#include "app/menus/MenuManager.h"
#include "app/screens/ScreenMenus.h"
#include "app/screens/ScreenServices.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "framework/AudioManager.h"
#include "tests/app/PlayerDataFixture.h"

class ScreenTest : public PlayerDataTest {
 protected:
  void SetUp() override {
    PlayerDataTest::SetUp();
    // Must follow the base SetUp, which creates the managers: Data() dereferences the instance
    // unchecked.
    Data().LoadLocalSave();
    Application::SetUrlHandler([this](const std::string& aUrl) { mOpened.push_back(aUrl); });
    ScreenMenus::Register();
    GameObject& lLocalization = GameObject::Create("Localization");
    lLocalization.AddComponent<LocalizationManager>();
    GameObject& lAudio = GameObject::Create("AudioManager");
    // Stays inactive until the three channels are entered, so the manager finds them when it is
    // activated.
    lAudio.SetActive(false);
    auto& lAudioManager = lAudio.AddComponent<Brassfern::Utilities::AudioManager>();
    for (const char* lName : {"Music", "SFX", "UI"}) {
      Brassfern::Utilities::AudioManager::ChannelData lChannel;
      lChannel.allowedSources = 1;
      lAudioManager.channels.SetItem(lName, lChannel);
    }
    lAudio.SetActive(true);
    GameObject& lMenus = GameObject::Create("Menus");
    // Likewise inactive until the stack, the screens and the popup are all in place.
    lMenus.SetActive(false);
    lMenus.AddComponent<MenuStack>();
    MenuManager& lManager = lMenus.AddComponent<MenuManager>();
    ScreenMenus::AddMenus(lManager);
    lManager.AddMenu("PopupMenu", PopupTemplate());
    lMenus.SetActive(true);
  }
  void TearDown() override {
    // The handler holds this test's pointer, so it must be removed before the test object goes
    // away.
    Application::SetUrlHandler(nullptr);
    ScreenServices::Reset();
    PlayerDataTest::TearDown();
  }
  // A message popup for the tests (the scenes bring their own).
  static std::string PopupTemplate() {
    static const std::string kPath = "Tests/ScreenPopup";
    // SetUp comes here for each test, so a path that is already registered is left as it is.
    if (!Resources::IsTemplateRegistered(kPath))
      Resources::RegisterTemplate(kPath, [](GameObject& aRoot) {
        auto& lCanvas = aRoot.AddComponent<Canvas>();
        aRoot.AddComponent<SimpleShowable>().canvas = &lCanvas;
        auto& lPopup = aRoot.AddComponent<ErrorPopupController>();
        // The labels are created under the root being built, so each popup writes to its own
        // texts.
        lPopup.title = &GameObject::Create("Title", &aRoot.GetTransform()).AddComponent<Text>();
        lPopup.description = &GameObject::Create("Description", &aRoot.GetTransform()).AddComponent<Text>();
      });
    return kPath;
  }
  MenuManager& Menus() { return *MenuManager::Instance(); }
  Brassfern::Utilities::AudioManager& Audio() { return *Brassfern::Utilities::AudioManager::Instance(); }
  // The component of the current menu.
  template <typename T>
  T* Current() {
    BaseShowable* lCurrent = Menus().Current();
    return lCurrent ? lCurrent->GetComponent<T>() : nullptr;
  }
  // The text of the label at a path below the current menu.
  std::string TextAt(const std::string& aPath) {
    // Returns a marker instead of failing, so a failed comparison shows what was missing:
    // TextAt("Title") gives "(no menu)" with nothing open, and "(no label Title)" when the child
    // or its Text is absent.
    BaseShowable* lCurrent = Menus().Current();
    if (!lCurrent) return "(no menu)";
    Transform* lChild = lCurrent->GetTransform().Find(aPath);
    Text* lText = lChild ? lChild->GetGameObject().GetComponent<Text>() : nullptr;
    return lText ? lText->GetText() : "(no label " + aPath + ")";
  }
  // False covers a missing menu, child or Button as well as a press the button did not accept.
  bool Press(const std::string& aPath) {
    BaseShowable* lCurrent = Menus().Current();
    Transform* lChild = lCurrent ? lCurrent->GetTransform().Find(aPath) : nullptr;
    Button* lButton = lChild ? lChild->GetGameObject().GetComponent<Button>() : nullptr;
    return lButton && lButton->Press();
  }
  // Addresses in the order they were opened; empty at the start, since GoogleTest makes a new
  // fixture object for each test.
  std::vector<std::string> mOpened;
};

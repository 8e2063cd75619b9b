#pragma once
// A scene object with a menu manager and its stack, panels made in code, and a record of every show
// and hide event in the order they were raised.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/menus/AnimatedShowable.h"
#include "app/menus/BackButtonManager.h"
#include "app/menus/MenuManager.h"
#include "app/menus/SimpleShowable.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "support/TestWorld.h"

class MenuTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GameObject& lHolder = GameObject::Create("Menus");
    lHolder.SetActive(false);
    mStack = &lHolder.AddComponent<MenuStack>();
    mManager = &lHolder.AddComponent<MenuManager>();
    mBack = &lHolder.AddComponent<BackButtonManager>();
    mBack->localMenuManager = mManager;
    mBack->noMenusEvent.AddSceneListener([this] { mRecord.push_back("no menus"); });
    lHolder.SetActive(true);
  }

  // A panel placed in the scene: a canvas and a simple showable, its events recorded by name.
  SimpleShowable& Panel(const std::string& aName, bool aHideWhenBelowOther = true) {
    GameObject& lObject = GameObject::Create(aName);
    lObject.SetActive(false);
    auto& lCanvas = lObject.AddComponent<Canvas>();
    auto& lShowable = lObject.AddComponent<SimpleShowable>();
    lShowable.canvas = &lCanvas;
    lShowable.hideWhenBelowOther = aHideWhenBelowOther;
    Record(lShowable, aName);
    lObject.SetActive(true);
    return lShowable;
  }
  void Record(BaseShowable& aShowable, const std::string& aName) {
    aShowable.onShow.AddSceneListener([this, aName](BaseShowable*) { mRecord.push_back("show " + aName); });
    aShowable.onHide.AddSceneListener([this, aName](BaseShowable*) { mRecord.push_back("hide " + aName); });
  }
  std::vector<std::string> TakeRecord() {
    std::vector<std::string> lOut;
    lOut.swap(mRecord);
    return lOut;
  }

  MenuStack* mStack = nullptr;
  MenuManager* mManager = nullptr;
  BackButtonManager* mBack = nullptr;
  std::vector<std::string> mRecord;
};

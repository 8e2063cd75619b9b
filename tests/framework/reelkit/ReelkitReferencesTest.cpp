// Typed object references: a script field names a scene object by key and yields it only when it is
// of the reference's kind and still exists.
#include <memory>

#include <gtest/gtest.h>

#include "engine/UIControls.h"
#include "framework/reelkit/ReelkitReferences.h"
#include "ReelkitTestSupport.h"

namespace reelkit_test {
namespace {

class ReelkitReferencesTest : public ReelkitFixture {
 protected:
  void SetUp() override {
    ReelkitFixture::SetUp();
    mStatic = std::make_shared<StringObjectDictionary>();
    mRuntime = std::make_shared<RuntimeObjectMap>();
    mEvent.AssignRelaventObjects(mRuntime, mStatic);
  }
  SendTextNow mEvent;  // any event will do
  std::shared_ptr<StringObjectDictionary> mStatic;
  std::shared_ptr<RuntimeObjectMap> mRuntime;
};

TEST_F(ReelkitReferencesTest, ASliderReferenceYieldsTheSliderItNames) {
  auto& lVolume = GameObject::Create("Volume").AddComponent<Slider>();
  (*mStatic)["volume"] = &lVolume;
  ReelkitSlider lReference;
  lReference.name = "volume";
  Slider* lFound = nullptr;
  EXPECT_TRUE(lReference.TryGetData(&mEvent, lFound));
  EXPECT_EQ(lFound, &lVolume);

  // Stored by an earlier event under a runtime key, it is found there too.
  ReelkitSlider lRuntime;
  lRuntime.referenceType = ReelkitEvent::ReferenceType::Dictionary;
  lRuntime.dictionaryName = "musicSlider";
  lRuntime.SetData(&lVolume, &mEvent);
  EXPECT_EQ(lRuntime.GetData(&mEvent), &lVolume);
}

TEST_F(ReelkitReferencesTest, ASliderReferenceToAnotherKindOrADestroyedSliderYieldsNone) {
  (*mStatic)["button"] = &GameObject::Create("Play").AddComponent<Button>();
  auto& lGone = GameObject::Create("Gone").AddComponent<Slider>();
  (*mStatic)["gone"] = &lGone;
  GameObject::DestroyImmediate(&lGone.GetGameObject());

  ReelkitSlider lReference;
  Slider* lFound = nullptr;
  for (const char* lName : {"button", "gone", "missing"}) {
    lReference.name = lName;
    EXPECT_FALSE(lReference.TryGetData(&mEvent, lFound)) << lName;
    EXPECT_EQ(lFound, nullptr) << lName;
  }
}

}  // namespace
}  // namespace reelkit_test

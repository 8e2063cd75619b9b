#pragma once
// Shared set-up for the Reelkit tests: a fresh dispatch registry per test, and builders for a
// controller that runs sequences from content scripts.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "framework/reelkit/ReelkitAction.h"
#include "framework/reelkit/ReelkitController.h"
#include "framework/reelkit/ReelkitEventRegistry.h"
#include "framework/reelkit/ReelkitDispatch.h"
#include "framework/reelkit/ReelkitSequence.h"
#include "support/TestWorld.h"

namespace reelkit_test {

using namespace Brassfern::Reelkit;

// The main camera at (0, 0, -10), orthographic, 5 units half height: 192 pixels per unit, the screen's
// centre (540, 960) at the world origin.
inline Vector2 ScreenOf(Vector2 aWorld) { return {540 + 192 * aWorld.x, 960 + 192 * aWorld.y}; }

// A test action that sends a text through the dispatch while it is itself the current event.
class SendTextNow : public ReelkitAction {
  REELKIT_EVENT(SendTextNow)
 public:
  std::string text;
  void ReadFields(ReelkitFieldReader& aReader) override {
    ReelkitAction::ReadFields(aReader);
    aReader.Field("text", text);
  }
  void DoEnable(ReelkitSequence&) override { ReelkitDispatch::GetInstance().Trigger(text, false); }
};

class ReelkitFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    ReelkitDispatch::GetInstance().Reset();
    REELKIT_REGISTER_EVENT(SendTextNow);
  }

  // A sequence on its own scene object.
  ReelkitSequence& MakeSequence(const std::string& aObjectName, const std::string& aScript) {
    auto& lSequence = GameObject::Create(aObjectName).AddComponent<ReelkitSequence>();
    lSequence.resourcePath = aScript;
    return lSequence;
  }

  // A controller on its own object running aSequences (placed in the scene, kept) in order.
  ReelkitController& MakeController(const std::string& aIdentifier, std::initializer_list<ReelkitSequence*> aSequences) {
    auto& lController = GameObject::Create("Controller " + aIdentifier).AddComponent<ReelkitController>();
    lController.identifier = aIdentifier;
    for (ReelkitSequence* lSequence : aSequences) lController.allSequences.push_back({lSequence, false, {}});
    return lController;
  }

  // Debug lines (info level) written so far.
  std::vector<std::string> Infos() { return Log().Texts(LogLevel::Info); }
};

}  // namespace reelkit_test

// Animator controllers: a controller asset's JSON, and an animator driven by what loads.
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "match3/board/detail/RendererVisibility.h"
#include "story/actions/SequenceExtensions.h"
#include "tests/fuzz/FuzzSupport.h"

// Loads arbitrary text as an animator controller and, if it is accepted, runs it on a fresh object
// for sixty frames. Text that is not JSON, or that the loader refuses, ends the run early without
// counting as a failure. There is no check on the resulting animation; the target looks for
// crashes while parameters change under a running controller.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  Engine& lEngine = Fuzz::World();
  static const bool sRegistered = (board_detail::RendererVisibility::Register(), StateMachineReelkitDispatch::Register(), true);
  (void)sRegistered;
  auto lJson = Json::Parse(Fuzz::Text(aData, aSize));
  if (!lJson) return 0;
  std::string lError;
  auto lController = AnimatorController::FromJson(*lJson, "Fuzz", lError);
  if (!lController) return 0;
  // A controller that loads must run: a second of frames, every parameter touched.
  GameObject& lObject = GameObject::Create("Fuzz");
  Animator& lAnimator = lObject.AddComponent<Animator>();
  lAnimator.SetController(std::make_shared<const AnimatorController>(std::move(*lController)));
  for (int i = 0; i < 60; ++i) {
    if (const AnimatorController* c = lAnimator.GetController()) {
      for (const auto& p : c->parameters) {
        if (p.type == AnimatorParameterType::Trigger) lAnimator.SetTrigger(p.name);
        if (p.type == AnimatorParameterType::Bool) lAnimator.SetBool(p.name, i % 2 == 0);
        // Runs from -30 to 29, so conditions meet negative values, zero and positive ones.
        if (p.type == AnimatorParameterType::Int) lAnimator.SetInteger(p.name, i - 30);
        if (p.type == AnimatorParameterType::Float) lAnimator.SetFloat(p.name, static_cast<float>(i) / 7.0f);
      }
    }
    lEngine.Step(1.0f / 60.0f);
  }
  // Removes the object at once, so it does not wait for a later frame to be cleared away.
  GameObject::DestroyImmediate(&lObject);
  return 0;
}

#pragma once
// A state behaviour for board controllers: on entering its state it switches every renderer of the
// animated object (and its children) on or off, so a state such as a cleared obstacle's hides it.
// Controller form: "behaviours": [ { "type": "RendererVisibility", "visible": false } ].
#include <memory>

#include "engine/Animator.h"

namespace board_detail {

class RendererVisibility : public StateMachineBehaviour {
 public:
  explicit RendererVisibility(bool aVisible) : visible(aVisible) {}
  std::unique_ptr<StateMachineBehaviour> Clone() const override { return std::make_unique<RendererVisibility>(*this); }
  void OnStateEnter(Animator& aAnimator, const AnimatorStateInfo& aState, int aLayer) override;

  // Registers the type for controller assets; safe to call more than once.
  static void Register();

  bool visible = true;  // what the renderers become
};

}  // namespace board_detail

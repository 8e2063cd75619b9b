/*
 * Switches an animated object's renderers on or off when a controller state is entered. Register
 * supplies the factory that builds the behaviour from its JSON fields.
 */
#include "match3/board/detail/RendererVisibility.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Rendering.h"

namespace board_detail {

// Nothing is restored on leaving the state, so showing the object again takes another state with
// the opposite value.
void RendererVisibility::OnStateEnter(Animator& aAnimator, const AnimatorStateInfo& aState, int aLayer) {
  (void)aState, (void)aLayer;
  for (Renderer* lRenderer : aAnimator.GetGameObject().GetComponentsInChildren<Renderer>(true))
    lRenderer->SetEnabled(visible);
}

void RendererVisibility::Register() {
  StateMachineBehaviour::Register("RendererVisibility", [](const OrderedJson& aFields,
                                                           std::string& aError) -> std::unique_ptr<StateMachineBehaviour> {
    auto lVisible = aFields.find("visible");
    // There is no default: a missing member, 1 or "false" in quotes all give an error and null.
    if (lVisible == aFields.end() || !lVisible->is_boolean()) {
      aError = "RendererVisibility: \"visible\" must be true or false";
      return nullptr;
    }
    return std::make_unique<RendererVisibility>(lVisible->get<bool>());
  });
}

}  // namespace board_detail

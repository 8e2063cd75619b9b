#include "park/skins/SkinKinds.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Rendering.h"
#include "engine/Resources.h"
#include "engine/Transform.h"

SpriteRenderer* SpriteSwapSkinnable::Renderer() {
  if (!spriteRenderer.Get()) spriteRenderer = Handle<SpriteRenderer>(GetComponent<SpriteRenderer>());
  return spriteRenderer.Get();
}

GameObject* SpriteSwapSkinnable::getSpriteFX(const std::string& aSprite) {
  if (!hasSpriteFX(aSprite) || !Resources::IsTemplateRegistered(kLampEffect)) return nullptr;
  return Resources::LoadTemplate(kLampEffect);
}

void SpriteSwapSkinnable::RecordDefault() {
  if (!defaultValue.empty()) return;
  if (SpriteRenderer* lRenderer = Renderer()) defaultValue = lRenderer->GetSprite();
}

void SpriteSwapSkinnable::Apply(const std::string& aSprite, int) {
  // An effect leaves the part at once (destroyed at the end of the frame), so the first-child check
  // below sees the part's own children only.
  const auto lRemove = [](GameObject& aEffect) {
    aEffect.GetTransform().SetParent(nullptr, true);
    GameObject::Destroy(&aEffect);
  };
  if (GameObject* lEffect = spriteFXObj.Get()) lRemove(*lEffect);
  spriteFXObj = {};
  Transform& lTransform = GetTransform();
  if (lTransform.ChildCount() > 0) {
    GameObject& lFirst = lTransform.GetChild(0)->GetGameObject();
    if (lFirst.GetName().find("FX") != std::string::npos) lRemove(lFirst);
  }
  if (hasSpriteFX(aSprite))
    if (GameObject* lTemplate = getSpriteFX(aSprite))
      spriteFXObj = Handle<GameObject>(&GameObject::Instantiate(*lTemplate, &lTransform));
  if (SpriteRenderer* lRenderer = Renderer()) lRenderer->SetSprite(aSprite);
}

void IsActiveSkinnable::Apply(const bool& aActive, int) { GetGameObject().SetActive(aActive); }

::Renderer* MaterialSwapSkinnable::FindRenderer() const { return GetComponent<::Renderer>(); }

void MaterialSwapSkinnable::RecordDefault() {
  if (!defaultValue.empty()) return;
  if (::Renderer* lRenderer = FindRenderer()) defaultValue = lRenderer->GetMaterial().GetName();
}

void MaterialSwapSkinnable::Apply(const std::string& aMaterial, int) {
  if (::Renderer* lRenderer = FindRenderer()) lRenderer->GetMaterial() = Material(aMaterial);
}

void MaterialSwapHelper::DoSwap(int aMaterialIndex) {
  if (const auto* lSkin = GetComponent<MaterialSwapSkinnable>(); lSkin && lSkin->IsSkinApplied()) return;
  ::Renderer* lRenderer = GetComponent<::Renderer>();
  if (!lRenderer || aMaterialIndex < 0 || aMaterialIndex >= static_cast<int>(materials.size())) {
    Log::Error("Invalid material swap");
    return;
  }
  lRenderer->GetMaterial() = Material(materials[static_cast<size_t>(aMaterialIndex)]);
}

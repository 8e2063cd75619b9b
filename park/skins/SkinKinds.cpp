/*
 * Implements how each kind of part remembers its default look and puts on a value. The base class
 * calls RecordDefault before each Apply, so the default has to be captured before the first skin
 * changes the component. Sprite, material and audio parts write to a component on their own
 * object, while the template part keeps a map of instances and passes the skin on to the parts
 * inside the shown one.
 */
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
  // Recorded once only: if the renderer starts with "A" and a skin sets "B", the next call must
  // not take "B" as the default.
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
  // Catches an effect that spriteFXObj does not track; only the first child is checked, by name.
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
  // Returns before the index check, so a bad index is not logged while a material skin is applied.
  if (const auto* lSkin = GetComponent<MaterialSwapSkinnable>(); lSkin && lSkin->IsSkinApplied()) return;
  ::Renderer* lRenderer = GetComponent<::Renderer>();
  // With three materials, 0 to 2 pass; negatives are stopped here, before the cast to size_t.
  if (!lRenderer || aMaterialIndex < 0 || aMaterialIndex >= static_cast<int>(materials.size())) {
    Log::Error("Invalid material swap");
    return;
  }
  lRenderer->GetMaterial() = Material(materials[static_cast<size_t>(aMaterialIndex)]);
}

GameObject* PrefabSwap::LoadValue() { return Resources::LoadTemplate(resourcePath); }

AudioClipPtr AudioSwap::LoadValue() { return AudioClip::Find(resourcePath); }

void PrefabSwapSkinnable::SetDefaultValue(GameObject* const&) {
  Log::Error("PrefabSwapSkinnable: the default template is scene data (defaultPrefab) and cannot be set");
}

void PrefabSwapSkinnable::Awake() {
  BaseOverworldSkinnable::Awake();
  // Shows the default template at once, through Apply with index -1.
  Clear();
}

void PrefabSwapSkinnable::Apply(GameObject* const& aTemplate, int aSkinIndex) {
  // With no template to show, the current instance stays visible and its parts keep their skin.
  if (!aTemplate) return;
  // An instance destroyed from outside is made again rather than left as a hole in the map.
  if (Handle<GameObject>& lInstance = prefabToInstance[aTemplate]; !lInstance.Get())
    lInstance = Handle<GameObject>(&GameObject::Instantiate(*aTemplate, &GetTransform()));
  // Activates the chosen instance and hides the others; this comes before the search below, which
  // skips inactive objects.
  for (auto& [lTemplate, lInstance] : prefabToInstance)
    if (GameObject* lObject = lInstance.Get()) lObject->SetActive(lTemplate == aTemplate);
  GameObject* lShown = prefabToInstance[aTemplate].Get();
  for (IOverworldSkinnable* lPart : lShown->GetComponentsInChildren<IOverworldSkinnable>(false)) {
    if (aSkinIndex < 0)
      lPart->Clear();
    else
      lPart->ApplySkin(aSkinIndex);
  }
}

void PrefabSwapSkinnable::Cleanup() {
  // The shown instance stays, as do entries whose instance is already gone, which Apply fills
  // again. Hidden ones are detached first because destruction waits for the end of the frame.
  for (auto lEntry = prefabToInstance.begin(); lEntry != prefabToInstance.end();) {
    GameObject* lInstance = lEntry->second.Get();
    if (lInstance && !lInstance->ActiveSelf()) {
      lInstance->GetTransform().SetParent(nullptr, true);
      GameObject::Destroy(lInstance);
      lEntry = prefabToInstance.erase(lEntry);
    } else {
      ++lEntry;
    }
  }
  // Drops the templates held by the swaps; defaultPrefab is not among them and stays loaded.
  BaseOverworldSkinnable::Cleanup();
}

GameObject* PrefabSwapSkinnable::ShownInstance() const {
  // Tests the instance's own flag, so it is found even while a parent is inactive.
  for (const auto& [lTemplate, lInstance] : prefabToInstance)
    if (GameObject* lObject = lInstance.Get(); lObject && lObject->ActiveSelf()) return lObject;
  return nullptr;
}

AudioSource* AudioSwapSkinnable::Source() {
  if (!audioSource.Get()) audioSource = Handle<AudioSource>(GetComponent<AudioSource>());
  return audioSource.Get();
}

void AudioSwapSkinnable::RecordDefault() {
  if (defaultValue) return;
  if (AudioSource* lSource = Source()) defaultValue = lSource->GetClip();
}

void AudioSwapSkinnable::Apply(const AudioClipPtr& aClip, int) {
  AudioSource* lSource = Source();
  if (!lSource) return;
  // Applying the skin already worn also restarts its clip from the beginning.
  lSource->Stop();
  lSource->SetClip(aClip);
  lSource->Play();
}

#include "app/scenes/PermissionManager.h"

#include "engine/GameObject.h"
#include "services/PermissionPlugin.h"

void PermissionManager::Awake() {
  if (PermissionManager* lLive = sInstance.Get(); lLive && lLive != this) {
    GameObject::Destroy(&GetGameObject());
    return;
  }
  sInstance = this;
  // The plug-in addresses its reply to this name.
  GetGameObject().SetName(std::string(PermissionPlugin::kReceiverName));
  GameObject::DontDestroyOnLoad(GetGameObject());
  permissionManagerClass = PermissionPlugin::FindClass(PermissionPlugin::kClassName);
  activity = PermissionPlugin::CurrentActivity();
}

void PermissionManager::OnDestroy() {
  if (sInstance.Get() == this) sInstance.Reset();
}

void PermissionManager::AskPermission(AndroidPermissions aPermission, std::function<void(bool)> aCallback) {
  callback = std::move(aCallback);
  PermissionPlugin::GrantPermission(permissionManagerClass, activity, static_cast<int>(aPermission));
}

void PermissionManager::PermissionRequestCallbackInternal(const std::string& aMessage) {
  // A reply with no request pending is ignored. The callback answers one request: it is dropped
  // before it runs (so it may ask again), and a second reply finds nothing to call.
  if (!callback) return;
  std::function<void(bool)> lCallback = std::move(callback);
  callback = nullptr;
  lCallback(aMessage == PERMISSION_GRANTED);
}

bool PermissionManager::HandleMessage(std::string_view aName, const MessageArg& aArg) {
  if (aName != PermissionPlugin::kReplyMethod) return false;
  const std::string* lText = std::get_if<std::string>(&aArg);
  PermissionRequestCallbackInternal(lText ? *lText : std::string());
  return true;
}

/*
 * Plays the platform side of a permission request: the caller obtains two fixed handles, passes
 * them back to GrantPermission, and hears the outcome as a message to a named game object. The
 * returned bool says only whether the call was well formed.
 */
#include "services/PermissionPlugin.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "services/AndroidPermissions.h"

namespace {
constexpr int64_t kClassHandle = 1;
constexpr int64_t kActivityHandle = 2;
constexpr int kWriteExternalStorage = 0;
}  // namespace

int64_t PermissionPlugin::FindClass(std::string_view aName) { return aName == kClassName ? kClassHandle : 0; }
int64_t PermissionPlugin::CurrentActivity() { return kActivityHandle; }

bool PermissionPlugin::GrantPermission(int64_t aClass, int64_t aActivity, int aPermission) {
  if (aClass != kClassHandle || aActivity != kActivityHandle || aPermission != kWriteExternalStorage) {
    Log::ErrorF("PermissionPlugin.GrantPermission: bad call (class {}, activity {}, permission {})", aClass,
                aActivity, aPermission);
    return false;
  }
  AndroidPermissions::RequestUserPermission(AndroidPermissions::kWriteExternalStorage);
  // Read now and captured as text, so the later message tells the state at this moment.
  const std::string lAnswer = AndroidPermissions::HasUserAuthorizedPermission(AndroidPermissions::kWriteExternalStorage)
                                  ? "PERMISSION_GRANTED"
                                  : "PERMISSION_DENIED";
  // The system dialog answers on a later frame, on the main thread.
  Engine::Current().AddFrameHook(FrameHook::Early, [lAnswer, lDone = std::make_shared<bool>(false)] {
    // The hook stays registered after its first run, so the shared flag keeps later frames from
    // replying again.
    if (*lDone) return;
    *lDone = true;
    if (GameObject* lReceiver = GameObject::Find(kReceiverName)) lReceiver->SendMessage(kReplyMethod, lAnswer);
  });
  return true;
}

#pragma once
// The wrapper of the studio's Android permission plug-in: asks for a permission and hands the
// plug-in's reply to the one pending callback.
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/Component.h"

class PermissionManager : public Component {
  JR_COMPONENT(PermissionManager)
 public:
  enum class AndroidPermissions : int32_t { writeExternalStorage = 0 };
  static constexpr std::string_view WRITE_EXTERNAL_STORAGE = "WRITE_EXTERNAL_STORAGE";
  static constexpr std::string_view PERMISSION_GRANTED = "PERMISSION_GRANTED";
  static constexpr std::string_view PERMISSION_DENIED = "PERMISSION_DENIED";

  PermissionManager() = default;

  int64_t permissionManagerClass = 0;  // the plug-in's platform class
  int64_t activity = 0;                // the app's current activity
  std::function<void(bool)> callback;  // the pending request's callback

  static PermissionManager* GetInstance() { return sInstance.Get(); }
  // Keeps the callback (replacing a pending one) and asks the plug-in.
  void AskPermission(AndroidPermissions aPermission, std::function<void(bool)> aCallback);
  // The plug-in's reply: the pending callback gets whether it is "PERMISSION_GRANTED", once; it is
  // dropped before it runs, so a later reply without a new request calls nothing.
  void PermissionRequestCallbackInternal(const std::string& aMessage);
  bool HandleMessage(std::string_view aName, const MessageArg& aArg) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline Handle<PermissionManager> sInstance;
};

#pragma once
// Places in the app's scenes and templates where other modules add their parts: the loading
// screen's tip line ("Menus/Loading/LoadingAlt": set LoadingController::tipCtrl to a component
// that is a LoadingTip), the park's and the level's heads-up displays ("ParkUI", "Match3UI": the
// currency displays). Each extension gets the root of the piece being built, still inactive, and
// runs after the app's own builder, in the order added.
#include <functional>
#include <string>
#include <string_view>

class GameObject;

class BuildExtensions {
 public:
  using Extension = std::function<void(GameObject& aRoot)>;
  static constexpr std::string_view kLoadingScreen = "Menus/Loading/LoadingAlt";
  static constexpr std::string_view kParkHud = "ParkUI";
  static constexpr std::string_view kMatch3Hud = "Match3UI";

  static void Add(std::string aPlace, Extension aExtension);
  static void Run(std::string_view aPlace, GameObject& aRoot);
};

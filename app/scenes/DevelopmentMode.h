#pragma once
// Whether the program runs with its development option ("joyridge --dev"). Cheat keys, developer
// panels and debug loaders act only while it is on; a player's run never has it.
class DevelopmentMode {
 public:
  static bool Enabled() { return sEnabled; }
  static void SetEnabled(bool aEnabled) { sEnabled = aEnabled; }

 private:
  static inline bool sEnabled = false;
};

#pragma once
// The online subsystem's part of the game: its managers (backend, analytics, notifications), which
// every scene makes when they do not exist yet and which then live for the rest of the run; the
// developer panel on the park's heads-up display in development runs; and its sequence-script step
// (AnalyticsLogEvent).
class GameObject;

namespace OnlineScenes {
// Called once at boot, before the scenes are built.
void Register();
// Makes each online manager that does not exist yet.
void EnsureManagers();
// Adds the developer panel under aParent when the program runs with its development option.
void AddDeveloperPanel(GameObject& aParent);
}  // namespace OnlineScenes

void RegisterOnlineScenes();

#pragma once
// The live operations' registrations: the seam adapters, the catalogue's arrival, and the managers.
namespace LiveOpsScenes {
// Once per process: installs the park and level adapters and takes the catalogue's arrival.
void Register();
// Makes the purchase controller when none exists (with the other managers at the start scene).
void EnsureManagers();
}  // namespace LiveOpsScenes

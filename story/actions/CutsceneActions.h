#pragma once
// The story's cutscene events, task animators and sequence extensions (this folder), registered for
// scripts and controller assets in one call; it runs by itself wherever the story is linked in.
namespace CutsceneActions {
void Register();
}

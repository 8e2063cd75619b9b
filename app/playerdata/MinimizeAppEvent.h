#pragma once
// Raised by the persistent game data when the app returns to the foreground, with the seconds it
// spent in the background.
#include "engine/Event.h"

using MinimizeAppEvent = Event<float>;

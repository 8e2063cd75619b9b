#pragma once
// Hit and landing sounds keyed by the clip itself: a clip of an audio-database sequence played on the
// "SFX" channel under the clip's identity number written in decimal, so the same clip does not stack.
#include <string_view>

namespace board_detail {
// aRandom picks a random clip of the sequence, otherwise its first clip. Silent when no audio manager
// runs, the key is empty or the sequence has no clip; true when a clip was played.
bool PlayClipKeyedSfx(std::string_view aSequence, bool aRandom);
}

#pragma once
// Plays a random clip of an audio-database sequence on the "SFX" channel, optionally locking the key
// for the rest of the frame. Silent when no audio manager runs or the sequence has no clip.
#include <string_view>

namespace board_detail {
void PlayRandomSfx(std::string_view aSequence, std::string_view aSoundKey, bool aFrameLock);
}

#pragma once
// The save the park-start harness breaks one member of: placeholder until generated.
namespace SavedRecordPark {
inline constexpr const char* kBaseSave = R"({"level":10})";
}

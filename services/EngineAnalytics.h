#pragma once
// The engine's analytics service stand-in: custom events, a name with a map of named values (text,
// 64-bit integer or double). Each accepted event is kept, in order, for this run (at most kLimit; the
// oldest go first); nothing leaves the machine. An event with an empty name or more than kMaxParameters
// values is refused with its result, as the service refuses them.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class EngineAnalytics {
 public:
  enum class AnalyticsResult { Ok, NotInitialized, AnalyticsDisabled, TooManyItems, SizeLimitReached,
                               TooManyRequests, InvalidData, UnsupportedPlatform };
  using Value = std::variant<std::string, int64_t, double>;
  struct CustomEventRecord {
    std::string name;
    std::map<std::string, Value> data;
  };
  static constexpr size_t kLimit = 10000;
  static constexpr size_t kMaxParameters = 10;

  static AnalyticsResult CustomEvent(const std::string& aName, const std::map<std::string, Value>& aData);
  static const std::vector<CustomEventRecord>& Events();
  static void Reset();
};

#pragma once
// One parameter of an analytics event: a name and a typed value (text, 64-bit integer or double).
// Never changed after construction.
#include <cstdint>
#include <string>

class AnalyticsParameter {
 public:
  enum class ParamType : int32_t { paramString = 0, paramLong = 1, paramDouble = 2 };

  AnalyticsParameter(std::string aName, std::string aValue)
      : paramName(std::move(aName)), paramType(ParamType::paramString), paramString(std::move(aValue)) {}
  AnalyticsParameter(std::string aName, const char* aValue) : AnalyticsParameter(std::move(aName), std::string(aValue)) {}
  AnalyticsParameter(std::string aName, int64_t aValue)
      : paramName(std::move(aName)), paramType(ParamType::paramLong), paramLong(aValue) {}
  AnalyticsParameter(std::string aName, int32_t aValue) : AnalyticsParameter(std::move(aName), int64_t{aValue}) {}
  AnalyticsParameter(std::string aName, double aValue)
      : paramName(std::move(aName)), paramType(ParamType::paramDouble), paramDouble(aValue) {}

  // The value as decimal text (a text value unchanged).
  std::string ValueText() const;

  std::string paramName;                          // as it reaches every sink
  ParamType paramType = ParamType::paramString;   // which value field holds the value
  std::string paramString;                        // the value of a text parameter
  int64_t paramLong = 0;                          // the value of an integer parameter
  double paramDouble = 0;                         // the value of a floating-point parameter
};

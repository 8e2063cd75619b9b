/*
 * Turns the one value field that paramType selects into text.
 */
#include "online/AnalyticsParameter.h"

#include <fmt/format.h>

std::string AnalyticsParameter::ValueText() const {
  switch (paramType) {
    case ParamType::paramString: return paramString;
    case ParamType::paramLong: return fmt::format("{}", paramLong);
    case ParamType::paramDouble: return fmt::format("{}", paramDouble);
  }
  // Reached only if paramType holds a number outside the enum.
  return {};
}

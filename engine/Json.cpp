#include "engine/Json.h"

std::optional<OrderedJson> Json::Parse(std::string_view aText, std::string* aError) {
  try {
    return OrderedJson::parse(aText.begin(), aText.end());
  } catch (const nlohmann::json::exception& lEx) {
    if (aError) *aError = lEx.what();
    return std::nullopt;
  }
}

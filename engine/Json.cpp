#include "engine/Json.h"
#include "engine/JsonDepth.h"

#include <fmt/format.h>

#include "engine/Log.h"

std::optional<size_t> Json::FindTooDeep(std::string_view aText, int aMaxDepth) {
  int lDepth = 0;
  bool lInText = false;
  for (size_t i = 0; i < aText.size(); ++i) {
    const char c = aText[i];
    if (lInText) {
      if (c == '\\')
        ++i;  // the escaped character is never the end of the text
      else if (c == '"')
        lInText = false;
      continue;
    }
    switch (c) {
      case '"': lInText = true; break;
      case '[':
      case '{':
        if (++lDepth > aMaxDepth) return i;
        break;
      case ']':
      case '}':
        // A close without its open is the parser's to refuse; the count only must not go below 0.
        if (lDepth > 0) --lDepth;
        break;
      default: break;
    }
  }
  return std::nullopt;
}

std::optional<OrderedJson> Json::Parse(std::string_view aText, std::string* aError) {
  // Refused before the parser sees it: the parser and every reader after it recurse once a level.
  if (const std::optional<size_t> lDeep = FindTooDeep(aText)) {
    if (aError) *aError = fmt::format("nested deeper than {} levels at byte {}", kMaxDepth, *lDeep);
    return std::nullopt;
  }
  try {
    return OrderedJson::parse(aText.begin(), aText.end());
  } catch (const nlohmann::json::exception& lEx) {
    if (aError) *aError = lEx.what();
    return std::nullopt;
  }
}

namespace {
// The value as the message shows it: short, so one line stays one line.
std::string Shown(const OrderedJson& aJson) {
  if (aJson.is_object()) return "an object";
  if (aJson.is_array()) return "a list";
  std::string lText = aJson.dump();
  constexpr size_t kMaxShown = 40;
  if (lText.size() > kMaxShown) lText = lText.substr(0, kMaxShown) + "...";
  return lText;
}
}  // namespace

void Json::detail::Refuse(const OrderedJson& aJson, const char* aWanted) {
  throw MemberError("", fmt::format("{} expected, found {}", aWanted, Shown(aJson)));
}

void Json::detail::OutOfRange(const OrderedJson& aJson, const char* aType) {
  throw MemberError("", fmt::format("{} is out of the range of {}", Shown(aJson), aType));
}

void Json::detail::WarnNotFinite(std::string_view aMember, double aWritten) {
  Log::WarningF("JSON record member \"{}\" is not a finite number; written as {}", aMember, aWritten);
}

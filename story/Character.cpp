#include "story/Character.h"

#include <array>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace {
constexpr std::array<std::pair<std::string_view, Character::Expression>, 8> kExpressions{{
    {"Default", Character::Expression::Default},
    {"Happy", Character::Expression::Happy},
    {"Sad", Character::Expression::Sad},
    {"Angry", Character::Expression::Angry},
    {"Confused", Character::Expression::Confused},
    {"Surprised", Character::Expression::Surprised},
    {"Annoyed", Character::Expression::Annoyed},
    {"Proud", Character::Expression::Proud},
}};

bool ReadText(const OrderedJson& aJson, const char* aField, std::string& aValue, std::string& aError) {
  auto lIt = aJson.find(aField);
  if (lIt == aJson.end() || !lIt->is_string()) {
    aError = std::string("\"") + aField + "\" must be a text";
    return false;
  }
  aValue = lIt->get<std::string>();
  return true;
}
}  // namespace

bool Character::ParseExpression(std::string_view aName, Expression& aExpression) {
  for (const auto& [lName, lValue] : kExpressions)
    if (lName == aName) {
      aExpression = lValue;
      return true;
    }
  return false;
}

std::optional<std::string> Character::GetPortrait(Expression aExpression) {
  auto lPath = expressionPortraitResourcePaths.find(aExpression);
  if (lPath == expressionPortraitResourcePaths.end()) return std::nullopt;
  if (auto lCached = portraitCache.find(aExpression); lCached != portraitCache.end()) return lCached->second;
  if (lPath->second.empty()) return std::nullopt;
  // Sprites are named by their resource path; the load cannot fail, but what it found is cached either way.
  std::optional<std::string> lSprite = lPath->second;
  portraitCache[aExpression] = lSprite;
  return lSprite;
}

bool Character::FromJson(const OrderedJson& aJson, Character& aCharacter, std::string& aError) {
  if (!aJson.is_object()) {
    aError = "a character must be an object";
    return false;
  }
  Character lCharacter;
  if (!ReadText(aJson, "refName", lCharacter.refName, aError)) return false;
  if (lCharacter.refName.empty()) {
    aError = "\"refName\" must not be empty";
    return false;
  }
  std::string lType;
  if (!ReadText(aJson, "displayNameType", lType, aError)) return false;
  if (lType == "Default") {
    lCharacter.displayNameType = DisplayNameType::Default;
  } else if (lType == "Petname") {
    lCharacter.displayNameType = DisplayNameType::Petname;
  } else {
    aError = "\"displayNameType\" must be \"Default\" or \"Petname\", not \"" + lType + "\"";
    return false;
  }
  if (!ReadText(aJson, "prefab", lCharacter.prefab, aError)) return false;
  auto lPortraits = aJson.find("expressionPortraitResourcePaths");
  if (lPortraits == aJson.end() || !lPortraits->is_object()) {
    aError = "\"expressionPortraitResourcePaths\" must be an object of expression -> path";
    return false;
  }
  for (const auto& [lName, lPath] : lPortraits->items()) {
    Expression lExpression{};
    if (!ParseExpression(lName, lExpression)) {
      aError = "\"expressionPortraitResourcePaths\": unknown expression \"" + lName + "\"";
      return false;
    }
    if (!lPath.is_string()) {
      aError = "\"expressionPortraitResourcePaths\": the path of \"" + lName + "\" must be a text";
      return false;
    }
    lCharacter.expressionPortraitResourcePaths[lExpression] = lPath.get<std::string>();
  }
  aCharacter = std::move(lCharacter);
  return true;
}

std::shared_ptr<Character> Character::Load(std::string_view aPath) {
  static std::unordered_map<std::string, std::shared_ptr<Character>> sLoaded;
  const std::string lKey(aPath);
  if (auto lIt = sLoaded.find(lKey); lIt != sLoaded.end()) return lIt->second;
  std::string lError;
  std::optional<OrderedJson> lJson = Resources::LoadJson(aPath, &lError);
  if (!lJson) {
    Log::ErrorF("Failed to load character {}: {}", aPath, lError.empty() ? "missing" : lError);
    return nullptr;
  }
  auto lCharacter = std::make_shared<Character>();
  if (!FromJson(*lJson, *lCharacter, lError)) {
    Log::ErrorF("Failed to load character {}: {}", aPath, lError);
    return nullptr;
  }
  sLoaded.emplace(lKey, lCharacter);
  return lCharacter;
}

namespace CharacterCast {
std::vector<std::shared_ptr<Character>> Load(std::string_view aPath) {
  std::string lError;
  std::optional<OrderedJson> lJson = Resources::LoadJson(aPath, &lError);
  if (!lJson) {
    Log::ErrorF("Failed to load the cast {}: {}", aPath, lError);
    return {};
  }
  return FromJson(*lJson, aPath);
}

std::vector<std::shared_ptr<Character>> FromJson(const OrderedJson& aJson, std::string_view aWhere) {
  std::vector<std::shared_ptr<Character>> lCast;
  const OrderedJson* lList = nullptr;
  if (aJson.is_object() && aJson.contains("characters") && aJson["characters"].is_array()) lList = &aJson["characters"];
  if (!lList) {
    Log::ErrorF("Failed to load the cast {}: \"characters\" must be a list of paths", aWhere);
    return lCast;
  }
  for (size_t i = 0; i < lList->size(); ++i) {
    const OrderedJson& lEntry = (*lList)[i];
    if (!lEntry.is_string()) {
      Log::ErrorF("Failed to load the cast {}: \"characters\"[{}] must be a path", aWhere, i);
      continue;
    }
    if (std::shared_ptr<Character> lCharacter = Character::Load(lEntry.get<std::string>())) lCast.push_back(lCharacter);
  }
  return lCast;
}
}  // namespace CharacterCast

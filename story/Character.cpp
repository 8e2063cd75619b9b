/*
 * Builds characters and casts from JSON resources. Names in the JSON are matched against two
 * constant tables, and ContentReader records what is wrong so that one check at the end decides
 * the outcome. Character::Load keeps parsed characters in a static map by path, and CharacterCast
 * loads its list through it, so casts naming the same path share one object.
 */
#include "story/Character.h"

#include <array>
#include <unordered_map>

#include "engine/ContentReader.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace {
// Serves parsing, the error text and Expressions. A new expression needs a row here and a larger
// count, here and in Expressions; a count above the number of rows would add an entry with an
// empty name, which ParseExpression would then accept for an empty text.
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

constexpr std::array<std::pair<std::string_view, Character::DisplayNameType>, 2> kDisplayNameTypes{{
    {"Default", Character::DisplayNameType::Default},
    {"Petname", Character::DisplayNameType::Petname},
}};

std::string ExpressionNames() {
  std::string lNames;
  for (const auto& [lName, lValue] : kExpressions) lNames += (lNames.empty() ? "" : ", ") + std::string(lName);
  return lNames;
}
}  // namespace

// The match is exact, so "happy" is not found; aExpression keeps its value when the result is
// false.
bool Character::ParseExpression(std::string_view aName, Expression& aExpression) {
  for (const auto& [lName, lValue] : kExpressions)
    if (lName == aName) {
      aExpression = lValue;
      return true;
    }
  return false;
}

// Gives nothing both for an expression without a path and for one whose path is empty; there is no
// fall back to Default here.
std::optional<std::string> Character::GetPortrait(Expression aExpression) {
  auto lPath = expressionPortraitResourcePaths.find(aExpression);
  if (lPath == expressionPortraitResourcePaths.end()) return std::nullopt;
  // The cached value wins over the path text, so changing a path after its first lookup shows no
  // effect until the cache entry goes too.
  if (auto lCached = portraitCache.find(aExpression); lCached != portraitCache.end()) return lCached->second;
  if (lPath->second.empty()) return std::nullopt;
  // Sprites are named by their resource path; the load cannot fail, but what it found is cached either way.
  std::optional<std::string> lSprite = lPath->second;
  portraitCache[aExpression] = lSprite;
  return lSprite;
}

const std::array<std::pair<std::string_view, Character::Expression>, 8>& Character::Expressions() { return kExpressions; }

bool Character::FromJson(const OrderedJson& aJson, Character& aCharacter, std::string& aError) {
  ContentReader lReader;
  // Filled apart from aCharacter, so a failed read leaves the caller's object as it was.
  Character lCharacter;
  if (lReader.RequireObject(aJson, "")) {
    lReader.ReadName(aJson, "refName", "", lCharacter.refName);
    lReader.ReadOneOf(aJson, "displayNameType", "", lCharacter.displayNameType, kDisplayNameTypes, true);
    lReader.Read(aJson, "prefab", "", lCharacter.prefab, true);
    lReader.ForEachMember(aJson, "expressionPortraitResourcePaths", "", true,
                          [&](const std::string& aName, const OrderedJson& aPath, const std::string& aWhere) {
                            Expression lExpression{};
                            if (!ParseExpression(aName, lExpression))
                              return lReader.Fail(aWhere, "is not an expression (one of " + ExpressionNames() + ")");
                            if (!aPath.is_string()) return lReader.Fail(aWhere, "is not a text");
                            lCharacter.expressionPortraitResourcePaths[lExpression] = aPath.get<std::string>();
                          });
  }
  if (lReader.Failed()) {
    aError = lReader.Error();
    return false;
  }
  aCharacter = std::move(lCharacter);
  return true;
}

std::shared_ptr<Character> Character::Load(std::string_view aPath) {
  // Nothing here removes entries, so a loaded character lives until the process ends. Its holders
  // share one object, and a change made through one pointer is seen by the others.
  static std::unordered_map<std::string, std::shared_ptr<Character>> sLoaded;
  const std::string lKey(aPath);
  if (auto lIt = sLoaded.find(lKey); lIt != sLoaded.end()) return lIt->second;
  std::string lError;
  std::optional<OrderedJson> lJson = Resources::LoadJson(aPath, &lError);
  auto lCharacter = std::make_shared<Character>();
  // Covers both a resource that did not load and one that did not parse. The return comes before
  // the emplace, so a failure is not remembered and the next Load of this path tries again.
  if (!lJson || !FromJson(*lJson, *lCharacter, lError)) {
    Log::ErrorF("Failed to load character {}", ContentReader::Line(aPath, lError.empty() ? "missing" : lError));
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
    Log::ErrorF("Failed to load the cast {}", ContentReader::Line(aPath, lError.empty() ? "missing" : lError));
    return {};
  }
  return FromJson(*lJson, aPath);
}

std::vector<std::shared_ptr<Character>> FromJson(const OrderedJson& aJson, std::string_view aWhere) {
  ContentReader lReader;
  std::vector<std::string> lPaths;
  lReader.Read(aJson, "characters", "", lPaths, true);
  // A fault in the list itself empties the whole cast, unlike a fault in a single character below.
  if (lReader.Failed()) {
    Log::ErrorF("Failed to load the cast {}", lReader.Line(aWhere));
    return {};
  }
  std::vector<std::shared_ptr<Character>> lCast;
  // A character that fails to load is left out, its error already logged by Character::Load. Paths
  // A, B, C with a bad B give a cast of A and C, so positions in the cast need not match those in
  // the list.
  for (const std::string& lPath : lPaths)
    if (std::shared_ptr<Character> lCharacter = Character::Load(lPath)) lCast.push_back(lCharacter);
  return lCast;
}
}  // namespace CharacterCast

#pragma once
// A member of the story's cast: the key the story and the texts know them by, how the dialogue panel
// names them, the template of their figure in the park and one portrait per expression.
//
// Characters are content files under "Story/Characters/" (a resource path such as
// "Story/Characters/Sam"), loaded once per path and shared: every dialogue frame and the cast list that
// names the same path get the same asset. A portrait is a sprite, named by its resource path.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"

class Character {
 public:
  enum class Expression { Default = 0, Happy = 1, Sad = 2, Angry = 3, Confused = 4, Surprised = 5, Annoyed = 6, Proud = 7 };
  enum class DisplayNameType { Default = 0, Petname = 1 };
  static constexpr std::string_view kFolder = "Story/Characters/";
  static constexpr size_t kPortraitCacheRoom = 8;

  std::string refName;                            // names-table key, text-style name and lookup key
  DisplayNameType displayNameType = DisplayNameType::Default;
  std::string prefab;                             // resource path of the park figure's template
  std::map<Expression, std::string> expressionPortraitResourcePaths;  // expression -> portrait sprite

  DisplayNameType MyDisplayNameType() const { return displayNameType; }
  // The name of the character's text style: its refName.
  const std::string& StyleKey() const { return refName; }
  // The portrait for an expression, loaded on first use and kept until Cleanup; none without an entry
  // or with an empty path.
  std::optional<std::string> GetPortrait(Expression aExpression);
  void Cleanup() { portraitCache.clear(); }
  size_t CachedPortraitCount() const { return portraitCache.size(); }

  // The shared asset at a resource path; null, with one error line naming the file, when it is missing
  // or broken.
  static std::shared_ptr<Character> Load(std::string_view aPath);
  // Reads a character record; false with aError "<place>: <what>" naming the first fault.
  static bool FromJson(const OrderedJson& aJson, Character& aCharacter, std::string& aError);
  // The expression named by a text ("Happy"); false for an unknown name.
  static bool ParseExpression(std::string_view aName, Expression& aExpression);
  // Every expression with its name, in order.
  static const std::array<std::pair<std::string_view, Expression>, 8>& Expressions();

 private:
  std::map<Expression, std::optional<std::string>> portraitCache;  // a failed load is cached as none
};

// The cast in the order the dialogue replaces their name tokens: "Story/Characters/Cast" lists the
// character paths.
namespace CharacterCast {
inline constexpr std::string_view kCastPath = "Story/Characters/Cast";
// Every character of the cast list; a character that does not load is left out (its error logged), a
// list of another shape loads none (one line naming the file and the place).
std::vector<std::shared_ptr<Character>> Load(std::string_view aPath = kCastPath);
// The same from the cast list's JSON; aWhere names it in the error lines.
std::vector<std::shared_ptr<Character>> FromJson(const OrderedJson& aJson, std::string_view aWhere);
}  // namespace CharacterCast

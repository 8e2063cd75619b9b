#pragma once
// The characters allowed in player, park and pet names: a Latin letter, a digit, white space, a comma,
// "!", "?" or ".". The name prompt drops every typed character that does not match.
#include <regex>

class CharacterValidation {
 public:
  // One allowed character; built once.
  static const std::regex& ValidCharRegex();
};

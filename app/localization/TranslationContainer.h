#pragma once
// One translation table ("Localization/Text/" + file name, XML) read for one language: every
// "string" element's "Id" child maps to the child named by the language code, or to its "en" child
// when the language is missing.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/SystemLanguage.h"

class TranslationContainer {
 public:
  static constexpr std::string_view kFolder = "Localization/Text/";

  // Both load at once; a missing file logs "Failed to load: " + the file name and stays empty.
  TranslationContainer(std::string_view aFileName, std::string_view aLanguageAbbreviation);
  TranslationContainer(std::string_view aFileName, SystemLanguage aLanguage);

  bool IsEmpty() const { return !textTable || textTable->empty(); }
  bool Contains(std::string_view aId) const;
  // The text of an id that is present (test Contains first); "" with an error line otherwise.
  const std::string& Item(std::string_view aId) const;
  void Clear() { textTable.reset(); }
  size_t Count() const { return textTable ? textTable->size() : 0; }

 private:
  void Load(std::string_view aFileName, std::string_view aCode);
  std::unique_ptr<std::unordered_map<std::string, std::string>> textTable;
};

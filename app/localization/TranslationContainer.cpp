/*
 * Builds an id-to-text map for one language from an XML file. Both constructors end in Load, which
 * parses the asset, gathers the "string" elements at any depth and picks the id and text from
 * their children. Contains and Item then work on the map alone, and the XML is dropped when Load
 * returns.
 */
#include "app/localization/TranslationContainer.h"

#include <cstring>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "framework/Utilities.h"

namespace {
void CollectStrings(const Xml::Node& aNode, std::vector<Xml::Node>& aOut) {
  for (Xml::Node lChild = aNode.first_child(); lChild; lChild = lChild.next_sibling()) {
    if (lChild.type() != pugi::node_element) continue;
    if (std::strcmp(lChild.name(), "string") == 0) aOut.push_back(lChild);
    // Descends into "string" elements too, so nested entries are collected after the one around
    // them.
    CollectStrings(lChild, aOut);
  }
}

// The concatenated text of every text node below aNode.
std::string InnerText(const Xml::Node& aNode) {
  std::string lText;
  for (Xml::Node lChild = aNode.first_child(); lChild; lChild = lChild.next_sibling()) {
    if (lChild.type() == pugi::node_pcdata || lChild.type() == pugi::node_cdata)
      lText += lChild.value();
    else if (lChild.type() == pugi::node_element)
      lText += InnerText(lChild);
  }
  return lText;
}
}  // namespace

TranslationContainer::TranslationContainer(std::string_view aFileName, std::string_view aLanguageAbbreviation) {
  Load(aFileName, aLanguageAbbreviation);
}

TranslationContainer::TranslationContainer(std::string_view aFileName, SystemLanguage aLanguage)
    : TranslationContainer(aFileName, Utilities::GetAbbreviationFromLanguage(aLanguage)) {}

bool TranslationContainer::Contains(std::string_view aId) const {
  return textTable && textTable->find(std::string(aId)) != textTable->end();
}

const std::string& TranslationContainer::Item(std::string_view aId) const {
  // A static empty string lets Item return a valid reference even when the id is absent.
  static const std::string sEmpty;
  if (textTable) {
    auto lIt = textTable->find(std::string(aId));
    if (lIt != textTable->end()) return lIt->second;
  }
  Log::ErrorF("TranslationContainer: no text for the id {}", aId);
  return sEmpty;
}

void TranslationContainer::Load(std::string_view aFileName, std::string_view aCode) {
  // The map is created first, so any early return below leaves an empty table rather than a null
  // one.
  textTable = std::make_unique<std::unordered_map<std::string, std::string>>();
  const std::string lPath = std::string(kFolder) + std::string(aFileName);
  std::optional<TextAsset> lAsset = Resources::LoadText(lPath);
  if (!lAsset) {
    Log::Info("Failed to load: " + std::string(aFileName));
    return;
  }
  std::string lError;
  std::unique_ptr<Xml::Document> lDocument = Xml::Parse(lAsset->text, &lError);
  if (!lDocument) {
    Log::ErrorF("{}: not an XML translation table: {}", lPath, lError);
    return;
  }
  std::vector<Xml::Node> lEntries;
  // The collected nodes refer into lDocument, which has to outlive the loop over them.
  CollectStrings(*lDocument, lEntries);
  const std::string lCode(aCode);
  for (const Xml::Node& lEntry : lEntries) {
    std::string lId, lText, lEnglish;
    int lFound = 0;
    // lFound counts the id and the wanted text, in either order. For "fr" with children Id, en, fr
    // it goes 1, 1, 2 and the loop stops. Without an fr child it stays at 1 and all children are
    // scanned, so the English text is found wherever it stands.
    for (Xml::Node lChild = lEntry.first_child(); lChild && lFound < 2; lChild = lChild.next_sibling()) {
      if (lChild.type() != pugi::node_element) continue;
      const std::string_view lName = lChild.name();
      if (lName == "Id") {
        lId = InnerText(lChild);
        ++lFound;
      } else if (lName == lCode) {
        lText = InnerText(lChild);
        ++lFound;
      } else if (lName == "en") {
        lEnglish = InnerText(lChild);
      }
    }
    if (lId.empty()) {
      Log::Error("Translation id: " + lId + " does not exits.");
      continue;
    }
    if (lFound < 2) {
      (*textTable)[lId] = lEnglish;
      Log::Error("Translation for id: " + lId + " does not exits. Defaulting to English.");
    } else {
      (*textTable)[lId] = lText;
    }
  }
}

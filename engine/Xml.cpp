/*
 * Turns pugixml's parse result into an owned document or null, and relies on pugixml's null nodes
 * so that a missing child reads as empty text.
 */
#include "engine/Xml.h"

#include <fmt/format.h>

std::unique_ptr<Xml::Document> Xml::Parse(std::string_view aText, std::string* aError) {
  auto lDoc = std::make_unique<Document>();
  const auto lResult = lDoc->load_buffer(aText.data(), aText.size());
  if (!lResult) {
    if (aError) *aError = fmt::format("{} at offset {}", lResult.description(), lResult.offset);
    return nullptr;
  }
  return lDoc;
}

std::string Xml::ChildText(const Node& aNode, const char* aName) { return aNode.child(aName).text().as_string(); }

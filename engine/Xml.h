#pragma once
// XML documents over pugixml. A text that is not well-formed XML gives an empty result and the
// parser's message, never a crash.
#include <memory>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace Xml {
using Document = pugi::xml_document;
using Node = pugi::xml_node;

// nullptr when the text is not XML; aError, when given, receives "message at offset N".
std::unique_ptr<Document> Parse(std::string_view aText, std::string* aError = nullptr);
// The text of the first child element named aName, or "" when there is none.
std::string ChildText(const Node& aNode, const char* aName);
}  // namespace Xml

// The content reader's keyed tables and named choices: the place a fault names, and that a fault
// leaves the value read so far as it was.
#include <gtest/gtest.h>

#include "engine/ContentReader.h"
#include "engine/Json.h"

namespace {
enum class Side { Left, Right };
// The order of the pairs matters, because the refusal lists the allowed names in it: "is not one
// of Left, Right".
constexpr std::array<std::pair<std::string_view, Side>, 2> kSides{{{"Left", Side::Left}, {"Right", Side::Right}}};

// The parse result is dereferenced unchecked, so the text passed in must be well-formed JSON.
OrderedJson Parsed(const char* aText) { return *Json::Parse(aText); }
}  // namespace

TEST(ContentReader, KeyedTablesNameTheKeyAndStopAtTheFirstFault) {
  const OrderedJson lJson = Parsed(R"({"table": {"first": 1, "second": "two", "third": 3}})");
  ContentReader lReader;
  std::vector<std::string> lSeen;
  // The callback reports its fault to the same reader that is walking the table. That ends the
  // walk: "second" is seen and refused, "third" is not visited.
  lReader.ForEachMember(lJson, "table", "", true, [&](const std::string& aKey, const OrderedJson& aValue, const std::string& aWhere) {
    lSeen.push_back(aKey);
    if (!aValue.is_number()) lReader.Fail(aWhere, "is not a number");
  });
  EXPECT_EQ(lSeen, (std::vector<std::string>{"first", "second"}));
  // Line joins three parts: the given file, the place of the fault (table plus key) and the
  // reason.
  EXPECT_EQ(lReader.Line("Some/File"), "Some/File: table.second: is not a number");
}

TEST(ContentReader, KeyedTableFaultsOfShape) {
  struct Case {
    const char* text;
    const char* error;
  };
  // For the list the fault lies in the root itself, which has no place, so the message starts
  // without a prefix.
  for (const Case& c : {Case{R"({})", "table: missing"}, Case{R"({"table": [1]})", "table: is not an object"},
                        Case{R"([])", "is not an object"}}) {
    ContentReader lReader;
    int lCalls = 0;
    lReader.ForEachMember(Parsed(c.text), "table", "", true, [&](auto&&...) { ++lCalls; });
    EXPECT_EQ(lReader.Error(), c.error) << c.text;
    EXPECT_EQ(lCalls, 0) << c.text;
  }
}

TEST(ContentReader, AKeyThatIsNoPlainNameIsQuotedOnOneLine) {
  EXPECT_EQ(ContentReader::Key("table", "Match3_Pop-2"), "table.Match3_Pop-2");
  EXPECT_EQ(ContentReader::Key("table", "two words"), "table[\"two words\"]");
  // The line break and the quote inside the key come out escaped, which keeps the message on one
  // line.
  EXPECT_EQ(ContentReader::Key("table", "a\nb\"c"), "table[\"a\\nb\\\"c\"]");
  EXPECT_EQ(ContentReader::Key("table", ""), "table[\"\"]");
}

TEST(ContentReader, NamedChoices) {
  struct Case {
    const char* text;
    Side side;     // after the read, from Right
    const char* error;
  };
  // Names match by exact case, so "left" is refused. An absent optional member is no fault, and
  // lSide stays Right.
  for (const Case& c : {Case{R"({"side": "Left"})", Side::Left, ""}, Case{R"({})", Side::Right, ""},
                        Case{R"({"side": "left"})", Side::Right, "side: is not one of Left, Right"},
                        Case{R"({"side": 0})", Side::Right, "side: is not a text"}}) {
    ContentReader lReader;
    Side lSide = Side::Right;
    lReader.ReadOneOf(Parsed(c.text), "side", "", lSide, kSides);
    EXPECT_EQ(lSide, c.side) << c.text;
    EXPECT_EQ(lReader.Error(), c.error) << c.text;
  }
  ContentReader lRequired;
  Side lSide = Side::Right;
  // The final argument makes the member required, and "frames[2]" is put before its name in the
  // fault.
  lRequired.ReadOneOf(Parsed("{}"), "side", "frames[2]", lSide, kSides, true);
  EXPECT_EQ(lRequired.Error(), "frames[2].side: missing");
}

#pragma once
// The rich-text label.
//
// The text may hold tags: <b>, <i>, <u>, <s>, <color=...>, <size=...>, <alpha=...>, <sprite=...> and
// any other <name...> or </name>, and named styles <style="name">...</style> whose opening and closing
// tags come from the process-wide style sheet (TextStyleSheet). Tags never count as characters; an
// unknown style drops its tags. A '<' that does not start a well-formed tag is a character.
//
// The visible-character limit shows the first N characters of the parsed text (all when negative,
// the default). Characters are Unicode code points.
//
// Sizes are deterministic, for layout and tests: every character advances 0.5 x fontSize, a line is
// 1.2 x fontSize x lineSpacing high; with wrapping on, words wrap greedily at the width (a word longer
// than the width takes a line of its own, unbroken).
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/UIGraphic.h"

class TextStyleSheet {
 public:
  static void Define(std::string aName, std::string aOpening, std::string aClosing);
  static bool Has(std::string_view aName);
  static void Clear();
};

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class Text : public Graphic {
  JR_COMPONENT(Text)
 public:
  Text() = default;
  explicit Text(std::string aText) : mText(std::move(aText)) {}

  // Scene-data fields.
  float fontSize = 36;
  float lineSpacing = 1.0f;
  bool wordWrapping = true;
  bool richText = true;
  TextAlignment alignment = TextAlignment::Center;

  const std::string& GetText() const { return mText; }
  void SetText(std::string aText) { mText = std::move(aText); }
  int MaxVisibleCharacters() const { return mMaxVisible; }
  void SetMaxVisibleCharacters(int aCount) { mMaxVisible = aCount; }

  // The text with styles expanded and every tag removed.
  std::string ParsedText() const;
  // Characters of the parsed text.
  int CharacterCount() const;
  // The parsed text up to the visible-character limit.
  std::string VisibleText() const;
  // The text with named styles expanded, other tags kept.
  std::string ExpandedText() const;

  // The size aText takes within aWidth x aHeight (0 or less: unbounded); the height bound does not
  // clip the result.
  Vector2 GetPreferredValues(std::string_view aText, float aWidth, float aHeight) const;
  Vector2 GetPreferredValues(float aWidth, float aHeight) const { return GetPreferredValues(mText, aWidth, aHeight); }
  // Of the current text within the current rectangle's width.
  float PreferredWidth() const;
  float PreferredHeight() const;
  // The parsed text's lines as wrapped within aWidth.
  std::vector<std::string> WrappedLines(std::string_view aText, float aWidth) const;

  static std::string StripTags(std::string_view aText, bool aExpandStyles = true);
  static std::string ExpandStyles(std::string_view aText);
  static int CountCodePoints(std::string_view aText);

 private:
  std::string mText;
  int mMaxVisible = -1;
};

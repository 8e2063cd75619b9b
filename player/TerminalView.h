#pragma once
// The terminal front end's picture of the game.
#include <filesystem>
#include <string>

#include "player/GlyphTable.h"

class TerminalView {
 public:
  explicit TerminalView(GlyphTable aGlyphs = {}, bool aColour = false);

  // The main camera's view as a grid of characters, then the visible UI as lines.
  std::string Render() const;
  // A PNG picture of the main camera's view; false with aError saying why.
  bool WriteSnapshot(const std::filesystem::path& aFile, std::string& aError) const;

 private:
  GlyphTable mGlyphs;
  bool mColour;
};

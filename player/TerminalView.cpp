#include "player/TerminalView.h"

TerminalView::TerminalView(GlyphTable aGlyphs, bool aColour) : mGlyphs(std::move(aGlyphs)), mColour(aColour) {}

std::string TerminalView::Render() const { return {}; }

bool TerminalView::WriteSnapshot(const std::filesystem::path& aFile, std::string& aError) const {
  aError = "cannot write " + aFile.string();
  return false;
}

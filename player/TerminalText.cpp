/*
 * Reads text one UTF-8 sequence at a time, copying what may be printed and writing the rest as
 * hexadecimal codes. Sequence is the single decoder behind both Escape and HasControl, so the test
 * and the rewriting agree on which bytes are well formed. The two public escapers differ in one
 * flag, which lets '\n' through.
 */
#include "player/TerminalText.h"

#include <cstdint>

#include <fmt/format.h>

namespace {
// The length of the well-formed UTF-8 sequence at aText[aAt] and its code point; 0 when the bytes
// there are not one (a lone continuation byte, an overlong form, a surrogate, a cut-off sequence).
size_t Sequence(std::string_view aText, size_t aAt, uint32_t& aCode) {
  const auto lByte = [&](size_t i) { return static_cast<unsigned char>(aText[i]); };
  const unsigned char lLead = lByte(aAt);
  size_t lLength = 0;
  uint32_t lMin = 0;
  if (lLead < 0x80) {
    aCode = lLead;
    return 1;
  } else if (lLead >= 0xC2 && lLead <= 0xDF) {
    lLength = 2, aCode = lLead & 0x1Fu, lMin = 0x80;
  } else if (lLead >= 0xE0 && lLead <= 0xEF) {
    lLength = 3, aCode = lLead & 0x0Fu, lMin = 0x800;
  } else if (lLead >= 0xF0 && lLead <= 0xF4) {
    lLength = 4, aCode = lLead & 0x07u, lMin = 0x10000;
  } else {
    return 0;
  }
  // Checked before the loop below, so a sequence cut off by the end of the text is not read past
  // it.
  if (aAt + lLength > aText.size()) return 0;
  for (size_t i = 1; i < lLength; ++i) {
    if ((lByte(aAt + i) & 0xC0u) != 0x80u) return 0;
    aCode = (aCode << 6) | (lByte(aAt + i) & 0x3Fu);
  }
  // The bytes E0 80 80 decode to 0, below the 0x800 that a three-byte form must reach, and are
  // refused.
  if (aCode < lMin || aCode > 0x10FFFF || (aCode >= 0xD800 && aCode <= 0xDFFF)) return 0;
  return lLength;
}

bool IsControl(uint32_t aCode) { return aCode < 0x20 || (aCode >= 0x7F && aCode <= 0x9F); }

std::string Escape(std::string_view aText, bool aKeepLines) {
  std::string lOut;
  lOut.reserve(aText.size());
  for (size_t i = 0; i < aText.size();) {
    uint32_t lCode = 0;
    const size_t lLength = Sequence(aText, i, lCode);
    if (lLength == 0) {
      lOut += fmt::format("\\x{:02X}", static_cast<unsigned char>(aText[i]));
      // Skips one byte only, so an A after a stray C3 is still read as itself.
      ++i;
      continue;
    }
    if (IsControl(lCode) && !(aKeepLines && lCode == '\n')) {
      lOut += lCode < 0x80 ? fmt::format("\\x{:02X}", lCode) : fmt::format("\\u{:04X}", lCode);
    } else {
      lOut.append(aText.substr(i, lLength));
    }
    i += lLength;
  }
  return lOut;
}
}  // namespace

std::string TerminalText::Escaped(std::string_view aText) { return Escape(aText, false); }

std::string TerminalText::EscapedLines(std::string_view aText) { return Escape(aText, true); }

bool TerminalText::HasControl(std::string_view aText) {
  for (size_t i = 0; i < aText.size();) {
    uint32_t lCode = 0;
    const size_t lLength = Sequence(aText, i, lCode);
    if (lLength == 0 || IsControl(lCode)) return true;
    i += lLength;
  }
  return false;
}

/*
 * Makes, reads and prints 16-byte GUIDs. NewGuid draws from one process-wide generator that Seed
 * can restart, so its results repeat for a given seed; NewSecureGuid asks the kernel and is
 * untouched by Seed. Both then set the same version and variant bits. TryParse and ToString take
 * the bytes in text order, so a parsed GUID prints as the same digits in lower case.
 */
#include "engine/Guid.h"

#include <sys/random.h>

#include <cctype>
#include <cerrno>
#include <random>
#include <stdexcept>

namespace {
std::mt19937_64& Gen() {
  static std::mt19937_64 sGen(std::random_device{}());
  return sGen;
}
int HexValue(char aC) {
  if (aC >= '0' && aC <= '9') return aC - '0';
  aC = static_cast<char>(std::tolower(static_cast<unsigned char>(aC)));
  if (aC >= 'a' && aC <= 'f') return aC - 'a' + 10;
  return -1;
}
}  // namespace

void Guid::Seed(uint64_t aSeed) { Gen().seed(aSeed); }

Guid Guid::NewGuid() {
  Guid lG;
  // Two 64-bit draws, each cut low byte first by shifting, so a seed gives the same bytes whatever
  // the machine's byte order.
  for (int i = 0; i < 16; i += 8) {
    const uint64_t lDraw = Gen()();
    for (int b = 0; b < 8; ++b) lG.mBytes[i + b] = static_cast<uint8_t>(lDraw >> (8 * b));
  }
  // Fixed bits replace random ones: in byte 6, 0xab becomes 0x4b; in byte 8, 0xff becomes 0xbf.
  lG.mBytes[6] = static_cast<uint8_t>((lG.mBytes[6] & 0x0f) | 0x40);
  lG.mBytes[8] = static_cast<uint8_t>((lG.mBytes[8] & 0x3f) | 0x80);
  return lG;
}

Guid Guid::NewSecureGuid() {
  Guid lG;
  size_t lDone = 0;
  while (lDone < lG.mBytes.size()) {
    // The kernel may return fewer bytes than asked, so each pass continues at lDone.
    const ssize_t lGot = getrandom(lG.mBytes.data() + lDone, lG.mBytes.size() - lDone, 0);
    if (lGot < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("the operating system's random source failed");
    }
    lDone += static_cast<size_t>(lGot);
  }
  lG.mBytes[6] = static_cast<uint8_t>((lG.mBytes[6] & 0x0f) | 0x40);
  lG.mBytes[8] = static_cast<uint8_t>((lG.mBytes[8] & 0x3f) | 0x80);
  return lG;
}

std::optional<Guid> Guid::TryParse(std::string_view aText) {
  if (aText.size() == 38 && aText.front() == '{' && aText.back() == '}') aText = aText.substr(1, 36);
  std::string lHex;
  if (aText.size() == 36) {
    for (size_t i = 0; i < aText.size(); ++i) {
      const bool lDash = i == 8 || i == 13 || i == 18 || i == 23;
      // Dashes must stand at these four places and nowhere else, which leaves exactly 32
      // characters in lHex for the loop below.
      if (lDash != (aText[i] == '-')) return std::nullopt;
      if (!lDash) lHex += aText[i];
    }
  } else if (aText.size() == 32) {
    lHex = aText;
  } else {
    return std::nullopt;
  }
  Guid lG;
  for (int i = 0; i < 16; ++i) {
    const int lHi = HexValue(lHex[2 * i]), lLo = HexValue(lHex[2 * i + 1]);
    if (lHi < 0 || lLo < 0) return std::nullopt;
    lG.mBytes[i] = static_cast<uint8_t>(lHi * 16 + lLo);
  }
  return lG;
}

std::string Guid::ToString() const {
  static const char* kDigits = "0123456789abcdef";
  std::string lOut;
  lOut.reserve(36);
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) lOut += '-';
    lOut += kDigits[mBytes[i] >> 4];
    lOut += kDigits[mBytes[i] & 0xf];
  }
  return lOut;
}

bool Guid::IsEmpty() const {
  for (auto b : mBytes)
    if (b) return false;
  return true;
}

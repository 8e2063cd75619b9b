#pragma once
// GUID texts: 32 lowercase hex digits in the 8-4-4-4-12 form. New GUIDs are version 4 and come from a
// generator of their own, so making one never moves the game's shared random sequence.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Guid {
 public:
  Guid() = default;
  static Guid NewGuid();
  // A version-4 GUID whose 122 random bits all come from the operating system's secure random source,
  // never from the seedable generator: for identities (the device id), which must not be guessable.
  static Guid NewSecureGuid();
  static Guid Empty() { return Guid(); }
  // Reads "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" (any case, braces allowed) or 32 bare hex digits.
  static std::optional<Guid> TryParse(std::string_view aText);
  // Seeds the GUID generator (tests and seeded runs).
  static void Seed(uint64_t aSeed);

  std::string ToString() const;
  bool IsEmpty() const;
  bool operator==(const Guid&) const = default;

 private:
  std::array<uint8_t, 16> mBytes{};
};

#pragma once
// The device's language, by the platform's system-language number (42 is Unknown).
#include <cstdint>
#include <string_view>

enum class SystemLanguage : int32_t {
  Afrikaans = 0, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
  Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian,
  Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian,
  Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
  ChineseTraditional, Unknown
};

// The value's name ("English", "ChineseSimplified"); the number in decimal outside the list.
std::string_view EnumName(SystemLanguage aLanguage);

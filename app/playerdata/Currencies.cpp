/*
 * Gives each listed currency its enumerator's spelling, as a string literal that stays valid for
 * the whole run and is not to be freed.
 */
#include "app/playerdata/Currencies.h"

#include <string>

const char* CurrencyName(Currencies aCurrency) {
  switch (aCurrency) {
    case Currencies::COINS: return "COINS";
    case Currencies::BANK: return "BANK";
    case Currencies::TICKETS: return "TICKETS";
    case Currencies::RESEARCH: return "RESEARCH";
    case Currencies::LIVES: return "LIVES";
    case Currencies::BOOST_JACKHAMMER: return "BOOST_JACKHAMMER";
    case Currencies::BOOST_BALLOON: return "BOOST_BALLOON";
    case Currencies::BOOST_FIREWORK: return "BOOST_FIREWORK";
    case Currencies::BOOST_BARREL: return "BOOST_BARREL";
    case Currencies::BOOST_RAINBOW: return "BOOST_RAINBOW";
    case Currencies::BOOST_ELITE_EAGLE: return "BOOST_ELITE_EAGLE";
    case Currencies::BOOST_ELITE_FREEFALL: return "BOOST_ELITE_FREEFALL";
    case Currencies::BOOST_ELITE_BROOM: return "BOOST_ELITE_BROOM";
  }
  // Reached by a value that matches no case, such as a number cast to Currencies; callers
  // therefore never get null.
  return "Currencies(?)";
}

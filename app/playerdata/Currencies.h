#pragma once
// Every countable thing the player owns, by the number rewards, purchases and the save file use.

enum class Currencies : int {
  COINS = 0,
  BANK = 1,
  TICKETS = 2,
  RESEARCH = 3,  // research points are no VirtualCurrency: no counter answers to this value
  LIVES = 4,
  BOOST_JACKHAMMER = 5,
  BOOST_BALLOON = 6,
  BOOST_FIREWORK = 7,
  BOOST_BARREL = 8,
  BOOST_RAINBOW = 9,
  BOOST_ELITE_EAGLE = 10,
  BOOST_ELITE_FREEFALL = 11,
  BOOST_ELITE_BROOM = 12,
};

// The enum's own name of a value ("COINS"); "Currencies(?)" for a number outside the list.
const char* CurrencyName(Currencies aCurrency);

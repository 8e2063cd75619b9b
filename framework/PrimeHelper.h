#pragma once
// Table sizes of the serializable hash table: primes from a fixed size table, larger ones by search.
#include <array>
#include <cstdint>

class PrimeHelper {
 public:
  // The size table, ascending.
  static const std::array<int32_t, 72> Primes;
  // The largest capacity a table grows to by doubling.
  static constexpr int32_t MaxPrimeArrayLength = 2146435069;

  // An even candidate is prime only when it is 2; an odd one when no odd divisor up to its square root
  // divides it (so 1 counts as prime).
  static bool IsPrime(int32_t aCandidate);
  // The first size-table entry >= aMin; above the table the first odd prime p >= aMin with
  // (p - 1) mod 101 != 0; aMin itself when none is found. Raises an argument error "min < 0".
  static int32_t GetPrime(int32_t aMin);
  // GetPrime(2 x aOldSize), capped at MaxPrimeArrayLength.
  static int32_t ExpandPrime(int32_t aOldSize);
};

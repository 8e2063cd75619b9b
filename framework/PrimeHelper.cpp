/*
 * Picks hash table sizes: ExpandPrime doubles the old size and hands it to GetPrime, which scans
 * the size table and, past its last entry, tests odd numbers with IsPrime.
 */
#include "framework/PrimeHelper.h"

#include <cmath>

#include "framework/Exceptions.h"

const std::array<int32_t, 72> PrimeHelper::Primes = {
    3,       7,       11,      17,      23,      29,      37,      47,      59,      71,      89,      107,
    131,     163,     197,     239,     293,     353,     431,     521,     631,     761,     919,     1103,
    1327,    1597,    1931,    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
    12143,   14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,
    108631,  130363,  156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
    968897,  1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

bool PrimeHelper::IsPrime(int32_t aCandidate) {
  if ((aCandidate & 1) == 0) return aCandidate == 2;
  const int32_t lLimit = static_cast<int32_t>(std::sqrt(static_cast<double>(aCandidate)));
  for (int32_t lDivisor = 3; lDivisor <= lLimit; lDivisor += 2)
    if (aCandidate % lDivisor == 0) return false;
  return true;
}

int32_t PrimeHelper::GetPrime(int32_t aMin) {
  if (aMin < 0) throw ArgumentException("min < 0");
  // The table ascends, so the first match is the smallest that fits: 8 gives 11.
  for (int32_t lPrime : Primes)
    if (lPrime >= aMin) return lPrime;
  // Setting the low bit makes the start odd, so steps of 2 skip even numbers.
  for (int32_t lCandidate = aMin | 1; lCandidate < INT32_MAX; lCandidate += 2)
    if (IsPrime(lCandidate) && (lCandidate - 1) % 101 != 0) return lCandidate;
  return aMin;
}

int32_t PrimeHelper::ExpandPrime(int32_t aOldSize) {
  // Doubled in 64 bits, because a size above 1073741823 would overflow int32_t before the cap is
  // tested. A size of 7 asks for 14 and gets 17.
  const int64_t lNewSize = 2 * static_cast<int64_t>(aOldSize);
  if (aOldSize < MaxPrimeArrayLength && lNewSize > MaxPrimeArrayLength) return MaxPrimeArrayLength;
  return GetPrime(static_cast<int32_t>(lNewSize));
}

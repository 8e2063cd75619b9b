/*
 * Converts between calendar dates, en-US or ISO text and a count of 100 ns ticks from 1 January of
 * year 1, and supplies the current time in that form. Parsing goes from TryParse to ParseUs, then
 * ParseIso; both walk a Cursor, check the date in DaysOf and combine the day count with a
 * TimeParts in TicksOf. Going back, CivilOf recovers the calendar date from ticks for the
 * accessors and the two text writers. Two pieces of process-wide state sit behind function-local
 * statics: the local offset used by the kind conversions, and the installed clock that UtcNow
 * reads.
 */
#include "engine/DateTime.h"

#include <cctype>
#include <chrono>
#include <cmath>
#include <limits>

#include <date/date.h>
#include <fmt/format.h>

namespace {
// Days from 1 Jan 0001 to 1 Jan 1970.
constexpr int64_t kEpochDays = 719162;
// The Unix epoch in ticks; the system clock counts from 1970, so this is added to reach the year 1
// origin.
constexpr int64_t kUnixEpochTicks = kEpochDays * TimeSpan::TicksPerDay;

// Held in a function-local static, so it exists, as zero, whenever it is first asked for, even
// during static initialisation.
TimeSpan& LocalOffsetRef() {
  static TimeSpan sOffset;
  return sOffset;
}

// Rounds to the nearest tick, with NaN read as 0. The limits are tested with >= and <= because the
// int64 maximum rounds up to 2^63 as a double, and rounding that value back to an integer would
// overflow.
int64_t ClampTicks(double aTicks) {
  if (!(aTicks == aTicks)) return 0;
  if (aTicks >= static_cast<double>(std::numeric_limits<int64_t>::max())) return std::numeric_limits<int64_t>::max();
  if (aTicks <= static_cast<double>(std::numeric_limits<int64_t>::min())) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(std::llround(aTicks));
}

// Day 0 becomes -719162 relative to 1970, which is 1 January 0001. The division truncates, which
// matches whole days only while the ticks are not negative.
date::year_month_day CivilOf(int64_t aTicks) {
  const int64_t lDays = aTicks / TimeSpan::TicksPerDay - kEpochDays;
  return date::year_month_day{date::sys_days{date::days{lDays}}};
}

// Counts days from 1 January 0001, so 1 January 1970 gives 719162. The plain range test comes
// before the casts to unsigned; ok() then refuses days the month lacks, such as 30 February.
std::optional<int64_t> DaysOf(int aYear, int aMonth, int aDay) {
  if (aYear < 1 || aYear > 9999 || aMonth < 1 || aMonth > 12 || aDay < 1 || aDay > 31) return std::nullopt;
  const date::year_month_day lYmd{date::year{aYear}, date::month{static_cast<unsigned>(aMonth)},
                                  date::day{static_cast<unsigned>(aDay)}};
  if (!lYmd.ok()) return std::nullopt;
  return date::sys_days{lYmd}.time_since_epoch().count() + kEpochDays;
}

// A tiny cursor over the text for the hand-written parse.
struct Cursor {
  // A view, not a copy: the text must outlive the cursor.
  std::string_view text;
  size_t pos = 0;
  bool AtEnd() const { return pos >= text.size(); }
  // Yields a NUL at the end, so callers can compare the next character without testing AtEnd
  // first.
  char Peek() const { return AtEnd() ? '\0' : text[pos]; }
  void SkipSpaces() {
    while (!AtEnd() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
  }
  bool Take(char aC) {
    if (Peek() != aC) return false;
    ++pos;
    return true;
  }
  // Up to aMaxDigits digits; at least one.
  std::optional<int> Number(int aMaxDigits, int* aDigitsRead = nullptr) {
    // Digits past the limit stay unread and make the next step fail: in "123/4/2024" the month
    // reads as 12, then Take('/') meets the 3. The callers ask for at most 4 digits, so the int
    // cannot overflow.
    int lValue = 0, lCount = 0;
    while (!AtEnd() && lCount < aMaxDigits && std::isdigit(static_cast<unsigned char>(text[pos]))) {
      lValue = lValue * 10 + (text[pos] - '0');
      ++pos;
      ++lCount;
    }
    if (aDigitsRead) *aDigitsRead = lCount;
    if (lCount == 0) return std::nullopt;
    return lValue;
  }
};

// The defaults mean midnight, which is what a text with a date alone gets.
struct TimeParts {
  int hour = 0, minute = 0, second = 0;
  int64_t fraction = 0;  // ticks
};

// "h:mm[:ss[.fffffff]]" with an optional AM/PM designator.
std::optional<TimeParts> ParseTime(Cursor& aCur, bool aAllowDesignator) {
  TimeParts lT;
  auto lH = aCur.Number(2);
  if (!lH || !aCur.Take(':')) return std::nullopt;
  auto lM = aCur.Number(2);
  if (!lM) return std::nullopt;
  lT.hour = *lH;
  lT.minute = *lM;
  if (aCur.Take(':')) {
    auto lS = aCur.Number(2);
    if (!lS) return std::nullopt;
    lT.second = *lS;
    if (aCur.Peek() == '.' || aCur.Peek() == ',') {
      ++aCur.pos;
      int lDigits = 0;
      int64_t lFrac = 0;
      while (!aCur.AtEnd() && std::isdigit(static_cast<unsigned char>(aCur.Peek()))) {
        // Digits after the seventh are below one tick: they are consumed but dropped, not rounded.
        if (lDigits < 7) {
          lFrac = lFrac * 10 + (aCur.Peek() - '0');
          ++lDigits;
        }
        ++aCur.pos;
      }
      if (lDigits == 0) return std::nullopt;
      // Scales a short fraction to ticks: ".5" reads as 5 with one digit, then six more tens give
      // 5000000, half a second.
      for (int i = lDigits; i < 7; ++i) lFrac *= 10;
      lT.fraction = lFrac;
    }
  }
  if (aAllowDesignator) {
    // The position is put back when no designator follows, so whatever comes next is judged by the
    // caller.
    const size_t lSave = aCur.pos;
    aCur.SkipSpaces();
    const char lC = static_cast<char>(std::toupper(static_cast<unsigned char>(aCur.Peek())));
    if (lC == 'A' || lC == 'P') {
      ++aCur.pos;
      if (std::toupper(static_cast<unsigned char>(aCur.Peek())) != 'M') return std::nullopt;
      ++aCur.pos;
      // With a designator the hour must be on the 12-hour clock. 12 AM becomes 0, 12 PM stays 12
      // and 9 PM becomes 21; "13:00 PM" is refused.
      if (lT.hour < 1 || lT.hour > 12) return std::nullopt;
      if (lC == 'A' && lT.hour == 12) lT.hour = 0;
      if (lC == 'P' && lT.hour != 12) lT.hour += 12;
    } else {
      aCur.pos = lSave;
    }
  }
  if (lT.hour > 23 || lT.minute > 59 || lT.second > 59) return std::nullopt;
  return lT;
}

// The tick constants are 64-bit, so each product is computed in 64 bits although the time parts
// are ints.
int64_t TicksOf(int64_t aDays, const TimeParts& aT) {
  return aDays * TimeSpan::TicksPerDay + aT.hour * TimeSpan::TicksPerHour + aT.minute * TimeSpan::TicksPerMinute +
         aT.second * TimeSpan::TicksPerSecond + aT.fraction;
}

// "M/d/yyyy[ time]".
std::optional<DateTime> ParseUs(std::string_view aText) {
  Cursor lCur{aText};
  lCur.SkipSpaces();
  auto lMonth = lCur.Number(2);
  if (!lMonth || !lCur.Take('/')) return std::nullopt;
  auto lDay = lCur.Number(2);
  if (!lDay || !lCur.Take('/')) return std::nullopt;
  int lYearDigits = 0;
  auto lYear = lCur.Number(4, &lYearDigits);
  // A two-digit year is refused, so no century is ever assumed.
  if (!lYear || lYearDigits != 4) return std::nullopt;
  auto lDays = DaysOf(*lYear, *lMonth, *lDay);
  if (!lDays) return std::nullopt;
  TimeParts lTime;
  lCur.SkipSpaces();
  if (!lCur.AtEnd()) {
    auto lT = ParseTime(lCur, true);
    if (!lT) return std::nullopt;
    lTime = *lT;
  }
  lCur.SkipSpaces();
  // Anything left over fails the whole parse rather than being ignored.
  if (!lCur.AtEnd()) return std::nullopt;
  return DateTime(TicksOf(*lDays, lTime), DateTimeKind::Unspecified);
}

// "yyyy-MM-dd[(T| )HH:mm[:ss[.fffffff]]][Z|(+|-)hh[:]mm]".
std::optional<DateTime> ParseIso(std::string_view aText) {
  Cursor lCur{aText};
  lCur.SkipSpaces();
  int lYearDigits = 0;
  auto lYear = lCur.Number(4, &lYearDigits);
  if (!lYear || lYearDigits != 4 || !lCur.Take('-')) return std::nullopt;
  auto lMonth = lCur.Number(2);
  if (!lMonth || !lCur.Take('-')) return std::nullopt;
  auto lDay = lCur.Number(2);
  if (!lDay) return std::nullopt;
  auto lDays = DaysOf(*lYear, *lMonth, *lDay);
  if (!lDays) return std::nullopt;
  TimeParts lTime;
  DateTimeKind lKind = DateTimeKind::Unspecified;
  int64_t lOffsetTicks = 0;
  // A date alone skips this block and stays Unspecified; a zone is accepted only after a time.
  if (lCur.Peek() == 'T' || lCur.Peek() == 't' || lCur.Peek() == ' ') {
    ++lCur.pos;
    auto lT = ParseTime(lCur, false);
    if (!lT) return std::nullopt;
    lTime = *lT;
    if (lCur.Take('Z') || lCur.Take('z')) {
      lKind = DateTimeKind::Utc;
    } else if (lCur.Peek() == '+' || lCur.Peek() == '-') {
      const int lSign = lCur.Peek() == '-' ? -1 : 1;
      ++lCur.pos;
      auto lOh = lCur.Number(2);
      if (!lOh) return std::nullopt;
      // The colon is optional and so are the minutes: "+05:30", "+0530" and "+05" are all read.
      lCur.Take(':');
      auto lOm = lCur.Number(2);
      const int lMinutes = *lOh * 60 + (lOm ? *lOm : 0);
      lOffsetTicks = lSign * lMinutes * TimeSpan::TicksPerMinute;
      lKind = DateTimeKind::Utc;
    }
  }
  lCur.SkipSpaces();
  if (!lCur.AtEnd()) return std::nullopt;
  // Local time is ahead of UTC by the offset, so it is subtracted: 02:00+03:00 on 1 January is
  // 23:00 UTC on 31 December.
  const int64_t lTicks = TicksOf(*lDays, lTime) - lOffsetTicks;
  // The offset can push a valid date past either end, as with 0001-01-01T00:00+01:00, which is
  // refused rather than clamped.
  if (lTicks < 0 || lTicks > DateTime::MaxTicks) return std::nullopt;
  return DateTime(lTicks, lKind);
}
}  // namespace

// Parts are summed without a limit of 59 or 23, so 90 minutes gives one hour thirty.
TimeSpan::TimeSpan(int aHours, int aMinutes, int aSeconds)
    : mTicks(aHours * TicksPerHour + aMinutes * TicksPerMinute + aSeconds * TicksPerSecond) {}
TimeSpan::TimeSpan(int aDays, int aHours, int aMinutes, int aSeconds)
    : mTicks(aDays * TicksPerDay + aHours * TicksPerHour + aMinutes * TicksPerMinute + aSeconds * TicksPerSecond) {}

// This and the factories below go through ClampTicks, so 1.5 seconds is 15000000 ticks and a huge
// value stops at the int64 limits.
TimeSpan TimeSpan::FromSeconds(double aSeconds) { return TimeSpan(ClampTicks(aSeconds * TicksPerSecond)); }
TimeSpan TimeSpan::FromMinutes(double aMinutes) { return TimeSpan(ClampTicks(aMinutes * TicksPerMinute)); }
TimeSpan TimeSpan::FromHours(double aHours) { return TimeSpan(ClampTicks(aHours * TicksPerHour)); }
TimeSpan TimeSpan::FromDays(double aDays) { return TimeSpan(ClampTicks(aDays * TicksPerDay)); }
TimeSpan TimeSpan::FromMilliseconds(double aMs) { return TimeSpan(ClampTicks(aMs * TicksPerMillisecond)); }

DateTime::DateTime(int aYear, int aMonth, int aDay, int aHour, int aMinute, int aSecond, DateTimeKind aKind)
    : mKind(aKind) {
  auto lDays = DaysOf(aYear, aMonth, aDay);
  TimeParts lT{aHour, aMinute, aSecond, 0};
  // An impossible date gives tick 0 and drops the time of day as well, but the kind is kept.
  mTicks = lDays ? TicksOf(*lDays, lT) : 0;
}

// The kind is stamped here, so an installed clock that returns another kind still yields a Utc
// value.
DateTime DateTime::UtcNow() { return SpecifyKind(UtcClock::Current().UtcNow(), DateTimeKind::Utc); }
DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

void DateTime::SetLocalOffset(TimeSpan aOffset) { LocalOffsetRef() = aOffset; }
TimeSpan DateTime::LocalOffset() { return LocalOffsetRef(); }

std::optional<DateTime> DateTime::TryParse(std::string_view aText) {
  // White space around the text is not part of it, in either form.
  const size_t lBegin = aText.find_first_not_of(" \t\r\n\v\f");
  if (lBegin == std::string_view::npos) return std::nullopt;
  // The trim matters for ISO dates: a trailing space would be taken as the separator before a
  // time, and ParseTime would then fail on nothing.
  aText = aText.substr(lBegin, aText.find_last_not_of(" \t\r\n\v\f") - lBegin + 1);
  // The order cannot change a result: one form needs '/' after its first number and the other '-'.
  if (auto lUs = ParseUs(aText)) return lUs;
  return ParseIso(aText);
}

// A failure looks the same as a real 1/1/0001 midnight; use TryParse where the difference matters.
DateTime DateTime::Parse(std::string_view aText) { return TryParse(aText).value_or(MinValue()); }

int DateTime::Year() const { return static_cast<int>(CivilOf(mTicks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CivilOf(mTicks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilOf(mTicks).day())); }

// Day 0 gives 1, Monday, and day 6 gives 0, Sunday.
int DateTime::DayOfWeek() const {
  // 1 Jan 0001 was a Monday.
  return static_cast<int>((mTicks / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
  // Values between MinValue and MaxValue have a year from 1 to 9999, so the optional is filled.
  const auto lDays = DaysOf(Year(), 1, 1);
  return static_cast<int>(mTicks / TimeSpan::TicksPerDay - *lDays) + 1;
}

// Fractions of a second and the kind are not written, so a parse of this text returns neither.
std::string DateTime::ToString() const {
  const auto lYmd = CivilOf(mTicks);
  const int lHour = Hour();
  // Hours 0 and 12 both show as 12; 21 shows as 9.
  const int lHour12 = lHour % 12 == 0 ? 12 : lHour % 12;
  // The year has four digits, as the parse asks ("1/1/0001 12:00:00 AM").
  return fmt::format("{}/{}/{:04} {}:{:02}:{:02} {}", static_cast<unsigned>(lYmd.month()),
                     static_cast<unsigned>(lYmd.day()), static_cast<int>(lYmd.year()), lHour12, Minute(), Second(),
                     lHour < 12 ? "AM" : "PM");
}

// All seven fraction digits are kept. A Local value carries no mark and so parses back as
// Unspecified.
std::string DateTime::ToIsoString() const {
  const auto lYmd = CivilOf(mTicks);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}", static_cast<int>(lYmd.year()),
                     static_cast<unsigned>(lYmd.month()), static_cast<unsigned>(lYmd.day()), Hour(), Minute(),
                     Second(), mTicks % TimeSpan::TicksPerSecond, mKind == DateTimeKind::Utc ? "Z" : "");
}

// An Unspecified value is taken as local here, whereas ToLocalTime takes it as UTC, so both shift
// it.
DateTime DateTime::ToUniversalTime() const {
  if (mKind == DateTimeKind::Utc) return *this;
  return DateTime(Add(-LocalOffset()).mTicks, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (mKind == DateTimeKind::Local) return *this;
  return DateTime(Add(LocalOffset()).mTicks, DateTimeKind::Local);
}

DateTime DateTime::Add(TimeSpan aSpan) const {
  const int64_t lDelta = aSpan.Ticks();
  int64_t lTicks;
  // Compares against the room left before adding, so the sum itself cannot overflow.
  if (lDelta > 0 && mTicks > MaxTicks - lDelta)
    lTicks = MaxTicks;
  else if (lDelta < 0 && mTicks < -lDelta)
    lTicks = 0;
  else
    lTicks = mTicks + lDelta;
  return DateTime(lTicks, mKind);
}

DateTime SystemUtcClock::UtcNow() const {
  const auto lNow = std::chrono::system_clock::now().time_since_epoch();
  // One tick is 100 ns, hence the division.
  const int64_t lTicks = std::chrono::duration_cast<std::chrono::nanoseconds>(lNow).count() / 100;
  return DateTime(kUnixEpochTicks + lTicks, DateTimeKind::Utc);
}

namespace {
// Starts with the system clock, so Current has an object to return before any Install.
std::shared_ptr<UtcClock>& ClockRef() {
  static std::shared_ptr<UtcClock> sClock = std::make_shared<SystemUtcClock>();
  return sClock;
}
}  // namespace

// The reference is only good while that clock stays owned; do not hold it across an Install.
UtcClock& UtcClock::Current() { return *ClockRef(); }

std::shared_ptr<UtcClock> UtcClock::Install(std::shared_ptr<UtcClock> aClock) {
  // Moves the old clock out before the slot is refilled; the caller can pass it back to Install to
  // restore it.
  auto lOld = std::move(ClockRef());
  ClockRef() = aClock ? std::move(aClock) : std::make_shared<SystemUtcClock>();
  return lOld;
}

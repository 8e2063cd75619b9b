#pragma once
// Calendar date-times and spans, in ticks of 100 ns from 1 January of year 1, with a kind (UTC, local
// or unspecified). The one text form the game writes is the en-US general date-time,
// "12/26/2026 9:30:21 PM"; the lenient parse reads that form, its variants without seconds or without
// a time, 24-hour times, and ISO 8601. Text that does not parse reads as MinValue.
//
// Nothing here reads the wall clock except SystemUtcClock; the engine's clock source is replaceable
// and tests put a FakeUtcClock in it. Local time is UTC plus a fixed offset (zero unless set), so a
// run never depends on the machine's time zone.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
  static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
  static constexpr int64_t TicksPerDay = TicksPerHour * 24;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t aTicks) : mTicks(aTicks) {}
  TimeSpan(int aHours, int aMinutes, int aSeconds);
  TimeSpan(int aDays, int aHours, int aMinutes, int aSeconds);

  static TimeSpan FromSeconds(double aSeconds);
  static TimeSpan FromMinutes(double aMinutes);
  static TimeSpan FromHours(double aHours);
  static TimeSpan FromDays(double aDays);
  static TimeSpan FromMilliseconds(double aMilliseconds);
  static constexpr TimeSpan Zero() { return TimeSpan(0); }

  constexpr int64_t Ticks() const { return mTicks; }
  double TotalDays() const { return static_cast<double>(mTicks) / TicksPerDay; }
  double TotalHours() const { return static_cast<double>(mTicks) / TicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(mTicks) / TicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(mTicks) / TicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(mTicks) / TicksPerMillisecond; }
  // Components, truncated towards zero.
  int Days() const { return static_cast<int>(mTicks / TicksPerDay); }
  int Hours() const { return static_cast<int>((mTicks / TicksPerHour) % 24); }
  int Minutes() const { return static_cast<int>((mTicks / TicksPerMinute) % 60); }
  int Seconds() const { return static_cast<int>((mTicks / TicksPerSecond) % 60); }
  int Milliseconds() const { return static_cast<int>((mTicks / TicksPerMillisecond) % 1000); }

  constexpr auto operator<=>(const TimeSpan&) const = default;
  TimeSpan operator+(TimeSpan aOther) const { return TimeSpan(mTicks + aOther.mTicks); }
  TimeSpan operator-(TimeSpan aOther) const { return TimeSpan(mTicks - aOther.mTicks); }
  TimeSpan operator-() const { return TimeSpan(-mTicks); }

 private:
  int64_t mTicks = 0;
};

class DateTime {
 public:
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999LL;  // 31 Dec 9999 23:59:59.9999999

  constexpr DateTime() = default;
  constexpr DateTime(int64_t aTicks, DateTimeKind aKind) : mTicks(aTicks), mKind(aKind) {}
  DateTime(int aYear, int aMonth, int aDay, int aHour = 0, int aMinute = 0, int aSecond = 0,
           DateTimeKind aKind = DateTimeKind::Unspecified);

  static constexpr DateTime MinValue() { return DateTime(0, DateTimeKind::Unspecified); }
  static constexpr DateTime MaxValue() { return DateTime(MaxTicks, DateTimeKind::Unspecified); }
  // The device clock, through the engine's clock source.
  static DateTime UtcNow();
  static DateTime Now();
  static DateTime SpecifyKind(DateTime aValue, DateTimeKind aKind) { return DateTime(aValue.mTicks, aKind); }
  // Local = UTC + this offset. Zero unless the program sets it.
  static void SetLocalOffset(TimeSpan aOffset);
  static TimeSpan LocalOffset();

  // The lenient parse: "M/d/yyyy[ h:mm[:ss] AM]" or ISO 8601, white space around either ignored;
  // nullopt when the text is not a date-time.
  static std::optional<DateTime> TryParse(std::string_view aText);
  // The lenient parse; MinValue when the text is not a date-time.
  static DateTime Parse(std::string_view aText);

  // "M/d/yyyy h:mm:ss AM" (en-US general date and long time), the year always in four digits, so
  // every written text parses back ("1/1/0001 12:00:00 AM").
  std::string ToString() const;
  // "yyyy-MM-ddTHH:mm:ss.fffffffZ" for UTC values, without the Z otherwise.
  std::string ToIsoString() const;

  constexpr int64_t Ticks() const { return mTicks; }
  constexpr DateTimeKind Kind() const { return mKind; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>((mTicks / TimeSpan::TicksPerHour) % 24); }
  int Minute() const { return static_cast<int>((mTicks / TimeSpan::TicksPerMinute) % 60); }
  int Second() const { return static_cast<int>((mTicks / TimeSpan::TicksPerSecond) % 60); }
  int Millisecond() const { return static_cast<int>((mTicks / TimeSpan::TicksPerMillisecond) % 1000); }
  int DayOfWeek() const;  // 0 Sunday .. 6 Saturday
  int DayOfYear() const;
  DateTime Date() const { return DateTime(mTicks - mTicks % TimeSpan::TicksPerDay, mKind); }
  TimeSpan TimeOfDay() const { return TimeSpan(mTicks % TimeSpan::TicksPerDay); }

  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  // Arithmetic clamps to MinValue .. MaxValue rather than wrapping.
  DateTime Add(TimeSpan aSpan) const;
  DateTime AddSeconds(double aSeconds) const { return Add(TimeSpan::FromSeconds(aSeconds)); }
  DateTime AddMinutes(double aMinutes) const { return Add(TimeSpan::FromMinutes(aMinutes)); }
  DateTime AddHours(double aHours) const { return Add(TimeSpan::FromHours(aHours)); }
  DateTime AddDays(double aDays) const { return Add(TimeSpan::FromDays(aDays)); }
  DateTime AddMilliseconds(double aMs) const { return Add(TimeSpan::FromMilliseconds(aMs)); }
  DateTime AddTicks(int64_t aTicks) const { return Add(TimeSpan(aTicks)); }

  // Comparison looks at ticks only, whatever the kind (as the engine's did).
  bool operator==(const DateTime& aOther) const { return mTicks == aOther.mTicks; }
  auto operator<=>(const DateTime& aOther) const { return mTicks <=> aOther.mTicks; }
  TimeSpan operator-(const DateTime& aOther) const { return TimeSpan(mTicks - aOther.mTicks); }
  DateTime operator+(TimeSpan aSpan) const { return Add(aSpan); }
  DateTime operator-(TimeSpan aSpan) const { return Add(-aSpan); }

 private:
  int64_t mTicks = 0;
  DateTimeKind mKind = DateTimeKind::Unspecified;
};

// The device's UTC clock. The program uses the system clock; tests install a fake.
class UtcClock {
 public:
  virtual ~UtcClock() = default;
  virtual DateTime UtcNow() const = 0;

  // The clock DateTime::UtcNow reads. Never empty.
  static UtcClock& Current();
  // Installs a clock; an empty pointer goes back to the system clock. Returns the previous one.
  static std::shared_ptr<UtcClock> Install(std::shared_ptr<UtcClock> aClock);
};

class SystemUtcClock final : public UtcClock {
 public:
  DateTime UtcNow() const override;
};

// A clock that reads what the test says and moves only when told.
class FakeUtcClock final : public UtcClock {
 public:
  explicit FakeUtcClock(DateTime aStart) : mNow(DateTime::SpecifyKind(aStart, DateTimeKind::Utc)) {}
  DateTime UtcNow() const override { return mNow; }
  void Set(DateTime aNow) { mNow = DateTime::SpecifyKind(aNow, DateTimeKind::Utc); }
  void Advance(TimeSpan aSpan) { mNow = mNow.Add(aSpan); }

 private:
  DateTime mNow;
};

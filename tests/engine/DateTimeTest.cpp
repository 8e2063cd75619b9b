/*
 * Checks the reading and writing of dates, sums with them, the replaceable UTC clock and the
 * making of GUIDs. Date texts are mostly tested as round trips: what ToString writes, Parse must
 * turn into an equal time. The clock and the GUID seed are shared by the whole process, so the
 * tests set them first, and the clock test puts the old clock back at the end.
 */
#include <gtest/gtest.h>

#include "engine/DateTime.h"
#include "engine/Guid.h"
#include "support/CaseName.h"

struct TextCase {
  const char* text;
  int year, month, day, hour, minute, second;
  DateTimeKind kind;
};

// Shows the date text in a failure message instead of the bytes of the struct.
void PrintTo(const TextCase& aCase, std::ostream* aOut) { *aOut << aCase.text; }

class DateTimeParse : public ::testing::TestWithParam<TextCase> {};

TEST_P(DateTimeParse, ReadsTheLenientForms) {
  const TextCase& c = GetParam();
  // TryParse tells a failure from a date, which Parse cannot do, since it answers MinValue for
  // both bad text and the real earliest time.
  auto lParsed = DateTime::TryParse(c.text);
  ASSERT_TRUE(lParsed.has_value()) << c.text;
  EXPECT_EQ(lParsed->Year(), c.year);
  EXPECT_EQ(lParsed->Month(), c.month);
  EXPECT_EQ(lParsed->Day(), c.day);
  EXPECT_EQ(lParsed->Hour(), c.hour);
  EXPECT_EQ(lParsed->Minute(), c.minute);
  EXPECT_EQ(lParsed->Second(), c.second);
  EXPECT_EQ(lParsed->Kind(), c.kind);
}

// On the twelve-hour clock 12 AM is hour 0 and 12 PM is hour 12. An offset is converted to UTC:
// 21:30:21 at +02:00 becomes 19:30:21. A text with neither Z nor offset stays Unspecified. Missing
// times count as midnight, and white space at either end is ignored.
INSTANTIATE_TEST_SUITE_P(
    Forms, DateTimeParse,
    ::testing::Values(TextCase{"12/26/2026 9:30:21 PM", 2026, 12, 26, 21, 30, 21, DateTimeKind::Unspecified},
                      TextCase{"12/26/2026 9:30:21 AM", 2026, 12, 26, 9, 30, 21, DateTimeKind::Unspecified},
                      TextCase{"1/1/2027 12:00:00 AM", 2027, 1, 1, 0, 0, 0, DateTimeKind::Unspecified},
                      TextCase{"1/1/2027 12:05:00 PM", 2027, 1, 1, 12, 5, 0, DateTimeKind::Unspecified},
                      TextCase{"2/29/2028 23:59", 2028, 2, 29, 23, 59, 0, DateTimeKind::Unspecified},
                      TextCase{"7/4/2026", 2026, 7, 4, 0, 0, 0, DateTimeKind::Unspecified},
                      TextCase{"2026-12-26T21:30:21Z", 2026, 12, 26, 21, 30, 21, DateTimeKind::Utc},
                      TextCase{"2026-12-26T21:30:21.1234567+02:00", 2026, 12, 26, 19, 30, 21, DateTimeKind::Utc},
                      TextCase{"2026-12-26 08:00:00", 2026, 12, 26, 8, 0, 0, DateTimeKind::Unspecified},
                      TextCase{"2026-12-26", 2026, 12, 26, 0, 0, 0, DateTimeKind::Unspecified},
                      TextCase{"2026-12-26   ", 2026, 12, 26, 0, 0, 0, DateTimeKind::Unspecified},
                      TextCase{" 2026-12-26T21:30:21Z \t", 2026, 12, 26, 21, 30, 21, DateTimeKind::Utc},
                      TextCase{"  12/26/2026 9:30:21 PM\n", 2026, 12, 26, 21, 30, 21, DateTimeKind::Unspecified},
                      TextCase{"1/1/0001 12:00:00 AM", 1, 1, 1, 0, 0, 0, DateTimeKind::Unspecified}),
    [](const auto& aInfo) { return "case" + std::to_string(aInfo.index) + "_" + CaseName::Sanitized(aInfo.param.text); });

TEST(DateTime, WritesTheGeneralFormAndReadsItBackForEveryHour) {
  // Goes through the whole day because the text has a twelve-hour clock: hours 0 and 12 are both
  // written as 12 and differ only in AM or PM.
  for (int lHour = 0; lHour < 24; ++lHour) {
    const DateTime lTime(2026, 12, 26, lHour, 30, 21, DateTimeKind::Utc);
    const std::string lText = lTime.ToString();
    EXPECT_EQ(DateTime::Parse(lText), lTime) << lText;
  }
  EXPECT_EQ(DateTime(2026, 12, 26, 21, 30, 21).ToString(), "12/26/2026 9:30:21 PM");
  EXPECT_EQ(DateTime(2026, 1, 5, 0, 7, 9).ToString(), "1/5/2026 12:07:09 AM");
  EXPECT_EQ(DateTime(2026, 1, 5, 12, 0, 0).ToString(), "1/5/2026 12:00:00 PM");
}

TEST(DateTime, TheEarliestAndLatestTimesAreWrittenSoTheyReadBack) {
  EXPECT_EQ(DateTime::MinValue().ToString(), "1/1/0001 12:00:00 AM");
  EXPECT_EQ(DateTime::Parse(DateTime::MinValue().ToString()), DateTime::MinValue());
  // The year is padded to four digits, 99 becoming 0099. A two-digit year is refused when read, so
  // without the padding this text would not come back.
  const DateTime lEarly(99, 3, 4, 5, 6, 7);
  EXPECT_EQ(lEarly.ToString(), "3/4/0099 5:06:07 AM");
  EXPECT_EQ(DateTime::Parse(lEarly.ToString()), lEarly);
  const DateTime lLatest(9999, 12, 31, 23, 59, 59);
  EXPECT_EQ(DateTime::Parse(lLatest.ToString()), lLatest);
}

TEST(DateTime, TextThatIsNotADateReadsAsTheEarliestTime) {
  // Some have the right form but impossible values, such as month 13, February 30, hour 13 with PM
  // or hour 25. Others have a wrong form: an unknown AM/PM mark, a two-digit year, or a letter
  // after a complete date.
  for (const char* lBad : {"", "yesterday", "13/1/2026 1:00:00 PM", "2/30/2026", "12/26/2026 13:00:00 PM",
                           "12/26/2026 9:30:21 XM", "2026-12-26T25:00:00Z", "12/26/26", "   ", "2026-12-26 x"}) {
    EXPECT_FALSE(DateTime::TryParse(lBad).has_value()) << lBad;
    EXPECT_EQ(DateTime::Parse(lBad), DateTime::MinValue()) << lBad;
  }
}

TEST(DateTime, ArithmeticAndParts) {
  const DateTime lStart(2026, 12, 31, 23, 0, 0, DateTimeKind::Utc);
  // 23:00 on December 31 plus two hours is 01:00 on January 1, so hour, day, month and year all
  // roll over while the kind is kept.
  const DateTime lNext = lStart.AddHours(2);
  EXPECT_EQ(lNext.Year(), 2027);
  EXPECT_EQ(lNext.Hour(), 1);
  EXPECT_EQ(lNext.Kind(), DateTimeKind::Utc);
  EXPECT_DOUBLE_EQ((lNext - lStart).TotalSeconds(), 7200.0);
  EXPECT_EQ(lNext.Date(), DateTime(2027, 1, 1, 0, 0, 0));
  EXPECT_EQ(DateTime(2026, 12, 26).DayOfWeek(), 6);  // a Saturday
  // Sums that would leave the range stop at its ends instead of wrapping or failing.
  EXPECT_EQ(DateTime::MinValue().AddSeconds(-5), DateTime::MinValue());
  EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
}

TEST(DateTime, FakeClockIsWhatUtcNowReads) {
  auto lFake = std::make_shared<FakeUtcClock>(DateTime(2026, 12, 26, 12, 0, 0));
  // Install hands back the clock that was in use, and it is kept here so that it can be restored
  // below. Otherwise later tests would read the fake time.
  auto lOld = UtcClock::Install(lFake);
  // The two sides differ in kind, UTC against Unspecified, so equality compares the time alone.
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 12, 26, 12, 0, 0));
  EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
  // 90 seconds after 12:00:00 is 12:01:30, hence minute 1.
  lFake->Advance(TimeSpan::FromSeconds(90));
  EXPECT_EQ(DateTime::UtcNow().Minute(), 1);
  UtcClock::Install(lOld);
}

TEST(Guid, TextRoundTripAndVersion) {
  Guid::Seed(7);
  const Guid lA = Guid::NewGuid();
  const std::string lText = lA.ToString();
  ASSERT_EQ(lText.size(), 36u);
  // Character 14 opens the third group, after eight digits, a hyphen, four digits and another
  // hyphen. It holds the version, 4 for random GUIDs.
  EXPECT_EQ(lText[14], '4');
  EXPECT_EQ(Guid::TryParse(lText), lA);
  EXPECT_EQ(Guid::TryParse("{" + lText + "}"), lA);
  EXPECT_NE(Guid::NewGuid(), lA);
  EXPECT_FALSE(Guid::TryParse("not-a-guid").has_value());
  EXPECT_TRUE(Guid().IsEmpty());
}

TEST(Guid, SecureGuidsDoNotFollowTheSeed) {
  // Two runs seeded alike make the same plain GUIDs, never the same secure ones (the device id).
  Guid::Seed(7);
  // The plain GUID is drawn first after each seeding, so both runs compare the same position in
  // the seeded sequence.
  const Guid lPlain = Guid::NewGuid(), lSecure = Guid::NewSecureGuid();
  Guid::Seed(7);
  EXPECT_EQ(Guid::NewGuid(), lPlain);
  const Guid lSecondSecure = Guid::NewSecureGuid();
  EXPECT_NE(lSecondSecure, lSecure);
  EXPECT_EQ(lSecure.ToString()[14], '4');
  EXPECT_EQ(Guid::TryParse(lSecondSecure.ToString()), lSecondSecure);
}

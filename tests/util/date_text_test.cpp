/*
 * Checks the texts and differences made from 32-bit times. The fixture sets the process to Central
 * European time, so that a calendar day and a clock change mean the same on every machine, and
 * local() turns a local date into the number the functions take. The present is passed in as an
 * argument nearly throughout, which keeps the results independent of the day of the run.
 */
#include "util/date_text.h"

#include "user_locale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

// Central European time with its daylight-saving rule, fixed whatever the machine says.
class DateTextInCet : public ::testing::Test {
protected:
    // An unset TZ and an empty one are different states, so a flag records which of them to
    // restore.
    void SetUp() override {
        const char* old = std::getenv("TZ");
        hadTz_ = old != nullptr;
        oldTz_ = old ? old : "";
        ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        ::tzset();
    }
    void TearDown() override {
        if (hadTz_) {
            ::setenv("TZ", oldTz_.c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }
    static std::int32_t local(int year, int month, int day, int hour, int minute) {
        std::tm fields{};
        fields.tm_year = year - 1900;
        // std::tm counts months from 0 and years from 1900.
        fields.tm_mon = month - 1;
        fields.tm_mday = day;
        fields.tm_hour = hour;
        fields.tm_min = minute;
        // A negative value lets mktime decide from the zone's rule whether daylight saving applies
        // on that date.
        fields.tm_isdst = -1;
        return static_cast<std::int32_t>(std::mktime(&fields));
    }

private:
    bool hadTz_ = false;
    std::string oldTz_;
};

// Two moments of the same month, each as day, hour and minute.
struct DaysRow {
    const char* name;
    int thenDay, thenHour, thenMinute;
    int nowDay, nowHour, nowMinute;
    int expected;
};

// The count follows the change of date, not the hours passed. From 23:00 to 01:00 is two hours but
// one day; from Monday 11:00 to Thursday 10:00 is 71 hours, short of three full days, but counts
// as 3.
TEST_F(DateTextInCet, DaysAgoCountsCalendarDays) {
    // Days of March 2020 (no change of clocks); the 9th is a Monday.
    // clang-format off
    const DaysRow rows[] = {
        {"two hours over midnight", 4, 23, 0,   5, 1, 0,    1},
        {"later time yesterday",    4, 10, 30,  5, 10, 10,  1},
        {"earlier time yesterday",  4, 10, 10,  5, 10, 30,  1},
        {"same moment",             5, 10, 10,  5, 10, 10,  0},
        {"same day",                5, 0, 0,    5, 23, 59,  0},
        {"Monday 9 to Thursday 10", 9, 9, 0,    12, 10, 0,  3},
        {"Monday 11 to Thursday 10", 9, 11, 0,  12, 10, 0,  3},
    };
    // clang-format on
    for (const DaysRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(daysAgo(local(2020, 3, row.thenDay, row.thenHour, row.thenMinute),
                          local(2020, 3, row.nowDay, row.nowHour, row.nowMinute)),
                  row.expected);
    }
}

// Dividing the seconds by 24 hours fails here. 27 March 23:30 to 28 March 23:10 is only 22 hours
// 40 minutes but a day ago; 30 October 00:10 to 31 October 23:50 is 48 hours 40 minutes, more than
// two times 24 hours, but still one day.
TEST_F(DateTextInCet, DaysAgoAcrossDaylightSavingChanges) {
    struct Row {
        const char* name;
        std::int32_t then, now;
        int expected;
    };
    // Clocks go forward on 28 March 2021 (a 23-hour day) and back on 31 October 2021 (25 hours).
    const Row rows[] = {
        {"yesterday evening, short day", local(2021, 3, 27, 23, 30), local(2021, 3, 28, 23, 10), 1},
        {"whole short day", local(2021, 3, 28, 0, 10), local(2021, 3, 28, 23, 50), 0},
        {"long day counts once", local(2021, 10, 30, 0, 10), local(2021, 10, 31, 23, 50), 1},
        {"whole long day", local(2021, 10, 31, 0, 30), local(2021, 10, 31, 23, 59), 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(daysAgo(row.then, row.now), row.expected);
    }
    EXPECT_EQ(formatTimeRelative(local(2021, 3, 27, 23, 30), local(2021, 3, 28, 23, 10)),
              "Yesterday 23:30");
}

TEST_F(DateTextInCet, FutureMoments) {
    const std::int32_t now = local(2020, 3, 5, 12, 0);
    // One second ahead already gives -1, although it falls on the same date.
    EXPECT_EQ(daysAgo(now + 1, now), -1);
    // A future moment is written with its full date, not as "Today".
    EXPECT_EQ(formatTimeRelative(now + 60, now), "2020-03-05 12:01");
}

TEST_F(DateTextInCet, RelativeTexts) {
    const std::int32_t now = local(2020, 3, 5, 14, 30);
    EXPECT_EQ(formatTimeRelative(local(2020, 3, 5, 8, 5), now), "Today 08:05");
    // One minute before midnight still belongs to the day before, however near it is.
    EXPECT_EQ(formatTimeRelative(local(2020, 3, 4, 23, 59), now), "Yesterday 23:59");
    EXPECT_EQ(formatTimeRelative(local(2020, 3, 5, 14, 7), local(2020, 3, 7, 9, 0)),
              "2020-03-05 14:07");
    const std::string current = formatTimeRelative(static_cast<std::int32_t>(std::time(nullptr)));
    // Without a second argument the function takes the clock's time, so only the start of the text
    // can be known.
    EXPECT_EQ(current.rfind("Today ", 0), 0u) << current;
}

TEST_F(DateTextInCet, TodayString) {
    EXPECT_EQ(todayString(local(2020, 3, 5, 10, 0)), "Mar 05 2020");
    // The date of the run is unknown, but the text has a fixed width.
    EXPECT_EQ(todayString().size(), std::string("Mar 05 2020").size());
}

TEST_F(DateTextInCet, IgnoreProcessLocale) {
    const ScopedUserLocale userLocale;
    // Without an installed locale to switch to, the check below would prove nothing.
    if (!userLocale.active()) {
        GTEST_SKIP() << "no user locale installed";
    }
    EXPECT_EQ(todayString(local(2020, 3, 5, 10, 0)), "Mar 05 2020");
}

TEST(DateText, Differences) {
    // The result is the second time minus the first.
    EXPECT_EQ(compareTimes(100, 219), 119);
    EXPECT_EQ(minutesBetween(100, 219), 1);
    // Division truncates towards zero: -119 / 60 gives -1, not -2.
    EXPECT_EQ(minutesBetween(219, 100), -1);
    // The true difference of 4294967295 does not fit and is held at INT32_MAX.
    EXPECT_EQ(compareTimes(INT32_MIN, INT32_MAX), INT32_MAX);
    // Minutes come from the full difference, 4294967295 / 60 = 71582788; from the limited one they
    // would be 35791394.
    EXPECT_EQ(minutesBetween(INT32_MIN, INT32_MAX), 71582788);
}

}  // namespace

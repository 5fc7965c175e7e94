/*
 * Turns 32-bit moments into differences, calendar-day distances and short texts. daysAgo breaks
 * both moments into local dates, numbers those dates with daysFromCivil and subtracts;
 * formatTimeRelative picks its wording from the result. The overloads without `now` read the clock
 * once and pass it on. A moment that cannot be converted to local time gives -1 or an empty text.
 */
#include "util/date_text.h"

#include "util/platform_time.h"

#include <algorithm>
#include <ctime>
#include <limits>

namespace {

constexpr std::size_t relativeBufferSize = 128;
constexpr std::size_t todayBufferSize = 1024;

// Days since 1970-01-01 of a proleptic Gregorian date (month 1 to 12).
std::int64_t daysFromCivil(std::int64_t year, int month, int day) {
    // The year is counted from March, so January and February belong to the year before and a leap
    // day comes last. 2020-03-05 gives era 5, yearOfEra 20, dayOfYear 4 and dayOfEra 7309, hence
    // 730485 + 7309 - 719468 = 18326.
    year -= month <= 2 ? 1 : 0;
    // Division truncates toward zero, so negative years are shifted to round down: year -1 gives
    // era -1 and yearOfEra 399, never a negative one.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const int shiftedMonth = month > 2 ? month - 3 : month + 9;
    // The fraction yields the days before each month counted from March: 0, 31, 61, 92 and so on.
    const std::int64_t dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

std::int64_t localDayNumber(const std::tm& fields) {
    return daysFromCivil(std::int64_t{fields.tm_year} + 1900, fields.tm_mon + 1, fields.tm_mday);
}

std::string localText(const std::int32_t& moment, const char* format, std::size_t bufferSize) {
    std::tm fields{};
    return platform::localTime32(moment, fields) ? platform::formatTime(format, fields, bufferSize)
                                                 : std::string();
}

}  // namespace

int compareTimes(const std::int32_t& a, const std::int32_t& b) {
    // Widened before subtracting, because two moments can lie almost 2^32 seconds apart;
    // -2147483648 against 1 gives 2147483649, clamped to 2147483647.
    const std::int64_t difference = std::int64_t{b} - a;
    return static_cast<int>(std::clamp<std::int64_t>(difference, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

int minutesBetween(const std::int32_t& a, const std::int32_t& b) {
    return static_cast<int>((std::int64_t{b} - a) / 60);
}

int daysAgo(const std::int32_t& then, const std::int32_t& now) {
    if (then > now) {
        return -1;
    }
    // Calendar dates, not elapsed hours: a local day is 23 or 25 hours long around a
    // daylight-saving change.
    std::tm thenFields{};
    std::tm nowFields{};
    if (!platform::localTime32(then, thenFields) || !platform::localTime32(now, nowFields)) {
        return -1;
    }
    return static_cast<int>(localDayNumber(nowFields) - localDayNumber(thenFields));
}

std::string formatTimeRelative(const std::int32_t& moment) {
    return formatTimeRelative(moment, platform::time32());
}

std::string formatTimeRelative(const std::int32_t& moment, const std::int32_t& now) {
    // -1 falls to the default branch too; if it came from a moment that cannot be converted, the
    // text is empty, without a "Today" in front.
    switch (daysAgo(moment, now)) {
        case 0:
            return "Today " + localText(moment, "%H:%M", relativeBufferSize);
        case 1:
            return "Yesterday " + localText(moment, "%H:%M", relativeBufferSize);
        default:
            return localText(moment, "%Y-%m-%d %H:%M", relativeBufferSize);
    }
}

std::string todayString() {
    return todayString(platform::time32());
}

std::string todayString(const std::int32_t& now) {
    return localText(now, "%b %d %Y", todayBufferSize);
}

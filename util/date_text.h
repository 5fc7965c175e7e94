#pragma once

#include <cstdint>
#include <string>

// Moments are 32-bit signed counts of seconds since 1970-01-01 00:00 UTC; local dates and times
// are those of the machine's time zone. Texts are written in the "C" locale.

// b - a in seconds (saturating at the int range).
int compareTimes(const std::int32_t& a, const std::int32_t& b);
// (b - a) / 60, truncating toward zero.
int minutesBetween(const std::int32_t& a, const std::int32_t& b);
// -1 when `then` lies after `now`; otherwise how many local calendar dates lie between them:
// 0 on the same date, 1 for the date before (23:00 yesterday against 01:00 today), and so on.
// Days of 23 or 25 hours at a daylight-saving change count as one day.
int daysAgo(const std::int32_t& then, const std::int32_t& now);
// "Today 14:07" or "Yesterday 09:30" when daysAgo(moment, now) is 0 or 1; otherwise the local
// "%Y-%m-%d %H:%M", also for moments in the future. The first form reads the clock.
std::string formatTimeRelative(const std::int32_t& moment);
std::string formatTimeRelative(const std::int32_t& moment, const std::int32_t& now);
// The local date as "%b %d %Y" ("Mar 05 2020"): of today, or of the given moment.
std::string todayString();
std::string todayString(const std::int32_t& now);

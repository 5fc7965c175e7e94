/*
 * Rounds doubles and converts between numbers and text. The streams used here are given the
 * classic locale, so the global one cannot change digits or decimal points. The larger formatters
 * build on the smaller: doubleToString trims the text of doubleToFixed, and formatByteSize goes
 * through formatGroupedDecimal down to formatGrouped, which produces the digits. Narrowing from
 * double to int goes through saturatedInt, because a plain cast of a value out of range is
 * undefined.
 */
#include "util/numbers.h"

#include "util/file_system.h"
#include "util/platform_text.h"
#include "util/saturating.h"
#include "util/string_utils.h"
#include "util/text_compare.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <locale>
#include <sstream>

namespace {

template <typename Stream, typename Value>
auto streamText(const Value& value) {
    Stream stream;
    // A new stream takes the global locale, whose digit grouping could put separators into whole
    // numbers.
    stream.imbue(std::locale::classic());
    stream << value;
    return stream.str();
}

std::string formatted(const char* format, long long value) {
    // The longest 64-bit value, "-9223372036854775808", takes 20 characters and the NUL. A format
    // that writes more needs a larger buffer, because snprintf returns the untruncated length and
    // that length is used below.
    char buffer[32];
    const int written = std::snprintf(buffer, sizeof buffer, format, value);
    return written > 0 ? std::string(buffer, static_cast<std::size_t>(written)) : std::string();
}

// Call it only for values that are not finite, since a finite one would come out as "inf" or
// "-inf". NaN is tested first because it compares false with 0.
const char* nonFiniteText(double value) {
    if (std::isnan(value)) {
        return "nan";
    }
    return value < 0 ? "-inf" : "inf";
}

bool onlyChars(const std::string& text, const char* allowed) {
    // The empty text needs its own test: the search finds nothing in it and would report success.
    return !text.empty() && text.find_first_not_of(allowed) == std::string::npos;
}

}  // namespace

double roundToWhole(double x) {
    // 2.5 becomes floor(2.999999) = 2 and -2.5 becomes floor(-2.000001) = -3. A value less than
    // 0.000001 above the half, such as 2.5000005, also goes down.
    return std::floor(x + 0.5 - 0.000001);
}

int roundToInt(double x) {
    return saturatedInt(roundToWhole(x));
}

double roundHalfUp(double x) {
    // Halves go up, towards positive infinity: 2.5 gives 3 and -2.5 gives -2.
    return std::floor(x + 0.5);
}

double intToDouble(int value) {
    return static_cast<double>(value);
}

double longToDouble(std::int32_t value) {
    return static_cast<double>(value);
}

int toInt(const std::string& text) {
    return platform::atoi32(text.c_str());
}

int toInt(const char* text) {
    return platform::atoi32(text);
}

std::int32_t toLong(const std::string& text) {
    return platform::atol32(text.c_str());
}

std::int32_t toLong(const char* text) {
    return platform::atol32(text);
}

double toDouble(const std::string& text) {
    return platform::atof(text.c_str());
}

double parseDouble(const std::string& text) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    double value = 0.0;
    stream >> value;  // a failed extraction stores 0
    return value;
}

bool tryParseInt(const std::string& text, int& value) {
    // from_chars reads the "C" digits whatever the locale and reports failure without throwing.
    // It takes a '-' but no '+', so a '+' is stepped over; either sign needs a digit after it.
    const char* const first = text.data();
    const char* const last = first + text.size();
    const char* digits = first;
    if (digits != last && (*digits == '+' || *digits == '-')) {
        ++digits;
    }
    // Besides a lone sign this refuses "+-5", which from_chars would otherwise read as -5 once the
    // '+' is stepped over.
    if (digits == last || !platform::isDigit(*digits)) {
        return false;
    }
    int parsed = 0;
    // A '-' stays in the range, so the most negative int parses too. Reading *first is fine
    // because the test above has ruled out the empty text.
    const std::from_chars_result result =
        std::from_chars(*first == '+' ? digits : first, last, parsed);
    // The pointer test refuses trailing characters as in "12a"; the error code covers values
    // outside the int range.
    if (result.ec != std::errc() || result.ptr != last) {
        return false;
    }
    value = parsed;
    return true;
}

bool toBool(const std::string& text) {
    if (equalsNoCase(text, "true")) {
        return true;
    }
    if (equalsNoCase(text, "false")) {
        return false;
    }
    return toInt(text) != 0;
}

std::string intToString(int value) {
    return formatted("%lld", value);
}

std::string longToString(std::int32_t value) {
    return formatted("%lld", value);
}

std::string uintToString(unsigned int value) {
    return streamText<std::ostringstream>(value);
}

std::string int64ToString(std::int64_t value) {
    return streamText<std::ostringstream>(value);
}

std::string uint64ToString(std::uint64_t value) {
    return streamText<std::ostringstream>(value);
}

std::wstring intToWString(int value) {
    return streamText<std::wostringstream>(value);
}

std::string formatFixed(double value) {
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << std::fixed << value;
    return stream.str();
}

std::string doubleToFixed(double value, int decimals) {
    if (!std::isfinite(value)) {
        return nonFiniteText(value);
    }
    const platform::FixedDigits fixed = platform::fcvt(value, decimals);
    std::string text = fixed.digits;
    int point = fixed.pointPosition;
    // Digits "5" with point position -1 become "05" here, "005" in the next step and "0.05" once
    // the point is in.
    if (point < 0) {
        text.insert(0, static_cast<std::size_t>(-point), '0');
        point = 0;
    }
    if (point == 0) {
        text.insert(0, 1, '0');
        point = 1;
    }
    // The position must not exceed the number of digits, or insert throws. When it equals that
    // number, the text ends in the point.
    text.insert(static_cast<std::size_t>(point), 1, '.');
    // The sign goes in last because the point position counts from the first digit.
    if (fixed.negative) {
        text.insert(0, 1, '-');
    }
    return text;
}

std::string doubleToString(double value) {
    std::string text = doubleToFixed(value, 10);
    if (text.find('.') == std::string::npos) {
        return text;
    }
    // The point stops the trimming, so zeros of the whole part survive: "100.0000000000" becomes
    // "100." and then "100".
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

std::string boolToString(bool value) {
    return value ? "true" : "false";
}

std::string formatGrouped(int value) {
    // The magnitude in an unsigned type, so that the most negative int has one.
    unsigned int magnitude =
        value < 0 ? 0u - static_cast<unsigned int>(value) : static_cast<unsigned int>(value);
    std::string text;
    int count = 0;
    // The body runs at least once, so that 0 gives "0".
    do {
        // Digits arrive from the right, so 1234567 is collected as "765 432 1" and reversed at the
        // end. The sign is therefore pushed last.
        if (count > 0 && count % 3 == 0) {
            text.push_back(' ');
        }
        text.push_back(static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
        ++count;
    } while (magnitude != 0);
    if (value < 0) {
        text.push_back('-');
    }
    std::reverse(text.begin(), text.end());
    return text;
}

std::string formatGroupedDecimal(double value, int decimals) {
    if (!std::isfinite(value)) {
        return nonFiniteText(value);
    }
    // Up to 9 fraction digits keep the fraction within an int.
    decimals = std::clamp(decimals, 0, 9);
    const double magnitude = std::fabs(value);
    int whole = saturatedInt(std::floor(magnitude));
    const double unit = std::pow(10.0, decimals);
    int fraction = saturatedInt(std::floor((magnitude - whole) * unit + 0.5));
    // Rounding can fill the fraction up to a whole unit: 1.999 with 2 decimals gives 100, which is
    // carried to make "2.00".
    if (fraction >= unit) {
        fraction = 0;
        // The sum is formed as a double, so the largest int saturates and does not overflow.
        whole = saturatedInt(whole + 1.0);
    }
    // The sign comes from value because whole is 0 for -0.5. Padding keeps leading zeros of the
    // fraction: 1.05 with 2 decimals has fraction 5, written "05".
    return (value < 0 ? "-" : "") + formatGrouped(whole) + "." +
           padLeft(formatGrouped(fraction), static_cast<unsigned>(decimals), '0');
}

std::string formatByteSize(int byteCount) {
    const int kib = byteCount / 1024;
    // Negative counts end here too, whatever their size: -2048 gives "-2 048 bytes".
    if (kib <= 0) {
        return formatGrouped(byteCount) + " bytes";
    }
    if (kib / 1024 <= 0) {
        return formatGroupedDecimal(byteCount * (1.0 / 1024), 2) + " KB";
    }
    // Starts from the whole KB count, so leftover bytes are cut first: 3000000 bytes are 2929 KB,
    // shown as "2.86 MB".
    return formatGroupedDecimal(kib * (1.0 / 1024), 2) + " MB";
}

std::string fileSizeText(const boost::filesystem::path& file) {
    const std::int32_t size = fileSize(file);
    return size == 0 ? std::string() : formatByteSize(size);
}

bool isInteger(const std::string& text) {
    return onlyChars(text, "-0123456789");
}

bool isNumber(const std::string& text) {
    return onlyChars(text, "-.0123456789");
}

bool isBoolString(const std::string& text) {
    return equalsNoCase(text, "true") || equalsNoCase(text, "false") || isInteger(text);
}

bool alwaysFalse() {
    return false;
}

bool alwaysTrue() {
    return true;
}

bool resetFlag(bool& flag) {
    flag = false;
    return false;
}

#pragma once

#include <boost/filesystem/path.hpp>
#include <cstdint>
#include <string>

// Rounding and conversions between numbers and narrow text. Texts are read and written in the
// "C" locale whatever the process locale is. "long" here is the 32-bit long of the original
// platform, hence std::int32_t.

// Rounds as all integer geometry does: floor(x + 0.5 - 0.000001), so exact halves round down.
// NaN gives 0; values beyond the int range saturate.
int roundToInt(double x);
// The same rounding without the conversion to int, for results that may leave the int range.
double roundToWhole(double x);
// floor(x + 0.5).
double roundHalfUp(double x);
double intToDouble(int value);
double longToDouble(std::int32_t value);

// atoi / atol: leading white space, optional sign, digits up to the first non-digit; 0 without
// digits; values beyond the 32-bit range saturate. The const char* forms read up to the first
// NUL; a null pointer gives 0.
int toInt(const std::string& text);
int toInt(const char* text);
std::int32_t toLong(const std::string& text);
std::int32_t toLong(const char* text);
// atof.
double toDouble(const std::string& text);
// One number read from the start of the text (leading white space skipped, the rest ignored);
// 0 when the text does not begin with a number.
double parseDouble(const std::string& text);
// Strict: an optional sign and decimal digits only, within the int range. On failure the output
// is left untouched.
bool tryParseInt(const std::string& text, int& value);
// "true" / "false" ignoring case, otherwise toInt(text) != 0.
bool toBool(const std::string& text);

std::string intToString(int value);
std::string longToString(std::int32_t value);
std::string uintToString(unsigned int value);
std::string int64ToString(std::int64_t value);
std::string uint64ToString(std::uint64_t value);
std::wstring intToWString(int value);
// Six fraction digits ("2.500000").
std::string formatFixed(double value);
// Exactly `decimals` fraction digits, halves away from zero ("13." for 12.7 with 0 decimals).
// Negative decimals count as 0; a value that is not finite gives "inf", "-inf" or "nan".
std::string doubleToFixed(double value, int decimals);
// doubleToFixed with 10 decimals, trailing zeros and then a trailing '.' removed.
std::string doubleToString(double value);
std::string boolToString(bool value);
// Digits in groups of three separated by a blank: "-1 234 567".
std::string formatGrouped(int value);
// Grouped integer part, '.', `decimals` (1 to 3) fraction digits: "1 234.50".
std::string formatGroupedDecimal(double value, int decimals);
// "1 023 bytes", "1.50 KB", "2 048.00 MB".
std::string formatByteSize(int byteCount);
// "" when the file's size is 0 or cannot be read (or is 2 GiB or more), else formatByteSize.
std::string fileSizeText(const boost::filesystem::path& file);

// Text tests.
// Not empty and only '-' and digits.
bool isInteger(const std::string& text);
// Not empty and only '-', '.' and digits.
bool isNumber(const std::string& text);
// "true" / "false" ignoring case, or isInteger.
bool isBoolString(const std::string& text);

bool alwaysFalse();
bool alwaysTrue();
// Sets the flag to false and returns false.
bool resetFlag(bool& flag);

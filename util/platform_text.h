#pragma once

#include <cstdint>
#include <string>

// The C runtime's text services as the library expects them on every platform: character classes
// of the "C" locale, case-insensitive comparison that lowers ASCII letters only, decimal
// conversions that saturate to the 32-bit range and never read the process locale.
namespace platform {

// Character classes of the "C" locale. A char from 0x80 up (negative when char is signed) is in
// none of them, and case conversion changes ASCII letters only.
constexpr bool isDigit(int c) noexcept {
    return c >= '0' && c <= '9';
}
constexpr bool isUpper(int c) noexcept {
    return c >= 'A' && c <= 'Z';
}
constexpr bool isLower(int c) noexcept {
    return c >= 'a' && c <= 'z';
}
constexpr bool isAlpha(int c) noexcept {
    return isUpper(c) || isLower(c);
}
constexpr bool isAlnum(int c) noexcept {
    return isAlpha(c) || isDigit(c);
}
constexpr bool isSpace(int c) noexcept {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
constexpr bool isCntrl(int c) noexcept {
    return (c >= 0 && c < 32) || c == 127;
}
constexpr char toLower(char c) noexcept {
    return isUpper(c) ? static_cast<char>(c + ('a' - 'A')) : c;
}
constexpr char toUpper(char c) noexcept {
    return isLower(c) ? static_cast<char>(c - ('a' - 'A')) : c;
}
constexpr wchar_t toLower(wchar_t c) noexcept {
    return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c + (L'a' - L'A')) : c;
}

// _stricmp / _strnicmp / _wcsicmp: ASCII letters are lowered, then the codes (unsigned) compared;
// the result is the difference of the first pair that differs. Texts end at their first NUL; a
// null pointer counts as the empty text.
int stricmp(const char* a, const char* b) noexcept;
int strnicmp(const char* a, const char* b, std::size_t count) noexcept;
int wcsicmp(const wchar_t* a, const wchar_t* b) noexcept;

// atoi / atol of a 32-bit runtime: leading white space, an optional sign, then digits up to the
// first non-digit; 0 without digits. A value beyond the 32-bit range saturates to INT32_MIN or
// INT32_MAX. A null text gives 0.
std::int32_t atoi32(const char* text) noexcept;
std::int32_t atol32(const char* text) noexcept;

// atof in the "C" locale ('.' is the decimal point whatever the process locale says).
double atof(const char* text) noexcept;

// _fcvt: the decimal digits of |value| rounded to `decimals` fraction digits, halves away from
// zero, computed from the exact binary value. Leading zeros are dropped and pointPosition tells
// where the point goes (zero or negative when |value| < 1); a value that rounds to zero gives
// `decimals` zeros with pointPosition 0. decimals is taken in the range 0 to 1074 (every double
// is exact with 1074 fraction digits). A value that is not finite gives no digits.
struct FixedDigits final {
    std::string digits;
    int pointPosition = 0;
    bool negative = false;
};
FixedDigits fcvt(double value, int decimals);

}  // namespace platform

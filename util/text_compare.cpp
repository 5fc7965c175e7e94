/*
 * Compares and searches texts: ignoring case, by a number at the end, or in natural order. The
 * case-insensitive three-way results come from the platform's compare functions, and equalsNoCase
 * is such a result checked against 0. compareNumericSuffix locates both end numbers with
 * findTrailingNumber, then decides in stages: prefix, value, whole text. naturalCompare works
 * separately, walking both texts with one index each. Numbers are handled digit by digit, so a run
 * may have any length.
 */
#include "util/text_compare.h"

#include "util/platform_text.h"
#include "util/string_utils.h"

#include <algorithm>
#include <climits>
#include <string_view>

namespace {

constexpr std::size_t npos = std::string::npos;

std::string_view viewOf(const char* text) {
    // Building a string_view straight from a null pointer is undefined behaviour. Here null reads
    // as the empty text, so findNoCase gives -1 for a null haystack and 0 for a null needle in a
    // non-empty one.
    return text ? std::string_view(text) : std::string_view();
}

// The difference of two lengths, kept within int so that its sign stays right.
int lengthDifference(std::size_t a, std::size_t b) {
    if (a >= b) {
        return static_cast<int>(std::min<std::size_t>(a - b, INT_MAX));
    }
    return -static_cast<int>(std::min<std::size_t>(b - a, INT_MAX));
}

// All but the last character; the empty text gets a prefix without limit.
std::size_t lengthWithoutLast(const std::string& text) {
    return text.empty() ? npos : text.size() - 1;
}

std::string_view withoutLeadingZeros(std::string_view digits) {
    // For zeros alone the search gives npos, which min cuts to the full length: "007" becomes "7"
    // and "000" an empty run, which counts as zero.
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    return digits;
}

// larger - smaller for two runs of decimal digits without leading zeros, larger >= smaller,
// whatever their length; capped at 2^31, which no int holds either way.
long long digitRunDifference(std::string_view larger, std::string_view smaller) {
    constexpr long long cap = static_cast<long long>(INT_MAX) + 1;
    constexpr std::size_t intDigits = 10;
    long long difference = 0;
    long long scale = 1;
    int borrow = 0;
    for (std::size_t i = 0; i < larger.size(); ++i) {
        const int top = larger[larger.size() - 1 - i] - '0';
        const int bottom = i < smaller.size() ? smaller[smaller.size() - 1 - i] - '0' : 0;
        // Written subtraction from the last digit on: for "10" and "2" the first round gives 0 - 2
        // = -2, turned into 8 with a borrow, the second 1 - 0 - 1 = 0, so the result is 8.
        int digit = top - bottom - borrow;
        borrow = digit < 0;
        digit += borrow * 10;
        // A non-zero digit up here means a difference of at least 10^10, so its exact value no
        // longer matters. Zeros are walked past, since a borrow can cancel the top digits; leaving
        // scale alone keeps it from overflowing.
        if (i >= intDigits) {
            if (digit != 0) {
                return cap;
            }
        } else {
            difference += digit * scale;
            scale *= 10;
        }
    }
    return std::min(difference, cap);
}

// valueA - valueB for two runs of decimal digits, whatever their length; clamped to the int
// range, so the sign always stays right.
int digitRunsDifference(std::string_view a, std::string_view b) {
    a = withoutLeadingZeros(a);
    b = withoutLeadingZeros(b);
    // Text order equals value order only between runs of one length, so lengths come first: "9" is
    // smaller than "10" though its text sorts later.
    const bool aSmaller = a.size() != b.size() ? a.size() < b.size() : a < b;
    if (aSmaller) {
        // The cap of 2^31 negated is INT_MIN and still fits; on the positive side it has to be cut
        // to INT_MAX.
        return static_cast<int>(-digitRunDifference(b, a));
    }
    return static_cast<int>(std::min<long long>(digitRunDifference(a, b), INT_MAX));
}

std::string_view digitRun(const std::string& text, std::size_t start, std::size_t end) {
    return std::string_view(text).substr(start, end - start + 1);
}

bool digitAt(const std::string& text, std::size_t index) {
    return index < text.size() && platform::isDigit(text[index]);
}

int loweredCode(char c) {
    return static_cast<unsigned char>(platform::toLower(c));
}

}  // namespace

bool equalsNoCase(const char* a, const char* b) {
    // Two pointers would fit two compareNoCase overloads equally well, an ambiguous call, so the
    // platform function is called directly.
    return platform::stricmp(a, b) == 0;
}

bool equalsNoCase(const std::string& a, const std::string& b) {
    return compareNoCase(a, b) == 0;
}

bool equalsNoCase(const char* a, const std::string& b) {
    return compareNoCase(a, b) == 0;
}

bool equalsNoCase(const std::string& a, const char* b) {
    return compareNoCase(a, b) == 0;
}

bool equalsNoCase(const std::wstring& a, const std::wstring& b) {
    return compareNoCase(a, b) == 0;
}

bool equalsNoCase(const wchar_t* a, const std::wstring& b) {
    return compareNoCase(a, b) == 0;
}

bool equalsNoCase(const std::wstring& a, const wchar_t* b) {
    return compareNoCase(a, b) == 0;
}

int compareNoCase(const std::string& a, const std::string& b) {
    return platform::stricmp(a.c_str(), b.c_str());
}

int compareNoCase(const char* a, const std::string& b) {
    return platform::stricmp(a, b.c_str());
}

int compareNoCase(const std::string& a, const char* b) {
    return platform::stricmp(a.c_str(), b);
}

int compareNoCase(const std::wstring& a, const std::wstring& b) {
    return platform::wcsicmp(a.c_str(), b.c_str());
}

int compareNoCase(const wchar_t* a, const std::wstring& b) {
    return platform::wcsicmp(a, b.c_str());
}

int compareNoCase(const std::wstring& a, const wchar_t* b) {
    return platform::wcsicmp(a.c_str(), b);
}

bool charEqualNoCase(const char& a, const char& b) {
    return platform::toLower(a) == platform::toLower(b);
}

int comparePrefixNoCase(const std::string& a, std::size_t lengthA, const std::string& b,
                        std::size_t lengthB) {
    const int result = platform::strnicmp(a.c_str(), b.c_str(), std::min(lengthA, lengthB));
    if (result != 0 || lengthA == lengthB) {
        return result;
    }
    return lengthA < lengthB ? -1 : 1;
}

int findNoCase(const char* haystack, const char* needle) {
    const std::string_view text = viewOf(haystack);
    const std::string_view wanted = viewOf(needle);
    if (text.empty()) {
        return -1;
    }
    const auto found =
        std::search(text.begin(), text.end(), wanted.begin(), wanted.end(), charEqualNoCase);
    return found == text.end() ? -1 : static_cast<int>(found - text.begin());
}

int findNoCase(const std::string& haystack, const std::string& needle) {
    return findNoCase(haystack.c_str(), needle.c_str());
}

int findNoCase(const char* haystack, const std::string& needle) {
    return findNoCase(haystack, needle.c_str());
}

int findNoCase(const std::string& haystack, const char* needle) {
    return findNoCase(haystack.c_str(), needle);
}

void findTrailingNumber(const std::string& text, std::size_t& start, std::size_t& end) {
    start = npos;
    end = npos;
    // A lone non-digit leaves here, so stepping back over a bracket below cannot take last under
    // 0.
    if (text.empty() || (text.size() == 1 && !platform::isDigit(text[0]))) {
        return;
    }
    std::size_t last = text.size() - 1;
    if (isBracketChar(text[last])) {
        --last;
    }
    if (!platform::isDigit(text[last])) {
        return;
    }
    std::size_t first = last;
    while (first > 0 && platform::isDigit(text[first - 1])) {
        --first;
    }
    start = first;
    end = last;
}

int compareNumericSuffix(const std::string& a, const std::string& b) {
    std::size_t startA = npos, endA = npos, startB = npos, endB = npos;
    findTrailingNumber(a, startA, endA);
    findTrailingNumber(b, startB, endB);
    const bool numberA = startA != npos;
    const bool numberB = startB != npos;
    if (!numberA && !numberB) {
        return compareNoCase(a, b);
    }
    // Values count only when both numbers start at the same index; otherwise the prefixes differ
    // in length and decide by themselves. "pin2" and "pin10" both start at 3 after equal prefixes,
    // so the value gives 2 - 10 = -8.
    if (numberA && numberB && startA == startB) {
        if (const int prefix = comparePrefixNoCase(a, startA, b, startB)) {
            return prefix;
        }
        if (const int value =
                digitRunsDifference(digitRun(a, startA, endA), digitRun(b, startB, endB))) {
            return value;
        }
        // Equal values can be spelled differently: "pin02" and "pin2" are told apart here, '0'
        // before '2'.
        return compareNoCase(a, b);
    }
    // A text without a number drops its last character to get a prefix: "pin" against "pin2"
    // compares "pi" with "pin" and gives -1.
    const std::size_t prefixA = numberA ? startA : lengthWithoutLast(a);
    const std::size_t prefixB = numberB ? startB : lengthWithoutLast(b);
    if (const int prefix = comparePrefixNoCase(a, prefixA, b, prefixB)) {
        return prefix;
    }
    // Reached only when one text lacks a number and the prefixes agree: "pinA" and "pin1" share
    // "pin", and the whole texts put '1' before 'a'.
    return compareNoCase(a, b);
}

int naturalCompare(const std::string& a, const std::string& b, bool caseSensitive) {
    std::size_t i = 0;
    std::size_t j = 0;
    for (;;) {
        if (digitAt(a, i) && digitAt(b, j)) {
            // Leading zeros never decide; a number of zeros only keeps its last one.
            while (b[j] == '0' && digitAt(b, j + 1)) {
                ++j;
            }
            while (a[i] == '0' && digitAt(a, i + 1)) {
                ++i;
            }
            // The longer number is the greater; between equal lengths the first differing
            // digit decides.
            int firstDifference = 0;
            // Both runs are walked to the end of the shorter before a digit may decide: "12"
            // against "9" notes 1 - 9 = -8, but a still has a digit left, so the result is 1.
            for (;;) {
                if (firstDifference == 0) {
                    firstDifference = a[i] - b[j];
                }
                ++i;
                ++j;
                if (!digitAt(b, j)) {
                    break;
                }
                if (!digitAt(a, i)) {
                    return -1;
                }
            }
            if (digitAt(a, i)) {
                return 1;
            }
            if (firstDifference != 0) {
                return firstDifference;
            }
            continue;
        }
        // The whole lengths are compared, not what is left of them, so skipped zeros count here:
        // "a01" against "a1" gives 3 - 2 = 1.
        if (i >= a.size() || j >= b.size()) {
            return lengthDifference(a.size(), b.size());
        }
        const int difference = caseSensitive
                                   ? static_cast<signed char>(a[i]) - static_cast<signed char>(b[j])
                                   : loweredCode(a[i]) - loweredCode(b[j]);
        ++i;
        ++j;
        if (difference != 0) {
            return difference;
        }
    }
}

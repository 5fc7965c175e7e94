#pragma once

#include <cstddef>
#include <string>

// Comparisons of texts. Ignoring case means what _stricmp / _wcsicmp do: ASCII letters are
// lowered, then the codes compared, so '_' sorts before both 'a' and 'A'. The case-insensitive
// functions read their texts up to the first NUL. Three-way results carry meaning only in their
// sign: negative when the first text sorts first, 0 when equal, positive otherwise.

// True when the texts are equal ignoring case.
bool equalsNoCase(const std::string& a, const std::string& b);
bool equalsNoCase(const char* a, const std::string& b);
bool equalsNoCase(const std::string& a, const char* b);
bool equalsNoCase(const char* a, const char* b);
bool equalsNoCase(const std::wstring& a, const std::wstring& b);
bool equalsNoCase(const wchar_t* a, const std::wstring& b);
bool equalsNoCase(const std::wstring& a, const wchar_t* b);

// The _stricmp / _wcsicmp result unchanged.
int compareNoCase(const std::string& a, const std::string& b);
int compareNoCase(const char* a, const std::string& b);
int compareNoCase(const std::string& a, const char* b);
int compareNoCase(const std::wstring& a, const std::wstring& b);
int compareNoCase(const wchar_t* a, const std::wstring& b);
int compareNoCase(const std::wstring& a, const wchar_t* b);

// True when both characters lower to the same one.
bool charEqualNoCase(const char& a, const char& b);

// Compares the first lengthA characters of a with the first lengthB characters of b ignoring
// case; when the shorter run agrees, the shorter length sorts first (-1 or 1). A length beyond
// the text compares up to its end.
int comparePrefixNoCase(const std::string& a, std::size_t lengthA, const std::string& b,
                        std::size_t lengthB);

// Index of the first place where the needle matches ignoring case, or -1. An empty needle is
// found at 0 in a non-empty haystack; in an empty haystack nothing is found.
int findNoCase(const std::string& haystack, const std::string& needle);
int findNoCase(const char* haystack, const std::string& needle);
int findNoCase(const std::string& haystack, const char* needle);
int findNoCase(const char* haystack, const char* needle);

// The run of digits at the end of the text, one bracket character after it allowed
// ("bus(12)" gives 4 and 5): start and end are the indexes of its first and its last digit, or
// both std::string::npos when there is none.
void findTrailingNumber(const std::string& text, std::size_t& start, std::size_t& end);

// Orders names that may end in a number: the part before the number ignoring case, then the
// number's value ("pin2" before "pin10"), then the whole texts ignoring case. Where the numbers
// decide, the result is valueA - valueB ("pin2" against "pin10" is -8), the values exact
// whatever their length and the difference clamped to the int range.
int compareNumericSuffix(const std::string& a, const std::string& b);

// Natural order: runs of digits compare by numeric value (leading zeros count only when all
// else is equal, through the lengths), other characters one by one; case counts only with
// caseSensitive.
int naturalCompare(const std::string& a, const std::string& b, bool caseSensitive);

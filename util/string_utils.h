#pragma once

#include <cstdio>
#include <istream>
#include <set>
#include <string>
#include <vector>

// Free functions over narrow text. Character classes and case are those of the "C" locale,
// applied to each character as its unsigned byte value; the quote mark is '"'.

// Trimming white space and quote marks.
std::string trimLeft(const std::string& text);
std::string trimRight(const std::string& text);
std::string trim(const std::string& text);
// Removes exactly one pair of surrounding quote marks; a lone quote mark gives "".
std::string unquote(const std::string& text);
// trim, then one leading and (independently) one trailing quote mark removed.
std::string trimAndUnquote(const std::string& text);
// The text between quote marks; the empty text stays empty.
std::string quote(const std::string& text);
std::string toLower(const std::string& text);
std::string toUpper(const std::string& text);

// Splitting and joining. The split functions append to `out` and return its size afterwards.
// Every piece between separators is appended, empty ones too; an empty text appends nothing.
int split(std::vector<std::string>& out, const std::string& text, char separator);
// Cuts at any character of `delimiters`. With skipEmpty, empty pieces are left out except the
// last piece, which is always appended.
int split(std::vector<std::string>& out, const std::string& text, const std::string& delimiters,
          bool skipEmpty);
int splitToSet(std::set<std::string>& out, const std::string& text, char separator);
// The non-empty pieces between ';' characters, untrimmed.
std::vector<std::string> splitList(const std::string& text);
// first gets the part before the first separator, second everything after it; returns how many
// of the two are non-empty. Both are cleared first.
int splitAtChar(std::string& first, std::string& second, const std::string& text, char separator);
// Appends the items to *out with the separator between neighbours; does nothing for a null out
// or no items.
void join(std::string* out, const std::vector<std::string>& items, char separator);
void join(std::string* out, const std::set<std::string>& items, char separator);

// Replacing, removing and filling.
// Replaces until no occurrence is left, so an occurrence a replacement creates is replaced too
// ("aab", "ab" -> "b" gives "b"). An empty pattern changes nothing. When the replacement itself
// holds the pattern, each occurrence of the original text is replaced once, left to right.
// Otherwise a replacement of equal length may cycle and a longer one may grow the text without
// end ("aab", "ab" -> "bbaa"), so the occurrences that replacements create are replaced only so
// many times: for a text of n characters (n counted up to 2^30), max(10000, (n + 1)^2) times for
// a replacement of equal length, and (16 n + 20000) / (replacement length - pattern length)
// times for a longer one. The next such occurrence is replaced, and the text after it in one
// pass, so every call ends; a longer replacement's result is then at most
// 2 (16 n + 20000 + replacement length) characters longer than one pass over the text gives.
std::string replaceAll(const std::string& text, const std::string& pattern,
                       const std::string& replacement);
std::string replaceChar(const std::string& text, char from, char to);
// Removes every `c` in place; returns how many were removed.
int eraseChar(std::string& text, char c);
std::string withoutChar(const std::string& text, char c);
void removeChar(std::string& text, char c);
std::string removeChars(const std::string& text, const std::string& chars);
std::string withoutNewlines(const std::string& text);
void removeNewlines(std::string& text);
std::string stripLeadingTilde(const std::string& text);
// (width - length) fill characters in front of a shorter text; a longer text unchanged.
std::string padLeft(const std::string& text, unsigned width, char fill);

// Reads one line of at most 4095 characters with fgets; a longer line comes back over several
// calls. The trailing run of '\n' and '\r' is removed. False, line untouched, at end of file or
// on a read error.
bool readLine(std::string& line, std::FILE* file);
// getline, then the trailing run of control characters removed; line is assigned in every case.
std::istream& readLine(std::istream& stream, std::string& line);

// Character tests.
bool isIdentifierChar(int c);
bool isAscii(unsigned int code);
bool isBracketChar(char c);
bool isSlash(char c);

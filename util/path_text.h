#pragma once

#include <boost/filesystem/path.hpp>
#include <string>
#include <vector>

// File and folder names as narrow text and as boost::filesystem::path. Paths follow the Windows
// grammar of util/path_grammar.h on every platform; a separator is '/' or '\', the native one '\'.
// Nothing here touches the file system.

// Text to path, after removing one pair of surrounding double quotes (unquote).
boost::filesystem::path toPath(const std::string& text);
// A null pointer gives the empty path.
boost::filesystem::path toPath(const char* text);
// Path to text with the native separator '\'.
std::string pathToString(const boost::filesystem::path& path);
// The text with '\' separators and without one pair of surrounding quotes.
std::string nativePath(const std::string& text);

// Text functions.
std::string toBackslashes(const std::string& text);
std::string toForwardSlashes(const std::string& text);
// "/" for the empty text; the text unchanged when it ends in a separator; else text + "/".
std::string withTrailingSlash(const std::string& text);
// These three look for the last '.' anywhere in the text, folders included.
std::string stripExtension(const std::string& text);
std::string extension(const std::string& text);
std::string dotExtension(const std::string& text);
// stripExtension, then '.' unless ext is empty or begins with '.', then ext.
std::string replaceExtension(const std::string& text, const std::string& ext);
// The short (8.3) form of the name where the file system has one; otherwise the input.
std::string shortPathName(const std::string& text);
std::string fileName(const std::string& text);
std::string baseName(const std::string& text);
// The parent folder with '\' separators; "" when there is none.
std::string dirName(const std::string& text);
// dirName with a trailing separator, "" when dirName is "".
std::string dirNameWithSlash(const std::string& text);

// Tests.
// Begins with two backslashes, or with an ASCII letter and ':'.
bool isAbsolutePath(const std::string& text);
bool startsWithDotDot(const std::string& text);
// None of \ / < > : " | ? * TAB LF; the empty text is valid.
bool isValidFileName(const std::string& text);
// Every element of the path, after an optional drive or "\\" prefix and one separator, is a
// valid file name; the empty text and a lone character other than a letter or separator are not.
bool isValidPath(const std::string& text);
// Not one of " * / : < > ? \ |.
bool isValidFileNameChar(char c);
// Equal ignoring ASCII case, or one is '/' and the other '\'.
bool pathCharEqual(char a, char b);

// Path-object functions.
// The grammar's file name as text: "." for "C:\a\", "\" for "C:\".
std::string pathFileName(const boost::filesystem::path& path);
// After the last '.' of the file name; "" without one.
std::string pathExtension(const boost::filesystem::path& path);
// The file name up to its last '.'; the whole file name without one.
std::string pathStem(const boost::filesystem::path& path);
// The grammar's parent, except that a parent of exactly "_" gives the empty path.
boost::filesystem::path parentPath(const boost::filesystem::path& path);
// The path unchanged when extension(pathToString(path)) is not empty, else with ext added.
boost::filesystem::path withDefaultExtension(const boost::filesystem::path& path,
                                             const std::string& ext);
// Same length and every position equal under pathCharEqual (separators as stored).
bool pathsEqual(const boost::filesystem::path& a, const boost::filesystem::path& b);
// Texts as stored compared byte by byte as signed characters.
bool pathLess(const boost::filesystem::path& a, const boost::filesystem::path& b);

// Lists of paths.
// Clears out, then appends each path's text as stored.
void pathsToStrings(const std::vector<boost::filesystem::path>& in, std::vector<std::string>& out);
std::vector<std::string> pathsToStrings(const std::vector<boost::filesystem::path>& in);
// Appends pathToString of each path to out without clearing it.
void pathsToNativeStrings(const std::vector<boost::filesystem::path>& in,
                          std::vector<std::string>& out);
std::vector<std::string> pathsToNativeStrings(const std::vector<boost::filesystem::path>& in);
// Clears out, then appends toPath of each text.
void stringsToPaths(const std::vector<std::string>& in, std::vector<boost::filesystem::path>& out);
std::vector<boost::filesystem::path> stringsToPaths(const std::vector<std::string>& in);

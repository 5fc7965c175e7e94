#pragma once

#include <string>

// Turning any text into one word of the Tcl language, its characters kept intact.

// A backslash before every character Tcl would interpret (blank, tab, vertical tab, form feed,
// '$', ';', '[', '\', '{', '}'), line feed and carriage return written as "\n" and "\r", 0x1A
// as "\032" (`source` would stop reading there), and a backslash before '"' or '#' when the text
// begins with it. ']' and the other control characters stay as they are.
std::string tclEscape(const std::string& text);

// The lightest form: the text itself; in braces when it is empty or holds a blank, tab, vertical
// tab, form feed, '[', '$' or ';'; escaped when it holds a brace, a backslash, a line end or
// 0x1A, or begins with '"' or '#'.
std::string tclQuote(const std::string& text);

#pragma once

#include <string>

// Turning any text into one word of the Tcl language, its characters kept intact.

// A backslash before every character Tcl would interpret (blank, tab, '$', ';', '[', '\', '{',
// '}'), a line feed written as "\n", and a backslash before '"' or '#' when the text begins
// with it. ']', carriage return and other control characters stay as they are.
std::string tclEscape(const std::string& text);

// The lightest form: the text itself; in braces when it is empty or holds a blank, tab, '[', '$'
// or ';'; escaped when it holds a brace, a backslash or a line feed, or begins with '"' or '#'.
std::string tclQuote(const std::string& text);

#pragma once

#include <map>
#include <string>

// The process environment. An unset variable is no error: it reads as "" or false. A name that
// is empty or holds '=' or a NUL names no variable: it is never found and cannot be set.

// The variable's value; "" when it is not set (an unset and an empty variable look alike).
std::string getEnv(const std::string& name);
// False, with `out` untouched, when the variable is not set; otherwise `out` is its value with
// white space trimmed from both ends.
bool getEnvTrimmed(const std::string& name, std::string& out);
// Puts name=value into the process environment; an empty value removes the variable. Later reads
// and child processes see the change. False when it is refused (a bad name, a NUL in the value).
bool setEnv(const std::string& name, const std::string& value);
// Adds every variable to `out` under its upper-cased name, split at the first '='. `out` is not
// cleared, and a key already present keeps its value, so the first entry for a name wins. False,
// with `out` untouched, when the environment cannot be read.
bool getEnvironment(std::map<std::string, std::string>& out);

// Sleeps for that many milliseconds; zero or less returns at once.
void sleepMs(int milliseconds);

#pragma once

#include <string>
#include <vector>

// The process and its user as the Windows calls of the library describe them: environment
// variables, the login name, the main program's file and sleeping.
namespace platform {

// getenv: false when the variable is not set. A name that is empty or holds '=' or a NUL names
// no variable, so it is never set.
bool getEnv(const std::string& name, std::string& value);
// _putenv of "name=value": sets the variable, or removes it when the value is empty, as the
// Windows runtime does. False, with nothing changed, for a name that names no variable or a value
// holding a NUL.
bool putEnv(const std::string& name, const std::string& value);

// GetEnvironmentStrings: the entries "name=value" of the process environment in its own order.
// Linux names keep their case (on Windows they ignore it).
std::vector<std::string> environmentStrings();

// GetUserNameA with a buffer of 1024 bytes: the login name of the user this process runs as,
// from the user database. False when there is no entry for the user or the name needs 1024 bytes
// or more.
bool userName(std::string& name);

// GetWindowsDirectoryA. Linux has no Windows folder: always false, and callers take their own
// fallback.
bool windowsDirectory(std::string& folder);

// GetModuleFileNameA of the main program (not of this library), in the library's path form
// (fromOsPath: "C:\opt\app\bin\app"); "" when it cannot be read. The name comes back whole, never
// cut to a buffer, since a cut name would name another file.
std::string programPath();

// Sleep. A negative count returns at once (Windows would take it as an endless or 49-day wait).
void sleepMilliseconds(int milliseconds);

}  // namespace platform

#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>

// The C runtime's 32-bit time calls: moments are seconds since 1970-01-01 00:00 UTC in a signed
// 32-bit value, local fields come from the machine's time zone (TZ), texts are written in the
// "C" locale.
namespace platform {

// _time32: the current moment; -1 when it no longer fits 32 bits (after January 2038).
std::int32_t time32() noexcept;

// _localtime32 into the caller's own fields (no shared buffer); false when the moment cannot be
// converted.
bool localTime32(std::int32_t moment, std::tm& fields) noexcept;

// strftime into a buffer of bufferSize bytes, in the "C" locale; "" when the text does not fit.
std::string formatTime(const char* format, const std::tm& fields, std::size_t bufferSize);

}  // namespace platform

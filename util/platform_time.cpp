/*
 * Reads the clock, splits a moment into local fields and formats such fields, using caller-owned
 * or local storage throughout.
 */
#include "util/platform_time.h"

#include "util/c_locale.h"

#include <limits>
#include <vector>

namespace platform {

std::int32_t time32() noexcept {
    const std::time_t now = std::time(nullptr);
    // A failed clock read is also negative, so it gives the same -1.
    if (now < 0 || now > std::numeric_limits<std::int32_t>::max()) {
        return -1;
    }
    return static_cast<std::int32_t>(now);
}

bool localTime32(std::int32_t moment, std::tm& fields) noexcept {
    const std::time_t time = moment;
    return ::localtime_r(&time, &fields) != nullptr;
}

std::string formatTime(const char* format, const std::tm& fields, std::size_t bufferSize) {
    if (!format || bufferSize == 0) {
        return std::string();
    }
    std::vector<char> buffer(bufferSize);
    // The buffer must hold the closing NUL too: "%Y" giving "2024" needs 5 bytes. strftime returns
    // 0 when it does not fit, so no partial text is used.
    const std::size_t written =
        ::strftime_l(buffer.data(), buffer.size(), format, &fields, cLocale());
    return std::string(buffer.data(), written);
}

}  // namespace platform

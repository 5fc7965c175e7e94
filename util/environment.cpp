/*
 * Passes environment and sleep calls to the platform layer and settles how an absent variable is
 * reported: as an empty text by getEnv, as false by getEnvTrimmed. getEnvironment builds its map
 * from the raw "name=value" entries.
 */
#include "util/environment.h"

#include "util/platform_process.h"
#include "util/string_utils.h"

std::string getEnv(const std::string& name) {
    std::string value;
    platform::getEnv(name, value);
    return value;
}

bool getEnvTrimmed(const std::string& name, std::string& out) {
    std::string value;
    if (!platform::getEnv(name, value)) {
        return false;
    }
    out = trim(value);
    return true;
}

bool setEnv(const std::string& name, const std::string& value) {
    return platform::putEnv(name, value);
}

bool getEnvironment(std::map<std::string, std::string>& out) {
    for (const std::string& entry : platform::environmentStrings()) {
        const std::size_t equals = entry.find('=');
        // Linux allows an entry without '='; no variable is read from it.
        if (equals != std::string::npos) {
            // "A=b=c" gives the key "A" with the value "b=c". emplace never overwrites, so
            // "Path=x" followed by "PATH=y" leaves PATH as "x".
            out.emplace(toUpper(entry.substr(0, equals)), entry.substr(equals + 1));
        }
    }
    return true;
}

void sleepMs(int milliseconds) {
    platform::sleepMilliseconds(milliseconds);
}

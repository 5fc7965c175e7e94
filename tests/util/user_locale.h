#pragma once

#include <clocale>
#include <string>

// Switches the process to a user locale with a decimal comma and local month names, as Qt's
// application object does, and back to "C" at the end. active() is false when no such locale is
// installed.
class ScopedUserLocale final {
public:
    ScopedUserLocale() {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
            if (std::setlocale(LC_ALL, name)) {
                active_ = true;
                break;
            }
        }
    }
    ~ScopedUserLocale() { std::setlocale(LC_ALL, "C"); }
    ScopedUserLocale(const ScopedUserLocale&) = delete;
    ScopedUserLocale& operator=(const ScopedUserLocale&) = delete;

    bool active() const noexcept { return active_; }

private:
    bool active_ = false;
};

#pragma once

#include <locale.h>

namespace platform {

// The "C" locale as an object for the *_l calls, so that numbers and dates never follow the
// process locale (which Qt's application object sets to the user's).
locale_t cLocale() noexcept;

}  // namespace platform

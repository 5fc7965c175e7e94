/*
 * Creates the "C" locale object on first use and gives every later caller the same one.
 */
#include "util/c_locale.h"

namespace platform {

locale_t cLocale() noexcept {
    static const locale_t locale = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

}  // namespace platform

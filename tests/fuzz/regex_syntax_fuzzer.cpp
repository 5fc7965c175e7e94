// libFuzzer target: isValidRegex returns on every text, without a sanitizer report, and the text
// it hands to Boost has no run left to take out.
#include "util/regex_syntax.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string pattern(reinterpret_cast<const char*>(data), size);
    isValidRegex(pattern);
    const std::string stripped = withoutRunsAfterPossessives(pattern);
    if (withoutRunsAfterPossessives(stripped) != stripped) {
        std::abort();
    }
    return 0;
}

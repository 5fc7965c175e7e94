#include "util/text_compare.h"

#include "util/platform_text.h"

bool equalsNoCase(const char* a, const char* b) {
    return platform::stricmp(a, b) == 0;
}

bool equalsNoCase(const std::string& a, const std::string& b) {
    return equalsNoCase(a.c_str(), b.c_str());
}

bool equalsNoCase(const char* a, const std::string& b) {
    return equalsNoCase(a, b.c_str());
}

bool equalsNoCase(const std::string& a, const char* b) {
    return equalsNoCase(a.c_str(), b);
}

bool equalsNoCase(const std::wstring& a, const std::wstring& b) {
    return platform::wcsicmp(a.c_str(), b.c_str()) == 0;
}

bool equalsNoCase(const wchar_t* a, const std::wstring& b) {
    return platform::wcsicmp(a, b.c_str()) == 0;
}

bool equalsNoCase(const std::wstring& a, const wchar_t* b) {
    return platform::wcsicmp(a.c_str(), b) == 0;
}

#pragma once

#include <string>

// True when the texts are equal with ASCII letters compared without regard to case, as
// _stricmp / _wcsicmp compare them: each text ends at its first NUL.
bool equalsNoCase(const std::string& a, const std::string& b);
bool equalsNoCase(const char* a, const std::string& b);
bool equalsNoCase(const std::string& a, const char* b);
bool equalsNoCase(const char* a, const char* b);
bool equalsNoCase(const std::wstring& a, const std::wstring& b);
bool equalsNoCase(const wchar_t* a, const std::wstring& b);
bool equalsNoCase(const std::wstring& a, const wchar_t* b);

#pragma once

#include <string>

// Holder of the process-wide stroke fonts: loads them from a folder while it lives.
class CStrokeFonts {
public:
    explicit CStrokeFonts(const std::string& folder);
    ~CStrokeFonts();

    CStrokeFonts(const CStrokeFonts&) = delete;
    CStrokeFonts& operator=(const CStrokeFonts&) = delete;
};

#pragma once

#include <string>

// Keeps the process-wide stroke fonts loaded while it lives. Constructing one fills the empty
// slots from a folder; the fonts are unloaded when the last live loader is destroyed, so
// destroying one holder never takes the fonts from another.
class CStrokeFontLoader final {
public:
    // Loads from folder (a path text); an empty or missing folder loads nothing. A file-system
    // error of the folder test other than "does not exist" leaves as
    // boost::filesystem::filesystem_error, and the loader then does not count as live.
    explicit CStrokeFontLoader(const std::string& folder);
    ~CStrokeFontLoader();

    CStrokeFontLoader(const CStrokeFontLoader&) = delete;
    CStrokeFontLoader& operator=(const CStrokeFontLoader&) = delete;

    // Number of loaders alive in the process.
    static int liveCount() noexcept;
};

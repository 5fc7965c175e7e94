#pragma once

#include <boost/filesystem.hpp>
#include <fstream>
#include <string>

// A fresh folder below the system's temporary folder, removed with everything in it at the end.
// Paths it hands out are in Linux form, which the library's path texts accept.
class TempFolder final {
public:
    TempFolder()
        : root_(boost::filesystem::temp_directory_path() /
                boost::filesystem::unique_path("vysp-util-%%%%-%%%%-%%%%")) {
        boost::filesystem::create_directories(root_);
    }
    ~TempFolder() {
        boost::system::error_code ignored;
        boost::filesystem::remove_all(root_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const boost::filesystem::path& root() const noexcept { return root_; }
    std::string path(const std::string& relative) const { return (root_ / relative).string(); }

    // Writes the bytes exactly as given (binary) and returns the file's path text.
    std::string write(const std::string& relative, const std::string& content) const {
        const std::string file = path(relative);
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }
    std::string read(const std::string& relative) const {
        std::ifstream in(path(relative), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    boost::filesystem::path root_;
};

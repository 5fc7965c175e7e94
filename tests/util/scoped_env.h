#pragma once

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>
#include <cstdlib>
#include <string>
#include <utility>

// Sets (or, with a null value, removes) one environment variable for the life of the object and
// puts back what was there before. Goes to the C library directly, not through the code under
// test.
class ScopedEnv final {
public:
    ScopedEnv(std::string name, const char* value) : name_(std::move(name)) {
        const char* old = std::getenv(name_.c_str());
        hadValue_ = old != nullptr;
        oldValue_ = old ? old : "";
        set(value);
    }
    ~ScopedEnv() { set(hadValue_ ? oldValue_.c_str() : nullptr); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

    void set(const char* value) const {
        if (value) {
            ::setenv(name_.c_str(), value, 1);
        } else {
            ::unsetenv(name_.c_str());
        }
    }
    void set(const std::string& value) const { set(value.c_str()); }

private:
    std::string name_;
    bool hadValue_ = false;
    std::string oldValue_;
};

// Makes `folder` the current folder for the life of the object.
class ScopedCurrentFolder final {
public:
    explicit ScopedCurrentFolder(const boost::filesystem::path& folder)
        : old_(boost::filesystem::current_path()) {
        boost::filesystem::current_path(folder);
    }
    ~ScopedCurrentFolder() {
        boost::system::error_code ignored;
        boost::filesystem::current_path(old_, ignored);
    }
    ScopedCurrentFolder(const ScopedCurrentFolder&) = delete;
    ScopedCurrentFolder& operator=(const ScopedCurrentFolder&) = delete;

private:
    boost::filesystem::path old_;
};

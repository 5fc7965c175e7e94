#pragma once

#include <memory>
#include <string>

// Temporary folders and files. Results use '/' as the separator.

// The first of TMP, TEMP, c:\tmp, c:\temp, HOMEPATH and c:\ that is a folder this process may
// read and write (variables trimmed; an unset one is passed over); "" when none is.
std::string tempDir();

// The full name of a new, empty file with a unique name in tempDir(), created in one exclusive
// step; "" when there is no temporary folder or the file cannot be created.
std::string tempFileName();

// Deletes the file it names when it is destroyed, read-only or not; failures are ignored.
class CTempFile final {
public:
    CTempFile();
    explicit CTempFile(const std::string& name);
    ~CTempFile();
    CTempFile(const CTempFile&) = delete;
    CTempFile& operator=(const CTempFile&) = delete;

    bool isEmpty() const;
    // Holds this name from now on; the file of the old name is left alone.
    void setName(const std::string& name);
    // Holds no name; the file stays on disk.
    void clearName();
    std::string name() const;

private:
    std::unique_ptr<std::string> name_;
};

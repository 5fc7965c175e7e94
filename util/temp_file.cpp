#include "util/temp_file.h"

#include "util/environment.h"
#include "util/file_system.h"
#include "util/path_text.h"
#include "util/platform.h"

#include <boost/regex.hpp>

namespace {

// A candidate names at most one variable, between two '%'.
const char* const candidates[] = {"%TMP%", "%TEMP%", "c:\\tmp", "c:\\temp", "%HOMEPATH%", "c:\\"};

}  // namespace

std::string tempDir() {
    const boost::regex variable("^(?:.*)?(%(.*)%)(?:.*)?$");
    for (const char* candidate : candidates) {
        std::string folder = candidate;
        boost::smatch match;
        if (boost::regex_match(folder, match, variable)) {
            std::string value;
            getEnvTrimmed(match[2].str(), value);
            folder.replace(static_cast<std::size_t>(match.position(1)),
                           static_cast<std::size_t>(match.length(1)), value);
        }
        // A writable file is no place for temporary files.
        if (platform::access(folder, 6) == 0 && isDirectory(folder)) {
            return toForwardSlashes(folder);
        }
    }
    return std::string();
}

std::string tempFileName() {
    const std::string created = platform::createTempFile(tempDir());
    return created.empty() ? created : toForwardSlashes(pathToString(toPath(created)));
}

CTempFile::CTempFile() : name_(std::make_unique<std::string>()) {}

CTempFile::CTempFile(const std::string& name) : name_(std::make_unique<std::string>(name)) {}

CTempFile::~CTempFile() {
    if (!name_->empty()) {
        // A link put in the file's place is removed, but its target's permissions stay as they
        // are.
        if (!platform::isSymbolicLink(*name_)) {
            clearReadOnly(*name_);
        }
        platform::deleteFile(*name_);
    }
}

bool CTempFile::isEmpty() const {
    return name_->empty();
}

void CTempFile::setName(const std::string& name) {
    *name_ = name;
}

void CTempFile::clearName() {
    name_->clear();
}

std::string CTempFile::name() const {
    return *name_;
}

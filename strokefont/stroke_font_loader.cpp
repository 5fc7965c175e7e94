/*
 * Ties the shared font table to a count of live loaders: each constructor fills empty slots, the
 * last destructor unloads.
 */
#include "strokefont/stroke_font_loader.h"

#include <boost/filesystem/operations.hpp>

#include "strokefont/stroke_font_table.h"
#include "util/path_text.h"
#include "util/platform.h"

namespace {

int liveLoaders = 0;

}  // namespace

CStrokeFontLoader::CStrokeFontLoader(const std::string& folder) {
    if (!folder.empty() && boost::filesystem::exists(platform::status(folder))) {
        loadStrokeFonts(pathToString(boost::filesystem::path(folder)));
    }
    // Counted last, because a constructor that throws above gets no destructor call to undo it.
    ++liveLoaders;
}

CStrokeFontLoader::~CStrokeFontLoader() {
    if (--liveLoaders == 0) {
        unloadStrokeFonts();
    }
}

int CStrokeFontLoader::liveCount() noexcept {
    return liveLoaders;
}

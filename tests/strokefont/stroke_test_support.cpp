/*
 * Builds ".stk" texts from glyph descriptions, puts them into temporary files and reads them back
 * as fonts, and collects the segments a stroke cache draws. stkText writes the format, fontText
 * fills in a whole character set on top of it, and fontFromText joins the text to the reader by
 * way of TempFolder. Renderer ties a cache to a sink that fills its own list.
 */
#include "stroke_test_support.h"

#include <boost/filesystem/fstream.hpp>
#include <boost/filesystem/operations.hpp>
#include <sstream>
#include <stdexcept>

// GoogleTest finds this by argument-dependent lookup and uses it to show segments in failure
// messages.
void PrintTo(const StrokeSegment& s, std::ostream* os) {
    *os << "(" << s.x1 << ", " << s.y1 << ")-(" << s.x2 << ", " << s.y2 << ")";
}

std::vector<GlyphSpec> emptyGlyphs(int count, int advance) {
    return std::vector<GlyphSpec>(static_cast<std::size_t>(count), GlyphSpec{advance, {}});
}

std::string stkText(int version, const std::vector<GlyphSpec>& glyphs) {
    // The total stands in the header, before the records, so it has to be summed first.
    std::size_t total = 0;
    for (const GlyphSpec& glyph : glyphs) {
        total += glyph.points.size();
    }
    std::ostringstream out;
    out << version << " 0 0 " << total << " " << glyphs.size() << "\n";
    for (const GlyphSpec& glyph : glyphs) {
        out << glyph.points.size();
        if (version == kStrokeProportionalVersion) {
            out << " " << glyph.advance;
        }
        for (const PointSpec& p : glyph.points) {
            out << " " << p.pen << " " << p.x << " " << p.y;
        }
        out << "\n";
    }
    return out.str();
}

std::string fontText(int version, int glyphCount, int cellX, int cellY,
                     const std::map<int, GlyphSpec>& glyphs, int emptyAdvance) {
    std::vector<GlyphSpec> all = emptyGlyphs(glyphCount, emptyAdvance);
    // Needs at least one glyph. The codes in the map must lie below glyphCount, and an entry for
    // code 0 would replace the two moves that set the cell.
    all[0].points = {{'m', 0, 0}, {'m', cellX, cellY}};
    for (const auto& [code, glyph] : glyphs) {
        all[static_cast<std::size_t>(code)] = glyph;
    }
    return stkText(version, all);
}

TempFolder::TempFolder()
    : m_path(boost::filesystem::temp_directory_path() /
             boost::filesystem::unique_path("strokefont-%%%%-%%%%-%%%%")) {
    boost::filesystem::create_directories(m_path);
}

TempFolder::~TempFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    boost::system::error_code ignored;
    boost::filesystem::remove_all(m_path, ignored);
}

std::string TempFolder::write(const std::string& name, const std::string& content) const {
    const boost::filesystem::path file = m_path / name;
    boost::filesystem::ofstream out(file, std::ios::binary);
    out << content;
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
    return file.string();
}

FontPtr fontFromText(const std::string& stk) {
    // The folder and its file are gone when this returns, so the font must not depend on the file
    // afterwards.
    const TempFolder folder;
    return FontPtr(readStrokeFont(folder.write("font.stk", stk).c_str()));
}

// The cache keeps a pointer to m_sink, and m_sink one to m_segments. The cache is therefore
// declared last, which builds it last and destroys it first.
Renderer::Renderer(const StrokeFont* font, int size, int angle)
    : m_cache(createStrokeCache(strokeSegmentCallback, &m_sink)) {
    m_sink.setTarget(&m_segments);
    setStrokeCacheFont(m_cache.get(), font);
    setStrokeCacheSize(m_cache.get(), size, size);
    setStrokeCacheAngle(m_cache.get(), angle);
}

std::vector<StrokeSegment> Renderer::draw(const char* text, int x, int y, int flags) {
    m_segments.clear();
    // x and y are passed by address as this function's own copies, so changes to them do not reach
    // the caller.
    drawStrokeString(m_cache.get(), text, &x, &y, flags);
    return m_segments;
}

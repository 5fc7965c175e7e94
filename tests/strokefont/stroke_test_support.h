#pragma once

#include <boost/filesystem/path.hpp>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "strokefont/stroke_cache.h"
#include "strokefont/stroke_font.h"
#include "strokefont/stroke_segment.h"

void PrintTo(const StrokeSegment& s, std::ostream* os);

// One point entry of a ".stk" glyph record: pen code, x, y.
struct PointSpec {
    char pen;
    int x;
    int y;
};

struct GlyphSpec {
    int advance;  // written in proportional fonts only
    std::vector<PointSpec> points;
};

// Glyphs 0..count-1, all empty, with the given advance.
std::vector<GlyphSpec> emptyGlyphs(int count, int advance = 0);

// A well-formed ".stk" text of the given version; glyph i is code i.
std::string stkText(int version, const std::vector<GlyphSpec>& glyphs);

// A font of glyphCount glyphs: glyph 0 holds two moves that span the cell (0, 0)..(cellX,
// cellY) and draw nothing; the other glyphs are empty (with emptyAdvance) unless given.
std::string fontText(int version, int glyphCount, int cellX, int cellY,
                     const std::map<int, GlyphSpec>& glyphs, int emptyAdvance = 0);

// A fresh folder below the system's temporary folder, removed with everything in it.
class TempFolder final {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const boost::filesystem::path& path() const noexcept { return m_path; }
    std::string text() const { return m_path.string(); }
    // Writes name in the folder and returns its path text.
    std::string write(const std::string& name, const std::string& content) const;

private:
    boost::filesystem::path m_path;
};

struct FontDeleter {
    void operator()(StrokeFont* font) const noexcept { freeStrokeFont(font); }
};
using FontPtr = std::unique_ptr<StrokeFont, FontDeleter>;

// Reads a font from a ".stk" text written to a temporary file.
FontPtr fontFromText(const std::string& stk);

struct CacheDeleter {
    void operator()(StrokeCache* cache) const noexcept { freeStrokeCache(cache); }
};

// A renderer collecting its segments, at a square size and an angle.
class Renderer final {
public:
    Renderer(const StrokeFont* font, int size, int angle = 0);

    StrokeCache* cache() const noexcept { return m_cache.get(); }
    std::vector<StrokeSegment>& segments() noexcept { return m_segments; }
    // Draws text at (x, y) and returns the segments it added.
    std::vector<StrokeSegment> draw(const char* text, int x, int y, int flags);

private:
    std::vector<StrokeSegment> m_segments;
    CStrokeSegmentSink m_sink;
    std::unique_ptr<StrokeCache, CacheDeleter> m_cache;
};

#pragma once

#include <boost/scoped_ptr.hpp>

#include <string>
#include <utility>
#include <vector>

#include "model/text_records.h"
#include "strokefont/stroke_cache.h"
#include "strokefont/stroke_font_table.h"
#include "strokefont/stroke_segment.h"

class CStrokeFontLoader;

// Angle in degrees of a text record's orientation code: 0 and 4 upright, 1 and 5 at 90,
// 2 and 6 at 180, 3 and 7 at 270; any other code 0.
int orientationAngle(int orientation) noexcept;

// True for the mirrored codes 4..7, which stroke texts draw like 0..3.
bool isOrientationMirrored(int orientation) noexcept;

// The whole justification field of a text record: the code and the decoration bits.
int textJustification(const vy::Text& text) noexcept;

// A renderer for slot index at the given size (box and spacing) and angle whose segments go to
// sink. An empty slot draws with slot 0. Null when out of memory.
StrokeCache* createStrokeRenderer(CStrokeSegmentSink* sink, int index, int size,
                                  int angle) noexcept;

// Holder of the process-wide stroke fonts: loads them from a folder while it lives.
class CStrokeFonts final {
public:
    // Loads every empty slot from folder (a path text). A file-system error of the folder test
    // leaves as boost::filesystem::filesystem_error.
    explicit CStrokeFonts(const std::string& folder);
    // Unloads the fonts when no other holder lives.
    ~CStrokeFonts();

    CStrokeFonts(const CStrokeFonts&) = delete;
    CStrokeFonts& operator=(const CStrokeFonts&) = delete;

    // Appends the segments of a text record drawn in fontName (a name that is not a stroke font
    // draws with "STROKE:FIXED"), turned by its orientation (mirrored codes drawn unmirrored),
    // justified by its justification field and decorated by its decoration bits, underlined also
    // when underline is set. Draws nothing when the font's slot and slot 0 are empty; segments
    // appended before a failure stay.
    void drawText(std::vector<StrokeSegment>* out, const vy::Text& text,
                  const std::string& fontName, bool underline) const noexcept;

    // Width and height of text in fontName at size, at angle 0; (0, 0) when the font's slot is
    // empty or on any failure.
    std::pair<int, int> textExtent(const std::string& text, const std::string& fontName,
                                   int size) const noexcept;

private:
    boost::scoped_ptr<CStrokeFontLoader> m_loader;
};

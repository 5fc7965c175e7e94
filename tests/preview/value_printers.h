/*
 * Lets GoogleTest compare two value types and print them when a check fails. Equality goes member
 * by member, and the printers show the same members, so a failure message reveals which one
 * differs.
 */
#pragma once

#include "model/records.h"
#include "preview/graphical_settings.h"

#include <ostream>

// Comparison and printing of the values the preview tests compare; found by argument lookup.
namespace vy {
inline bool operator==(const GraphStyle& a, const GraphStyle& b) {
    return a.colour == b.colour && a.fill == b.fill && a.lineStyle == b.lineStyle &&
           a.fourth == b.fourth;
}

// Without the switch back to std::dec, std::hex would persist and print the remaining numbers in
// hexadecimal too.
inline void PrintTo(const GraphStyle& s, std::ostream* os) {
    *os << "(0x" << std::hex << s.colour << std::dec << ", " << s.fill << ", " << s.lineStyle
        << ", " << s.fourth << ")";
}
}  // namespace vy

namespace tpw {
inline bool operator==(const FontDescription& a, const FontDescription& b) {
    return a.family == b.family && a.bold == b.bold && a.italic == b.italic &&
           a.underline == b.underline;
}

inline void PrintTo(const FontDescription& f, std::ostream* os) {
    *os << f.family << (f.bold ? " bold" : "") << (f.italic ? " italic" : "")
        << (f.underline ? " underline" : "");
}
}  // namespace tpw

/*
 * Constructors of the plain style records; the values are stored as given, with no range check.
 */
#include "model/style_records.h"

#include "model/common.h"

namespace vy {

GraphStyle::GraphStyle(int colour, int fill, int lineStyle, int fourth)
    : colour(colour), fill(fill), lineStyle(lineStyle), fourth(fourth) {}

FontStyle::FontStyle(int colour, int font) : colour(colour), font(font) {}

// Delegates so that a default record has all three values at -1, the unset mark.
Q_line::Q_line() : Q_line(-1, -1, -1) {}

Q_line::Q_line(int colour, int code, int lineStyle)
    : colour(colour), code(code), lineStyle(lineStyle) {}

TextVariant::TextVariant(int value1, int value2, int value3, int value4, int value5)
    : value1(value1), value2(value2), value3(value3), value4(value4), value5(value5) {}

}  // namespace vy

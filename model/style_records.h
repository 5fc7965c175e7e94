#pragma once

namespace vy {

// Look of lines and areas: colour 0xRRGGBB (-1 unset), fill and line-style codes, and a fourth
// value that is carried and compared but never drawn.
struct GraphStyle {
    int colour;
    int fill;
    int lineStyle;
    int fourth;

    GraphStyle(int colour, int fill, int lineStyle, int fourth);
};

// Look of texts: colour 0xRRGGBB (-1 unset) and a font number the host maps to a font.
struct FontStyle {
    int colour;
    int font;

    FontStyle(int colour, int font);
};

// Base style: palette index, fill code or font number, line-style code; -1 where unset.
struct Q_line {
    int colour;
    int code;
    int lineStyle;

    Q_line();
    Q_line(int colour, int code, int lineStyle);
};

struct TextVariant {
    int value1;
    int value2;
    int value3;
    int value4;
    int value5;

    TextVariant(int value1, int value2, int value3, int value4, int value5);
};

}  // namespace vy

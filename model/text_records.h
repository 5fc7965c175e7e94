#pragma once

#include <string>

namespace vy {

// A positioned text. The low four bits of `justification` hold the anchor code 1 to 9, the
// bits above it the decorations (0x10 overline, 0x40 underline); `orientation` is 0 to 7.
struct Text {
    int x;
    int y;
    int size;
    int orientation;
    int justification;
    std::string text;

    Text(int x, int y, int size, int orientation, int justification, const std::string& text);
};

// An attribute's text "name=value" with its display mode: 0 hidden, 1 the whole text, 2 the
// name part, 3 the value part. Written only through its two concrete kinds.
struct Attr : Text {
    int display;

    Attr(int x, int y, int size, int orientation, int justification, int display,
         const std::string& text);
    virtual ~Attr();
};

struct A_line : Attr {
    A_line(int x, int y, int size, int orientation, int justification, int display,
           const std::string& text);
    ~A_line() override;
};

struct U_line : Attr {
    U_line(int x, int y, int size, int orientation, int justification, int display,
           const std::string& text);
    ~U_line() override;
};

// A port's pin-name label; it is drawn only when `display` is exactly 1.
struct L_line : Text {
    int extra1;
    int display;
    int extra3;

    L_line(int x, int y, int size, int orientation, int justification, int extra1, int display,
           int extra3, const std::string& text);
};

}  // namespace vy

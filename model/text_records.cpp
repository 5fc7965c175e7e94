/*
 * Constructors and destructors of the text records. Each passes the shared position and text
 * values down to its base: A_line and U_line go through Attr, which adds the display mode, while
 * L_line builds on Text directly and keeps a display of its own.
 */
#include "model/text_records.h"

#include "model/common.h"

namespace vy {

Text::Text(int x, int y, int size, int orientation, int justification, const std::string& text)
    : x(x), y(y), size(size), orientation(orientation), justification(justification), text(text) {}

Attr::Attr(int x, int y, int size, int orientation, int justification, int display,
           const std::string& text)
    : Text(x, y, size, orientation, justification, text), display(display) {}

Attr::~Attr() = default;

A_line::A_line(int x, int y, int size, int orientation, int justification, int display,
               const std::string& text)
    : Attr(x, y, size, orientation, justification, display, text) {}

A_line::~A_line() = default;

U_line::U_line(int x, int y, int size, int orientation, int justification, int display,
               const std::string& text)
    : Attr(x, y, size, orientation, justification, display, text) {}

U_line::~U_line() = default;

// `display` comes between the two extras, not right after `justification` as in Attr; all are
// ints, so the compiler does not catch a swap.
L_line::L_line(int x, int y, int size, int orientation, int justification, int extra1, int display,
               int extra3, const std::string& text)
    : Text(x, y, size, orientation, justification, text),
      extra1(extra1),
      display(display),
      extra3(extra3) {}

}  // namespace vy

/*
 * Unpacks a colour int into an opaque Qt colour: 0xFF8000 gives 255, 128, 0.
 */
#include "preview/colors.h"

namespace vysp {

QColor makeColor(int rgb) {
    // Tested first, as -1 has all bits set and would unpack as white.
    if (rgb == -1) {
        return QColor(Qt::magenta);
    }
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 255);
}

}  // namespace vysp

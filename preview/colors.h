#pragma once

#include <QColor>

namespace vysp {

// A colour int 0xRRGGBB as a Qt colour; -1 (not set) shows as magenta.
QColor makeColor(int rgb);

}  // namespace vysp

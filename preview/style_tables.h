#pragma once

#include "preview/constant_map.h"

#include <QColor>
#include <Qt>

#include <string>

namespace vysp {

// Fill code -> file name of its fill-pattern bitmap.
extern const CConstantMap<int, std::string> fillStyleFiles;

// The 16-colour palette of base styles, by index.
extern const CConstantMap<int, QColor> palette;

// The palette colour of an index as 0xRRGGBB; 0xFF00FF for an index outside 0 to 15.
int paletteRgb(int index);

Qt::PenStyle lineCodeToPenStyle(int lineCode);

// The brush style a fill code falls back to when there is no bitmap for it.
Qt::BrushStyle fillCodeToBrushStyle(int fillCode);

}  // namespace vysp

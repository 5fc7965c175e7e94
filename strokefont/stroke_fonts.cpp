#include "strokefont/stroke_fonts.h"

// Placeholder until the stroke-font engine exists: holds nothing.
CStrokeFonts::CStrokeFonts(const std::string& /*folder*/) {}

CStrokeFonts::~CStrokeFonts() = default;

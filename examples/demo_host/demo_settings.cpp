/*
 * Answers a preview's requests for fonts, colours and shape styles with constants, so repeated
 * calls give equal results. Font numbers go through a table filled once at construction, and all
 * shape styles but the port's share one outline.
 */
#include "examples/demo_host/demo_settings.h"

namespace demo {

namespace {
const tpw::FontDescription kSans{"DejaVu Sans", false, false, false};
constexpr int kInk = 0x202060;
// Fill code 0 and line style 0: unfilled, solid.
const vy::GraphStyle kOutline(kInk, 0, 0, 0);
}  // namespace

// The sample symbol refers to 3 and 4 by number, so renumbering these entries changes its fonts.
DemoFontMapper::DemoFontMapper()
    : fonts{{0, kSans},
            {1, {"DejaVu Serif", false, true, false}},
            {2, {"DejaVu Sans Mono", true, false, false}},
            {3, {"STROKE:FIXED", false, false, false}},
            {4, {"STROKE:ROMAN", false, false, false}}} {}

tpw::FontDescription DemoFontMapper::font(int fontNumber) {
    // Looks up without inserting: an unknown number such as 9 gets the sans font and adds no
    // entry.
    const auto found = fonts.find(fontNumber);
    return found != fonts.end() ? found->second : kSans;
}

tpw::FontDescription DemoGraphicalSettings::attributeFont() {
    return kSans;
}
tpw::FontDescription DemoGraphicalSettings::labelFont() {
    return kSans;
}
tpw::FontDescription DemoGraphicalSettings::textFont() {
    return kSans;
}

int DemoGraphicalSettings::attributeColor() {
    return 0x006000;
}
int DemoGraphicalSettings::labelColor() {
    return 0x000080;
}
int DemoGraphicalSettings::textColor() {
    return 0x400040;
}
int DemoGraphicalSettings::backgroundColor() {
    return 0xFFFDF0;
}

vy::GraphStyle DemoGraphicalSettings::portStyle() {
    return vy::GraphStyle(0x800000, 0, 0, 0);
}
vy::GraphStyle DemoGraphicalSettings::arcStyle() {
    return kOutline;
}
vy::GraphStyle DemoGraphicalSettings::circleStyle() {
    return kOutline;
}
vy::GraphStyle DemoGraphicalSettings::polylineStyle() {
    return kOutline;
}
vy::GraphStyle DemoGraphicalSettings::boxStyle() {
    return kOutline;
}

tpw::IFontMapper* DemoGraphicalSettings::fontMapper() {
    // The settings keep ownership, so the pointer is valid only while they live.
    return &mapper;
}

}  // namespace demo

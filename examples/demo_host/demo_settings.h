#pragma once

#include "preview/graphical_settings.h"

#include <map>

namespace demo {

// Font numbers of the demo's font table.
class DemoFontMapper final : public tpw::IFontMapper {
public:
    DemoFontMapper();
    tpw::FontDescription font(int fontNumber) override;

private:
    std::map<int, tpw::FontDescription> fonts;
};

// The demo host's settings: fixed defaults of a light drawing sheet.
class DemoGraphicalSettings final : public tpw::IGraphicalSettings {
public:
    tpw::FontDescription attributeFont() override;
    tpw::FontDescription labelFont() override;
    tpw::FontDescription textFont() override;

    int attributeColor() override;
    int labelColor() override;
    int textColor() override;
    int backgroundColor() override;

    vy::GraphStyle portStyle() override;
    vy::GraphStyle arcStyle() override;
    vy::GraphStyle circleStyle() override;
    vy::GraphStyle polylineStyle() override;
    vy::GraphStyle boxStyle() override;

    tpw::IFontMapper* fontMapper() override;

private:
    DemoFontMapper mapper;
};

}  // namespace demo

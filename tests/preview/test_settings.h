#pragma once

#include "preview/graphical_settings.h"

#include <map>
#include <stdexcept>
#include <string>

namespace testing_host {

// Font mapper of the tests: a table filled by the test, the default family for other numbers.
class TestFontMapper final : public tpw::IFontMapper {
public:
    tpw::FontDescription font(int fontNumber) override {
        ++calls;
        const auto found = fonts.find(fontNumber);
        return found != fonts.end() ? found->second
                                    : tpw::FontDescription{"Sans", false, false, false};
    }

    std::map<int, tpw::FontDescription> fonts;
    int calls = 0;
};

// Settings of the tests: plain public values, a count of every getter call by name, and a
// getter that can be made to throw.
class TestSettings final : public tpw::IGraphicalSettings {
public:
    tpw::FontDescription attributeFont() override { return count("attributeFont", attribute); }
    tpw::FontDescription labelFont() override { return count("labelFont", label); }
    tpw::FontDescription textFont() override { return count("textFont", text); }

    int attributeColor() override { return count("attributeColor", attributeRgb); }
    int labelColor() override { return count("labelColor", labelRgb); }
    int textColor() override { return count("textColor", textRgb); }
    int backgroundColor() override { return count("backgroundColor", backgroundRgb); }

    vy::GraphStyle portStyle() override { return count("portStyle", port); }
    vy::GraphStyle arcStyle() override { return count("arcStyle", arc); }
    vy::GraphStyle circleStyle() override { return count("circleStyle", circle); }
    vy::GraphStyle polylineStyle() override { return count("polylineStyle", polyline); }
    vy::GraphStyle boxStyle() override { return count("boxStyle", box); }

    tpw::IFontMapper* fontMapper() override { return count("fontMapper", &mapper); }

    int callsOf(const std::string& getter) const {
        const auto found = calls.find(getter);
        return found != calls.end() ? found->second : 0;
    }

    tpw::FontDescription attribute{"Sans", false, false, false};
    tpw::FontDescription label{"Sans", false, false, false};
    tpw::FontDescription text{"Sans", false, false, false};
    int attributeRgb = 0x008000;
    int labelRgb = 0x000080;
    int textRgb = 0x800080;
    int backgroundRgb = 0xFFFFFF;
    vy::GraphStyle port{0x800000, 0, 0, 0};
    vy::GraphStyle arc{0x000000, 0, 0, 0};
    vy::GraphStyle circle{0x000000, 0, 0, 0};
    vy::GraphStyle polyline{0x000000, 0, 0, 0};
    vy::GraphStyle box{0x000000, 0, 0, 0};
    TestFontMapper mapper;
    std::map<std::string, int> calls;
    // The getter named failing throws from its (failAfter + 1)-th call on, as a host's settings
    // may fail part-way through a preview.
    std::string failing;
    int failAfter = 0;

private:
    template <typename T>
    T count(const char* getter, T value) {
        const int call = ++calls[getter];
        if (failing == getter && call > failAfter) {
            throw std::runtime_error(std::string("settings failed in ") + getter);
        }
        return value;
    }
};

}  // namespace testing_host

/*
 * Checks where a graph style, font or text colour comes from when several sources are present: the
 * style's own record, then its base style, then the caller's default. makeStyle builds a style
 * holding either source, both or neither, and graphStyle and fontStyle wrap it for the two
 * classes. The tests pass these styles to the resolve functions together with a default whose
 * values differ from the other sources, so a result shows which source won. A null style is
 * accepted by the functions that take a pointer and gives the default.
 */
#include "preview/style_resolution.h"

#include "model/font_style.h"
#include "model/graph_style.h"
#include "tests/preview/test_settings.h"
#include "tests/preview/value_printers.h"

#include <gtest/gtest.h>
#include <boost/make_shared.hpp>

#include <memory>
#include <optional>

namespace vysp {
namespace {

// Plain values for a vy::Q_line, so that a case can be written in braces. The colour is a palette
// index, not RGB; the code is a fill code in a graph style and a font number in a font style.
struct QValues {
    int colour, code, lineStyle;
};

// A style of the given kind holding the own record and the base style that are given.
template <typename Style, typename Record>
std::unique_ptr<Style> makeStyle(void (Style::*setOwn)(const boost::shared_ptr<Record>&),
                                 const std::optional<Record>& own,
                                 const std::optional<QValues>& base) {
    auto style = std::make_unique<Style>();
    // The setter for the own record has a different name in each class, so it comes in as a
    // pointer to member, while setBaseStyle is called by name. An empty optional skips the call
    // and leaves that source unset.
    if (own) {
        ((*style).*setOwn)(boost::make_shared<Record>(*own));
    }
    if (base) {
        style->setBaseStyle(
            boost::make_shared<vy::Q_line>(base->colour, base->code, base->lineStyle));
    }
    return style;
}

// The optionals have concrete types here so that callers can pass a bare record; template
// deduction against std::optional<Record> in makeStyle would reject one.
std::unique_ptr<vy::CGraphStyle> graphStyle(std::optional<vy::GraphStyle> own,
                                            std::optional<QValues> base) {
    return makeStyle(&vy::CGraphStyle::setGraphStyle, own, base);
}

std::unique_ptr<vy::CFontStyle> fontStyle(std::optional<vy::FontStyle> own,
                                          std::optional<QValues> base) {
    return makeStyle(&vy::CFontStyle::setFontStyle, own, base);
}

TEST(ResolveGraphStyle, OwnRecordThenBaseStyleThenDefault) {
    // An own record gives way to the default in its colour alone: with -1 there, 0x112233 is
    // filled in while 4, 0 and 3 stay. A base style has no fourth value, so 9 is taken from the
    // default, and its colour 12 becomes 0xFF0000 through the palette. Index -1 lies outside the
    // palette and gives magenta, not the default colour.
    struct Case {
        const char* name;
        std::optional<vy::GraphStyle> own;
        std::optional<QValues> base;
        vy::GraphStyle fallback;
        vy::GraphStyle expected;
    };
    // clang-format off
    const Case cases[] = {
        {"own colour unset takes the default's", vy::GraphStyle(-1, 4, 0, 3), {},
         vy::GraphStyle(0x112233, 0, 0, 5), vy::GraphStyle(0x112233, 4, 0, 3)},
        {"own codes of -1 stay -1", vy::GraphStyle(0x00FF00, -1, -1, 7), QValues{12, 8, 1},
         vy::GraphStyle(0x112233, 0, 0, 5), vy::GraphStyle(0x00FF00, -1, -1, 7)},
        {"base style: palette colour, default fourth", {}, QValues{12, 8, 1},
         vy::GraphStyle(0x112233, 0, 0, 9), vy::GraphStyle(0xFF0000, 8, 1, 9)},
        {"base style in its initial state", {}, QValues{-1, -1, -1},
         vy::GraphStyle(0x112233, 0, 0, 9), vy::GraphStyle(0xFF00FF, -1, -1, 9)},
        {"neither record nor base", {}, {},
         vy::GraphStyle(0x112233, 2, 3, 4), vy::GraphStyle(0x112233, 2, 3, 4)},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto style = graphStyle(c.own, c.base);
        EXPECT_EQ(resolveGraphStyle(*style, c.fallback), c.expected);
        EXPECT_EQ(resolveGraphStyleOrDefault(style.get(), c.fallback), c.expected);
    }
    // Four different numbers, so that a field swapped or dropped on the way would show.
    const vy::GraphStyle fallback(1, 2, 3, 4);
    EXPECT_EQ(resolveGraphStyleOrDefault(nullptr, fallback), fallback);
}

TEST(ResolveFont, MappedFontsOfTheDefaultFamilyKeepTheDefaultFlags) {
    testing_host::TestFontMapper mapper;
    // Font 3 has the fallback's family but other flags, so getting the fallback back shows that
    // the mapped flags were dropped. Font 5 differs from that family only in case; it counts as
    // another family and keeps its own flags.
    mapper.fonts[3] = {"Sans", true, true, true};
    mapper.fonts[4] = {"Serif", true, false, true};
    mapper.fonts[5] = {"sans", false, false, false};
    const tpw::FontDescription fallback{"Sans", false, true, false};

    // The first case has both sources: own font 3 must win over base font 4, or the result would
    // be "Serif".
    struct Case {
        const char* name;
        std::optional<vy::FontStyle> own;
        std::optional<QValues> base;
        tpw::FontDescription expected;
    };
    // clang-format off
    const Case cases[] = {
        {"own font of the default family", vy::FontStyle(0, 3), QValues{0, 4, 0}, fallback},
        {"own font of another family", vy::FontStyle(0, 4), {}, {"Serif", true, false, true}},
        {"base style's code is the font number", {}, QValues{0, 4, 0}, {"Serif", true, false, true}},
        {"family compared with case", vy::FontStyle(0, 5), {}, {"sans", false, false, false}},
        {"neither record nor base", {}, {}, fallback},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto style = fontStyle(c.own, c.base);
        EXPECT_EQ(resolveFont(&mapper, style.get(), fallback), c.expected);
    }
    EXPECT_EQ(resolveFont(&mapper, nullptr, fallback), fallback);
}

TEST(ResolveTextColor, OwnColourThenPaletteThenDefault) {
    EXPECT_EQ(resolveTextColor(nullptr, 0x123456), 0x123456);
    // The temporary style lives until the end of the full expression, so the raw pointer stays
    // valid for the call.
    EXPECT_EQ(resolveTextColor(fontStyle(vy::FontStyle(0x00AA00, 0), {}).get(), 1), 0x00AA00);
    // An own record ends the search even when its colour is -1: base index 4 is never looked up.
    EXPECT_EQ(resolveTextColor(fontStyle(vy::FontStyle(-1, 0), QValues{4, 0, 0}).get(), 0x123456),
              0x123456)
        << "an unset own colour takes the default even with a base style";
    // Without an own record, index 4 goes through the palette and gives 0x840000.
    EXPECT_EQ(resolveTextColor(fontStyle({}, QValues{4, 0, 0}).get(), 0x123456), 0x840000);
    EXPECT_EQ(resolveTextColor(fontStyle({}, {}).get(), 0x123456), 0x123456);
}

}  // namespace
}  // namespace vysp

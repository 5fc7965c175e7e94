/*
 * Pins the constant tables that turn a symbol's numeric codes into file names, colours, pen styles
 * and brush styles, along with the CConstantMap lookup class. Codes outside a table are tried as
 * well as listed ones, because such lookups give a fixed fallback: magenta for colours, a solid
 * line for pens and a texture pattern for brushes. Only a CConstantMap built without a default
 * throws.
 */
#include "preview/style_tables.h"

#include "preview/colors.h"
#include "tests/preview/qt_printers.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vysp {
namespace {

TEST(ConstantMap, FirstPairWinsAndMissingKeysNeedADefault) {
    // Key 1 appears twice; the lookup gives 10, so a repeated pair later in the list has no
    // effect.
    const CConstantMap<int, int> withDefault({{1, 10}, {1, 11}, {2, 20}}, -1);
    EXPECT_EQ(withDefault[1], 10);
    EXPECT_EQ(withDefault[2], 20);
    EXPECT_EQ(withDefault[3], -1);

    const CConstantMap<int, int> withoutDefault({{1, 10}});
    EXPECT_EQ(withoutDefault[1], 10);
    // Caught by hand and not with EXPECT_THROW, so that the message text can be checked too.
    try {
        withoutDefault[2];
        FAIL() << "a missing key without a default must throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "incorrect key");
    }
}

TEST(FillStyleFiles, FourteenBitmapsInFillCodeOrder) {
    std::vector<int> codes;
    for (const auto& entry : fillStyleFiles) {
        codes.push_back(entry.first);
    }
    // Comparing whole vectors checks the order of iteration as well as the codes.
    EXPECT_EQ(codes, (std::vector<int>{2, 4, 6, 7, 8, 11, 13, 16, 19, 21, 22, 23, 24, 25}));
    EXPECT_EQ(fillStyleFiles[8], "diagdn2.bmp");
    EXPECT_EQ(fillStyleFiles[25], "x1.bmp");
    EXPECT_EQ(fillStyleFiles[3], "diagdn1.bmp") << "the table's default";
}

// Valid indices run from 0 to 15. Anything outside, such as 16 or -1, gives 0xFF00FF, the same
// magenta that makeColor gives for an unset colour.
TEST(Palette, SixteenColoursAndMagentaOutside) {
    // clang-format off
    const struct { int index; int rgb; } cases[] = {
        {0, 0x000000}, {1, 0x000084}, {4, 0x840000}, {7, 0xC6C3C6},
        {8, 0x848284}, {12, 0xFF0000}, {15, 0xFFFFFF},
        {16, 0xFF00FF}, {-1, 0xFF00FF}, {1000, 0xFF00FF},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(paletteRgb(c.index), c.rgb);
    }
    EXPECT_EQ(palette[6], QColor(132, 130, 0));
}

// Several codes share one pen style, so a code cannot be recovered from a pen: 1, 4 and 7 all give
// Qt::DashLine.
TEST(LineCodes, PenStyles) {
    // clang-format off
    const struct { int code; Qt::PenStyle style; } cases[] = {
        {0, Qt::SolidLine},   {1, Qt::DashLine},       {2, Qt::DashDotLine},
        {3, Qt::DashDotDotLine}, {4, Qt::DashLine},    {5, Qt::DotLine},
        {6, Qt::DashDotLine}, {7, Qt::DashLine},       {8, Qt::SolidLine},
        {-1, Qt::SolidLine},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(lineCodeToPenStyle(c.code), c.style);
    }
}

// The 14 codes that have a bitmap also have a hatch or dense pattern, used when the bitmap folder
// is absent. Codes such as 3 or 26 give Qt::TexturePattern, which Qt turns into an empty brush
// when no texture is supplied.
TEST(FillCodes, BrushStylesWithoutBitmaps) {
    // clang-format off
    const struct { int code; Qt::BrushStyle style; } cases[] = {
        {0, Qt::NoBrush},          {1, Qt::SolidPattern},      {2, Qt::Dense2Pattern},
        {4, Qt::Dense4Pattern},    {6, Qt::Dense6Pattern},     {7, Qt::Dense7Pattern},
        {8, Qt::FDiagPattern},     {11, Qt::FDiagPattern},     {13, Qt::BDiagPattern},
        {16, Qt::BDiagPattern},    {19, Qt::HorPattern},       {21, Qt::VerPattern},
        {22, Qt::CrossPattern},    {23, Qt::CrossPattern},     {24, Qt::DiagCrossPattern},
        {25, Qt::DiagCrossPattern},
        {3, Qt::TexturePattern},   {5, Qt::TexturePattern},    {20, Qt::TexturePattern},
        {26, Qt::TexturePattern},  {-1, Qt::TexturePattern},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(fillCodeToBrushStyle(c.code), c.style);
    }
}

// Only exactly -1 means unset. For example, -2 is 0xFFFFFFFE, and its low three bytes give the
// ordinary colour FF, FF, FE.
TEST(MakeColor, ThreeLowBytesOrMagenta) {
    EXPECT_EQ(makeColor(0x123456), QColor(0x12, 0x34, 0x56, 255));
    EXPECT_EQ(makeColor(0x7F123456), QColor(0x12, 0x34, 0x56, 255)) << "high byte ignored";
    EXPECT_EQ(makeColor(-1), QColor(Qt::magenta));
    EXPECT_EQ(makeColor(-2), QColor(0xFF, 0xFF, 0xFE, 255));
}

}  // namespace
}  // namespace vysp

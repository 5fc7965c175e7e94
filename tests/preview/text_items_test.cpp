/*
 * Builds Qt graphics items from text, attribute and label records and compares their font, place,
 * colour and size with worked-out values. Display modes and justification offsets are checked as
 * plain functions; the other tests share the fixture's context, settings, fonts and translator. A
 * style, or the settings of the text's kind, gives a font and a colour, and the font's family then
 * decides between a QGraphicsTextItem and a QGraphicsLines. The settings record the calls made to
 * them, so a test that counts calls needs them cleared or fresh. The builders return raw pointers,
 * which the tests take over in unique_ptr.
 */
#include "preview/text_items.h"

#include "examples/host/host_attribute.h"
#include "model/label.h"
#include "model/records.h"
#include "preview/graphics_lines.h"
#include "tests/preview/items_fixture.h"
#include "tests/preview/qt_printers.h"
#include "tests/preview/symbol_fixtures.h"
#include "tests/preview/value_printers.h"

#include <QFont>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QPainter>
#include <QTextDocument>

#include <gtest/gtest.h>
#include <boost/make_shared.hpp>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace vysp {
namespace {

using testing_host::baseFontStyle;
using testing_host::ownFontStyle;

// The three flags are bold, italic and underline, in that order.
const tpw::FontDescription kSans{"Sans", false, false, false};
const tpw::FontDescription kRoman{"STROKE:ROMAN", false, false, false};

// Text records in ordinary fonts and in the demo root's stroke fonts.
class TextItemsTest : public testing_host::PreviewItemsTest {
protected:
    // Font number 4 maps to the stroke font, so the styles below that name font 4 end up as line
    // sets. Changing this entry changes what those tests build.
    TextItemsTest() { settings.mapper.fonts[4] = kRoman; }

    // A text item of a symbol with the divisor.
    std::unique_ptr<QGraphicsTextItem> textItemAt(double divisor, const tpw::FontDescription& font,
                                                  const vy::Text& text) {
        // The translator lives on the stack for this one call, while the item outlives it. Font,
        // scale and position must therefore be final when makeTextItem returns. Working on a copy
        // of the context leaves the fixture's own translator in place for engineLines and the
        // other items.
        CVy2QtTranslator units(divisor);
        ItemsContext scaled = context;
        scaled.translator = &units;
        // Colour 0 is black, which inkHeight relies on when it counts dark pixels on white.
        return std::unique_ptr<QGraphicsTextItem>(makeTextItem(scaled, font, text, 0));
    }

    // The engine's own segments of the text, mapped to the scene.
    QVector<QLineF> engineLines(const vy::Text& text, const std::string& family) {
        // The segments keep the order in which the engine gives them, and both ends go through the
        // fixture's translator. A comparison with QGraphicsLines::lines() thus checks the order of
        // the strokes as well as their place.
        std::vector<StrokeSegment> segments;
        fonts.drawText(&segments, text, family, false);
        QVector<QLineF> lines;
        for (const StrokeSegment& s : segments) {
            lines.append(
                QLineF(translator.toScenePoint(s.x1, s.y1), translator.toScenePoint(s.x2, s.y2)));
        }
        return lines;
    }
};

TEST(ApplyDisplayMode, ShowsTheWholeTextItsNameOrItsValue) {
    struct Case {
        const char* text;
        int display;
        const char* expected;
    };
    // clang-format off
    const Case cases[] = {
        {"VALUE=10k", 1, "VALUE=10k"},
        {"VALUE=10k", 2, "VALUE"},
        {"VALUE=10k", 3, "10k"},
        {"VALUE=10k", 4, ""},         // any other mode: an empty text
        {"VALUE=10k", 7, ""},
        {"VALUE=10k", -1, ""},
        {"VALUE",     2, "VALUE"},    // no "=": the name part is the whole text
        {"VALUE",     3, ""},
        {"a=b=c",     2, "a"},        // split at the first "="
        {"a=b=c",     3, "b=c"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Names the row in a failure message; without it, failures from different rows would point
        // at the same line.
        SCOPED_TRACE(std::string(c.text) + " display " + std::to_string(c.display));
        EXPECT_EQ(applyDisplayMode(c.text, c.display), c.expected);
    }
}

TEST(AttributeDisplayText, CopiesThePlacementAndShowsTheModesPart) {
    // The arguments are x, y, size, orientation, justification, display mode and text. The first
    // five differ from one another, so two swapped fields would fail the checks below. Mode 3
    // picks the value, "10k".
    const vy::A_line record(1, 2, 3, 5, 0x16, 3, "VALUE=10k");
    const vy::Text text = attributeDisplayText(record);
    EXPECT_EQ(text.x, 1);
    EXPECT_EQ(text.y, 2);
    EXPECT_EQ(text.size, 3);
    EXPECT_EQ(text.orientation, 5);
    // 0x16 has a bit set above the low four. It must be copied whole, since masking is left to
    // textJustificationOffset.
    EXPECT_EQ(text.justification, 0x16);
    EXPECT_EQ(text.text, "10k");
    EXPECT_EQ(record.text, "VALUE=10k") << "the record is left alone";
}

// Codes 1 to 9 run down the left column, then the middle, then the right. With code - 1 split by
// three, the quotient gives the column and the remainder the row: for 6, 5 / 3 = 1 moves the item
// left by half its width, and 5 % 3 = 2 moves it up by its full height, so (-40, -30). Higher bits
// are masked off first: 0x45 & 0xF is 5.
TEST(TextJustificationOffset, AnchorsTheItemByTheLowFourBits) {
    struct Case {
        int justification;
        QPointF expected;
    };
    // Width and height differ, and so do their halves, 40 and 15, so an offset taken from the
    // wrong side shows up.
    const QRectF rect(0, 0, 80, 30);
    // clang-format off
    const Case cases[] = {
        {1, {0, 0}},     {2, {0, -15}},   {3, {0, -30}},
        {4, {-40, 0}},   {5, {-40, -15}}, {6, {-40, -30}},
        {7, {-80, 0}},   {8, {-80, -15}}, {9, {-80, -30}},
        {0, {0, 0}},     {10, {0, 0}},    {15, {0, 0}},     // not a code: top-left
        {0x13, {0, -30}},                                    // overline bit, code 3
        {0x45, {-40, -15}},                                  // underline bit, code 5
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.justification);
        EXPECT_EQ(textJustificationOffset(c.justification, rect), c.expected);
    }
}

TEST_F(TextItemsTest, TextItemIsSizedToTheSceneAndPlacedAtItsAnchor) {
    std::unique_ptr<QGraphicsTextItem> item(
        makeTextItem(context, kSans, vy::Text(100, 200, 50, 0, 1, "<b>R1</b>"), 0xFF8000));
    // A size of 50 at the default divisor 0.1 is 50 / 0.1 = 500 scene units, and the layout uses a
    // pixel for each of them.
    EXPECT_EQ(item->font().pixelSize(), 500);
    EXPECT_EQ(item->font().family(), QString("Sans"));
    // Symbol y grows upwards and Qt's downwards, so 200 becomes -2000. Justification 1 has a zero
    // offset, which leaves the item exactly on the anchor.
    EXPECT_EQ(item->pos(), QPointF(1000, -2000));
    EXPECT_EQ(item->toPlainText(), QString("<b>R1</b>")) << "plain text, not markup";
    // The colour is packed as 0xRRGGBB: FF, 80 and 00 give 255, 128 and 0, with full opacity.
    EXPECT_EQ(item->defaultTextColor(), QColor(255, 128, 0, 255));
    EXPECT_EQ(item->parentItem(), nullptr);
    // The item belongs to no scene and no parent yet, so whoever called the builder has to delete
    // it.
    EXPECT_EQ(item->scene(), nullptr);
    EXPECT_EQ(item->zValue(), 0.0);
    EXPECT_EQ(item->flags(), QGraphicsTextItem().flags()) << "only the flags Qt gives text items";
    // transform() leaves out the item's scale(), which Qt keeps as a separate property, so this
    // shows just that no extra matrix was set.
    EXPECT_TRUE(item->transform().isIdentity());

    std::unique_ptr<QGraphicsTextItem> unset(
        makeTextItem(context, kSans, vy::Text(0, 0, 10, 0, 1, "x"), -1));
    // A colour of -1 means unset and is drawn in magenta, unlike 0, which is black.
    EXPECT_EQ(unset->defaultTextColor(), QColor(Qt::magenta));

    // Latin-1 bytes, as the host's code page gives them.
    std::unique_ptr<QGraphicsTextItem> ohm(
        makeTextItem(context, kSans, vy::Text(0, 0, 10, 0, 1, "10\xB5"), 0));
    // The byte B5 is U+00B5 in Latin-1, and that character is C2 B5 in UTF-8. Taken as UTF-8, a
    // lone B5 would be invalid.
    EXPECT_EQ(ohm->toPlainText(), QString::fromUtf8("10\xC2\xB5"));
}

TEST_F(TextItemsTest, EveryJustificationPutsItsPointOfTheItemOnTheAnchor) {
    struct Case {
        int justification;
        // A plain function pointer is enough because the lambdas capture nothing.
        QPointF (*point)(const QRectF&);
    };
    // clang-format off
    const Case cases[] = {
        {1, [](const QRectF& r) { return r.topLeft(); }},
        {2, [](const QRectF& r) { return QPointF(r.left(), r.center().y()); }},
        {3, [](const QRectF& r) { return r.bottomLeft(); }},
        {4, [](const QRectF& r) { return QPointF(r.center().x(), r.top()); }},
        {5, [](const QRectF& r) { return r.center(); }},
        {6, [](const QRectF& r) { return QPointF(r.center().x(), r.bottom()); }},
        {7, [](const QRectF& r) { return r.topRight(); }},
        {8, [](const QRectF& r) { return QPointF(r.right(), r.center().y()); }},
        {9, [](const QRectF& r) { return r.bottomRight(); }},
    };
    // clang-format on
    const QPointF anchor(1000, -2000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.justification);
        std::unique_ptr<QGraphicsTextItem> item(makeTextItem(
            context, kSans, vy::Text(100, 200, 50, 0, c.justification, "VALUE=10k"), 0));
        // The rectangle depends on the font installed on the machine, so the expected point is
        // taken from the item itself and not from fixed numbers.
        const QRectF rect = item->boundingRect();
        // An empty rectangle would put all nine points in the same place, and the test would then
        // pass whatever the offset was.
        ASSERT_GT(rect.width(), 0);
        ASSERT_GT(rect.height(), 0);
        // mapToScene applies both position and scale, so an offset in the wrong units would miss
        // the anchor.
        const QPointF onAnchor = item->mapToScene(c.point(rect));
        EXPECT_NEAR(onAnchor.x(), anchor.x(), 1e-9);
        EXPECT_NEAR(onAnchor.y(), anchor.y(), 1e-9);
    }
}

// The layout size is the scene length in thousandths of an inch, cut to a whole pixel and at least
// 1; the scale makes up the rest. For 253 at 2540, the length is 0.0996 inch, so 99 pixels, and
// the scale 253 / 2540 / 99 brings them back to that length. Sizes of 0 and below have no length
// to restore and keep one pixel at the plain scale.
TEST_F(TextItemsTest, FontFlagsAndSizesBecomeTheQtFont) {
    // Texts are laid out at a pixel per whole thousandth of an inch, the scene size at the
    // divisor 0.1, and scaled to their scene size; metric units are 0.01 mm.
    struct Case {
        const char* name;
        tpw::FontDescription font;
        double divisor;
        int size;
        // 50 and 75 are the values of QFont::Normal and QFont::Bold here.
        int weight;
        bool italic;
        bool underline;
        int pixelSize;
        double scale;
    };
    // clang-format off
    const Case cases[] = {
        {"plain",               {"Sans", false, false, false}, 0.1,    50,    50, false, false, 500,   1},
        {"bold",                {"Sans", true,  false, false}, 0.1,    50,    75, false, false, 500,   1},
        {"italic and underline",{"Sans", false, true,  true},  0.1,    50,    50, true,  true,  500,   1},
        {"0.07 inch at code 54",{"Sans", false, false, false}, 2540.0, 178,   50, false, false, 70,    178 / 2540.0 / 70},
        {"fraction cut off",    {"Sans", false, false, false}, 2540.0, 254,   50, false, false, 100,   1 / 1000.0},
        {"not rounded up",      {"Sans", false, false, false}, 2540.0, 253,   50, false, false, 99,    253 / 2540.0 / 99},
        {"size 0",              {"Sans", false, false, false}, 0.1,    0,     50, false, false, 1,     1},
        {"size 0 at code 54",   {"Sans", false, false, false}, 2540.0, 0,     50, false, false, 1,     1 / 1000.0},
        {"negative size",       {"Sans", false, false, false}, 0.1,    -5,    50, false, false, 1,     1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto item = textItemAt(c.divisor, c.font, vy::Text(0, 0, c.size, 0, 1, "R1"));
        const QFont font = item->font();
        EXPECT_EQ(font.weight(), c.weight);
        EXPECT_EQ(font.italic(), c.italic);
        EXPECT_EQ(font.underline(), c.underline);
        EXPECT_EQ(font.pixelSize(), c.pixelSize);
        EXPECT_DOUBLE_EQ(item->scale(), c.scale);
    }
}

TEST_F(TextItemsTest, MetricTextsAreDefaultTextsScaledToInches) {
    // 0.1 inch drawn in 0.01 inch units at the default divisor and in 0.01 mm units at the
    // metric one: the same layout, a thousand times smaller in the metric scene.
    for (int justification = 1; justification <= 9; ++justification) {
        // Going through every code matters: at 1 the offset is zero and would hide an offset left
        // in layout pixels, which in the metric scene would be a thousand times too long.
        SCOPED_TRACE(justification);
        const auto inches =
            textItemAt(0.1, kSans, vy::Text(100, 200, 10, 0, justification, "VALUE=10k"));
        // 254 / 2540 and 2540 / 2540 are 0.1 and 1 in the scene, against 10 / 0.1 = 100 and 100 /
        // 0.1 = 1000 for the other item. Both are laid out at 100 pixels, so their font metrics
        // agree and just the scale differs.
        const auto millimetres =
            textItemAt(2540.0, kSans, vy::Text(2540, 5080, 254, 0, justification, "VALUE=10k"));
        EXPECT_EQ(millimetres->font().pixelSize(), inches->font().pixelSize());
        const QRectF a = inches->sceneBoundingRect();
        const QRectF b = millimetres->sceneBoundingRect();
        EXPECT_NEAR(b.left() * 1000, a.left(), 1e-6);
        EXPECT_NEAR(b.top() * 1000, a.top(), 1e-6);
        EXPECT_NEAR(b.width() * 1000, a.width(), 1e-6);
        EXPECT_NEAR(b.height() * 1000, a.height(), 1e-6);
    }
}

TEST_F(TextItemsTest, EveryTextSizeIsItsSceneLengthHigh) {
    // Every size in 0.01 mm from 0.01 to 3 mm, and in 0.01 inch from 0.01 to 0.15 inch. Most
    // metric sizes are no whole number of thousandths of an inch, the layout's pixels.
    struct Case {
        const char* name;
        double divisor;
        int first;
        int last;
    };
    // clang-format off
    const Case cases[] = {
        {"code 54, 0.30 to 3.00 mm",      2540.0, 30, 300},
        {"code 54, 0.01 to 0.29 mm",      2540.0, 1,  29},   // down to a fraction of a pixel
        {"default unit, 0.01 to 0.15 in", 0.1,    1,  15},
    };
    // clang-format on
    for (const Case& c : cases) {
        const CVy2QtTranslator units(c.divisor);
        for (int size = c.first; size <= c.last; ++size) {
            SCOPED_TRACE(std::string(c.name) + ", size " + std::to_string(size));
            const auto item = textItemAt(c.divisor, kSans, vy::Text(0, 0, size, 0, 1, "R1"));
            // The expected length comes from a translator with the item's own divisor. Size 1 at
            // 2540 is 0.39 of a thousandth of an inch, so its one-pixel layout has to be scaled
            // below 1 / 1000 to come out right.
            const double length = units.toSceneLength(size);
            EXPECT_NEAR(item->font().pixelSize() * item->scale(), length, 0.01 * length);
            // Comparing doubles for equality works here because the table holds the same literal.
            if (c.divisor == 0.1) {
                EXPECT_EQ(item->scale(), 1.0) << "the layout is the scene";
            }
        }
    }
}

// The height in pixels of the ink of the item's text, drawn where the scene length of its size
// covers 200 pixels; 0 when nothing is drawn.
int inkHeight(QGraphicsTextItem* item, double sizeLength) {
    constexpr int kPixelsPerSize = 200;
    // The text begins inside the document's margin, which is in layout pixels.
    const double margin = item->document()->documentMargin();
    // The margin is mapped through the item because its scale applies to it too; added in scene
    // units it would push a metric text out of the window.
    const QPointF text = item->mapToScene(QPointF(margin, margin));
    QGraphicsScene scene;
    scene.addItem(item);
    // The image has the 4 to 2 shape of the rendered window. QGraphicsScene::render keeps the
    // aspect ratio, so any other shape would change the 200 pixels per size.
    QImage image(4 * kPixelsPerSize, 2 * kPixelsPerSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, image.rect(), QRectF(text, QSizeF(4 * sizeLength, 2 * sizeLength)));
    painter.end();
    // addItem gave the scene ownership. Without this call the scene would delete the item on
    // return, and the caller's unique_ptr would delete it again.
    scene.removeItem(item);
    // These start values stand for no ink. If no pixel is dark, bottom - top + 1 is -1 - 400 + 1 =
    // -400, which the return line turns into 0.
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Half grey is the limit, so the faint edge pixels of smoothed glyphs do not count as
            // ink.
            if (qGray(image.pixel(x, y)) < 128) {
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    return std::max(bottom - top + 1, 0);
}

TEST_F(TextItemsTest, TextsOfFineAndAbsurdSizesAreDrawnAtTheirSceneHeight) {
    // Fine metric sizes fall between the layout's whole pixels; Qt draws nothing, or its default
    // size, for pixel sizes far beyond any real text.
    struct Case {
        const char* name;
        double divisor;
        int size;
    };
    // clang-format off
    const Case cases[] = {
        {"0.30 mm",                      2540.0, 30},
        {"0.50 mm",                      2540.0, 50},
        {"0.01 mm, below a pixel",       2540.0, 1},
        {"40.96 inch",                   0.1,    4096},
        {"the largest size",             0.1,    std::numeric_limits<int>::max()},
        {"the largest size at code 54",  2540.0, std::numeric_limits<int>::max()},
    };
    // clang-format on
    const auto reference = textItemAt(0.1, kSans, vy::Text(0, 0, 100, 0, 1, "HH"));
    // The reference size 100 is 100 / 0.1 = 1000 scene units, the length passed here. It is drawn
    // at scale 1, so no correction of the layout takes part in it.
    const int expected = inkHeight(reference.get(), 1000);
    // More than half of the 200 pixels must be ink; otherwise a missing reference of height 0
    // would match items that draw nothing.
    ASSERT_GT(expected, 100) << "capitals are most of a text's size";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto item = textItemAt(c.divisor, kSans, vy::Text(0, 0, c.size, 0, 1, "HH"));
        // The length stays a double: the largest int divided by 0.1 is about 2.1e10, which no int
        // pixel size could hold.
        const double length = CVy2QtTranslator(c.divisor).toSceneLength(c.size);
        // The extra pixel allows for rounding at the edges: an expected height of 150 would accept
        // a difference of 2.5.
        EXPECT_NEAR(inkHeight(item.get(), length), expected, 0.01 * expected + 1);
    }
}

TEST_F(TextItemsTest, OnlyTheExactStrokeNamesDrawStrokeLines) {
    struct Case {
        const char* family;
        bool stroke;
    };
    // clang-format off
    const Case cases[] = {
        {"STROKE:ROMAN",  true},
        {"STROKE:FIXED",  true},
        {"stroke:roman",  false},   // names match case-sensitively
        {"STROKE:ROMAN ", false},
        {"ROMAN",         false},
        {"Sans",          false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        std::unique_ptr<QGraphicsItem> item(makeTextOrStrokeItem(
            context, {c.family, false, false, false}, vy::Text(0, 0, 50, 0, 1, "R1"), 0));
        // The pair of casts asks for exactly one of the two types, so a null item fails in every
        // row.
        EXPECT_EQ(dynamic_cast<QGraphicsLines*>(item.get()) != nullptr, c.stroke);
        EXPECT_EQ(dynamic_cast<QGraphicsTextItem*>(item.get()) != nullptr, !c.stroke);
    }
}

TEST_F(TextItemsTest, StrokeTextIsTheEnginesSegmentsInACosmeticRoundCappedPen) {
    const vy::Text text(100, 200, 50, 0, 3, "R1");
    std::unique_ptr<QGraphicsLines> lines(makeStrokeTextLines(context, kRoman, text, 0xFF8000));
    // The engine gets the same text with the same justification, 3. Placement is therefore already
    // in the segments, and the item itself stays at (0, 0), as checked below.
    const QVector<QLineF> expected = engineLines(text, "STROKE:ROMAN");
    ASSERT_FALSE(expected.isEmpty()) << "the demo root's fonts are loaded";
    EXPECT_EQ(lines->lines(), expected);
    EXPECT_EQ(lines->pos(), QPointF(0, 0));
    EXPECT_EQ(lines->parentItem(), nullptr);
    const QPen pen = lines->pen();
    EXPECT_EQ(pen.color(), QColor(255, 128, 0, 255));
    EXPECT_EQ(pen.style(), Qt::SolidLine);
    EXPECT_EQ(pen.capStyle(), Qt::RoundCap);
    // Width 0 is Qt's cosmetic pen, one pixel wide at any zoom, so strokes do not thicken when the
    // view is scaled.
    EXPECT_EQ(pen.width(), 0);
    EXPECT_TRUE(pen.isCosmetic());

    std::unique_ptr<QGraphicsLines> magenta(makeStrokeTextLines(context, kRoman, text, -1));
    EXPECT_EQ(magenta->pen().color(), QColor(Qt::magenta));

    std::unique_ptr<QGraphicsLines> empty(
        makeStrokeTextLines(context, kRoman, vy::Text(100, 200, 50, 0, 1, ""), 0));
    // An empty text still gives an item, with no lines and an empty rectangle, so a caller need
    // not expect null here.
    EXPECT_TRUE(empty->lines().isEmpty());
    EXPECT_EQ(empty->boundingRect(), QRectF(0, 0, 0, 0));
}

TEST_F(TextItemsTest, OrientationTurnsStrokeTextsButNotTextItems) {
    const vy::Text upright(0, 0, 50, 0, 1, "WIDE TEXT");
    const vy::Text turned(0, 0, 50, 1, 1, "WIDE TEXT");

    std::unique_ptr<QGraphicsLines> across(makeStrokeTextLines(context, kRoman, upright, 0));
    std::unique_ptr<QGraphicsLines> up(makeStrokeTextLines(context, kRoman, turned, 0));
    // Normalizing makes width and height positive before they are compared, whichever way the
    // rectangle was spanned.
    const QRectF a = across->boundingRect().normalized();
    const QRectF u = up->boundingRect().normalized();
    EXPECT_GT(a.width(), a.height());
    EXPECT_GT(u.height(), u.width());

    std::unique_ptr<QGraphicsTextItem> flat(makeTextItem(context, kSans, upright, 0));
    std::unique_ptr<QGraphicsTextItem> still(makeTextItem(context, kSans, turned, 0));
    // The fourth number, the orientation, differs between the two texts, yet rectangle, position
    // and rotation must be equal.
    EXPECT_EQ(still->boundingRect(), flat->boundingRect());
    EXPECT_EQ(still->pos(), flat->pos());
    EXPECT_EQ(still->rotation(), 0.0);
}

TEST_F(TextItemsTest, FontsAndColoursComeFromTheStyleOverTheKindsDefaults) {
    // These are set before the table is built, because its rows copy them. Three different
    // families make a font taken from the wrong kind visible.
    settings.text = {"Serif", false, false, false};
    settings.attribute = {"Mono", false, false, false};
    settings.label = {"Sans", false, false, false};
    // The names under which the settings record the calls for one kind's defaults.
    struct Getters {
        const char* font;
        const char* colour;
    };
    struct Case {
        const char* name;
        TextKind kind;
        boost::shared_ptr<vy::CFontStyle> style;
        tpw::FontDescription font;
        int colour;
        int mapperCalls;
    };
    const std::map<TextKind, Getters> getters{
        {TextKind::freeText, {"textFont", "textColor"}},
        {TextKind::attribute, {"attributeFont", "attributeColor"}},
        {TextKind::label, {"labelFont", "labelColor"}}};
    // clang-format off
    const Case cases[] = {
        {"free text, no style",      TextKind::freeText,  nullptr,                       settings.text,      0x800080, 0},
        {"attribute, no style",      TextKind::attribute, nullptr,                       settings.attribute, 0x008000, 0},
        {"label, no style",          TextKind::label,     nullptr,                       settings.label,     0x000080, 0},
        {"own record",               TextKind::freeText,  ownFontStyle(0x123456, 4),     kRoman,             0x123456, 1},
        {"own record, colour unset", TextKind::attribute, ownFontStyle(-1, 4),           kRoman,             0x008000, 1},
        {"base style",               TextKind::label,     baseFontStyle(12, 4),          kRoman,             0xFF0000, 1},
        {"empty style",              TextKind::label,     boost::make_shared<vy::CFontStyle>(), settings.label, 0x000080, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The settings are shared by the rows, so both counters start again here; otherwise counts
        // would add up from row to row.
        settings.calls.clear();
        settings.mapper.calls = 0;
        const TextLook look = resolveTextLook(context, c.kind, c.style.get());
        EXPECT_EQ(look.font, c.font);
        // Font and colour are resolved separately: a record with colour -1 still gives its font,
        // kRoman, while the colour falls back to the attribute default 0x008000.
        EXPECT_EQ(look.colour, c.colour);
        EXPECT_EQ(settings.mapper.calls, c.mapperCalls);
        for (const auto& kind : getters) {
            // The defaults of the text's own kind are asked for once even when the style overrides
            // both, and those of the other two kinds not at all.
            const int once = kind.first == c.kind ? 1 : 0;
            EXPECT_EQ(settings.callsOf(kind.second.font), once) << kind.second.font;
            EXPECT_EQ(settings.callsOf(kind.second.colour), once) << kind.second.colour;
        }
        EXPECT_EQ(settings.callsOf("fontMapper"), 1);
        // One call each for font, colour and mapper. The mapper is fetched in every row, but used
        // just where a style names a font.
        EXPECT_EQ(settings.calls.size(), 3u) << "nothing else is asked";
    }
}

TEST_F(TextItemsTest, FreeTextInAStrokeFontStyleBecomesLines) {
    const auto stroke = ownFontStyle(0x0000FF, 4);
    std::unique_ptr<QGraphicsItem> lines(
        makeFreeTextItem(context, vy::Text(0, 0, 50, 0, 1, "R1"), stroke.get()));
    auto* set = dynamic_cast<QGraphicsLines*>(lines.get());
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->pen().color(), QColor(0, 0, 255));

    std::unique_ptr<QGraphicsItem> text(
        makeFreeTextItem(context, vy::Text(0, 0, 50, 0, 1, "R1"), nullptr));
    auto* item = dynamic_cast<QGraphicsTextItem*>(text.get());
    ASSERT_NE(item, nullptr);
    // With no style, the colour is the free-text default, 0x800080.
    EXPECT_EQ(item->defaultTextColor(), QColor(0x80, 0x00, 0x80));
}

TEST_F(TextItemsTest, AttributesAreDrawnByTheirDisplayModeInListOrder) {
    vy::AttributeList attributes;
    // Mode 0 gives no item, while 7, an unknown mode, gives one with an empty text. Five
    // attributes thus leave four items.
    for (int display : {1, 0, 2, 3, 7}) {
        attributes.push_back(host::makeAttribute("VALUE=10k", display));
    }
    // A host attribute that has lost its record is skipped.
    attributes.push_back(boost::make_shared<host::CHostAttribute>(boost::shared_ptr<vy::Attr>()));
    attributes.push_back(nullptr);

    const std::vector<QGraphicsItem*> items = buildAttributeItems(context, attributes);
    // Taking ownership before the first ASSERT matters, since a failing ASSERT returns at once and
    // would leak the items.
    std::vector<std::unique_ptr<QGraphicsItem>> owned(items.begin(), items.end());
    std::vector<QString> texts;
    for (QGraphicsItem* item : items) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        ASSERT_NE(text, nullptr);
        texts.push_back(text->toPlainText());
    }
    EXPECT_EQ(texts, (std::vector<QString>{"VALUE=10k", "VALUE", "10k", ""}));
    // The fixture is new for this test, so the counts start at zero. Hidden, null and record-less
    // attributes must not ask the settings for anything.
    EXPECT_EQ(settings.callsOf("attributeFont"), 4) << "once per drawn attribute";
    EXPECT_EQ(settings.callsOf("attributeColor"), 4);
}

TEST_F(TextItemsTest, AttributeInAStrokeFontGetsALineSetOfItsOwn) {
    auto attribute = host::makeAttribute("REF=R1", 1);
    attribute->setFontStyle(ownFontStyle(0x00FF00, 4));
    std::unique_ptr<QGraphicsItem> item(makeAttributeTextItem(context, *attribute));
    auto* lines = dynamic_cast<QGraphicsLines*>(item.get());
    ASSERT_NE(lines, nullptr);
    // The expected text repeats the placement that makeAttribute gives its record: the origin,
    // size 10 and justification 3. If that helper changes, this line must follow.
    EXPECT_EQ(lines->lines(), engineLines(vy::Text(0, 0, 10, 0, 3, "REF=R1"), "STROKE:ROMAN"));
}

TEST_F(TextItemsTest, LabelDrawsItsWholeTextInTheLabelDefaults) {
    vy::CLabel label(boost::make_shared<vy::L_line>(10, 20, 30, 0, 1, 0, 1, 0, "CLK=IN"));
    std::unique_ptr<QGraphicsItem> item(makeLabelTextItem(context, label));
    auto* text = dynamic_cast<QGraphicsTextItem*>(item.get());
    ASSERT_NE(text, nullptr);
    // Unlike an attribute's text, a label's is not split at "=".
    EXPECT_EQ(text->toPlainText(), QString("CLK=IN"));
    EXPECT_EQ(text->defaultTextColor(), QColor(0, 0, 0x80));
    EXPECT_EQ(text->pos(), QPointF(100, -200));
    EXPECT_EQ(settings.callsOf("labelFont"), 1);

    // The braces are needed: with round brackets this would declare a function. A label without
    // its record gives null, which callers have to expect.
    vy::CLabel bare{boost::shared_ptr<vy::L_line>()};
    EXPECT_EQ(makeLabelTextItem(context, bare), nullptr);
}

}  // namespace
}  // namespace vysp

// Fill patterns keep their size on the screen: one pattern pixel per pixel at every zoom and in
// both unit systems, with the shipped bitmaps and with Qt's own patterns when there are none.
#include "preview/symbol_viewer.h"

#include "model/symbol.h"
#include "tests/preview/pattern_measure.h"
#include "tests/preview/test_settings.h"

#include <QGraphicsView>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>
#include <boost/make_shared.hpp>

#include <ostream>
#include <string>
#include <tuple>

namespace {

struct Fill {
    const char* name;
    bool bitmaps;        // over the demo root, else over a root without the bitmap folder
    int code;            // the style's fill code
    double darkPercent;  // share of black pixels in one period of the pattern
    double tolerance;    // percentage points
};

struct Units {
    const char* name;
    int code;  // the header's unit code; 0 for a symbol without a units record
};

void PrintTo(const Fill& fill, std::ostream* os) {
    *os << fill.name;
}

void PrintTo(const Units& units, std::ostream* os) {
    *os << units.name;
}

// clang-format off
const Fill kFills[] = {
    {"grey50Bitmap",  true,  4, 50.0,  5},
    {"grey04Bitmap",  true,  7,  3.91, 2},  // 10 of 256 pixels
    {"Dense4Pattern", false, 4, 50.0,  5},
    {"Dense7Pattern", false, 7,  6.25, 2},  // 4 of 64 pixels
};
const Units kUnits[] = {
    {"Divisor01",   0},
    {"Divisor2540", 54},
};
const double kZooms[] = {0.5, 1, 3};
// clang-format on

constexpr int kPeriod = 16;

using Row = std::tuple<Fill, Units, double>;

std::string rowName(const testing::TestParamInfo<Row>& info) {
    const double zoom = std::get<2>(info.param);
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name +
           "_Zoom" + std::to_string(static_cast<int>(zoom * 10));
}

class FillPatternsTest : public testing::TestWithParam<Row> {
protected:
    FillPatternsTest()
        : settings(boost::make_shared<testing_host::TestSettings>()),
          viewer(&parent, fill().bitmaps ? VYSP_DEMO_ROOT : "/nonexistent/root", settings) {
        settings->backgroundRgb = 0xFFFFFF;
        viewer.widget()->resize(400, 300);
        // Scroll bars that come with the zoom would shrink the viewport, and the view would fit
        // again.
        view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    static const Fill& fill() { return std::get<0>(GetParam()); }
    static const Units& units() { return std::get<1>(GetParam()); }
    static double zoom() { return std::get<2>(GetParam()); }

    QGraphicsView* view() { return qobject_cast<QGraphicsView*>(viewer.widget()); }

    QWidget parent;
    boost::shared_ptr<testing_host::TestSettings> settings;
    vysp::CSymbolViewer viewer;
};

TEST_P(FillPatternsTest, OnePatternPixelPerPixel) {
    vy::CSymbol symbol;
    testing_host::makeFillBoxSymbol(symbol, fill().code, units().code);
    viewer.preview(symbol, false);
    // The first rendering delivers the resize held back while the widget is hidden, which fits
    // again; the zoom comes after it.
    viewer.widget()->grab();
    const double fitScale = view()->transform().m11();
    view()->scale(zoom(), zoom());
    const QImage image = viewer.widget()->grab().toImage();
    ASSERT_DOUBLE_EQ(view()->transform().m11(), fitScale * zoom());

    const QRect inside =
        testing_host::boxInside(*view()).translated(view()->viewport()->geometry().topLeft());
    ASSERT_GT(inside.width(), 4 * kPeriod);
    ASSERT_GT(inside.height(), 4 * kPeriod);
    const testing_host::PatternMeasure m = testing_host::measurePattern(image, inside, kPeriod);
    EXPECT_NEAR(m.darkPercent, fill().darkPercent, fill().tolerance) << "dark pixels";
    EXPECT_EQ(m.meanDarkRun, 1) << "dark runs of single pixels";
    ASSERT_GT(m.period, 0) << "no period up to 16";
    EXPECT_EQ(kPeriod % m.period, 0) << "a period of " << m.period;
}

INSTANTIATE_TEST_SUITE_P(FillsUnitsAndZooms, FillPatternsTest,
                         testing::Combine(testing::ValuesIn(kFills), testing::ValuesIn(kUnits),
                                          testing::ValuesIn(kZooms)),
                         rowName);

}  // namespace

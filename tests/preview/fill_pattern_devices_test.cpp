// Fill patterns look alike on every device: a pattern pixel covers n x n device pixels, n being
// the number of device pixels that a pixel of the view covers there, rounded and at least one.
// Each device's picture is measured against the screen's at ratio 1: the same share of dark
// pixels, dark runs n times as long and a period n times as long.
#include "preview/symbol_viewer.h"

#include "model/symbol.h"
#include "tests/preview/pattern_measure.h"
#include "tests/preview/test_settings.h"

#include <QDir>
#include <QGraphicsView>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>
#include <boost/make_shared.hpp>

#include <ostream>
#include <string>
#include <tuple>

namespace {

using testing_host::PatternMeasure;

struct Fill {
    const char* name;
    bool bitmaps;      // over the demo root, else over a root without the bitmap folder
    int code;          // the style's fill code
    double tolerance;  // percentage points of dark pixels
};

struct Units {
    const char* name;
    int code;  // the header's unit code; 0 for a symbol without a units record
};

enum class Kind { Image, Pdf, Screen };

struct Device {
    const char* name;
    Kind kind;
    double scale;  // of the render, or the screen's scale factor
    int n;         // device pixels a pattern pixel covers
};

void PrintTo(const Fill& fill, std::ostream* os) {
    *os << fill.name;
}

void PrintTo(const Units& units, std::ostream* os) {
    *os << units.name;
}

void PrintTo(const Device& device, std::ostream* os) {
    *os << device.name;
}

// clang-format off
const Fill kFills[] = {
    {"grey50Bitmap",  true,  4, 5},
    {"grey04Bitmap",  true,  7, 2},
    {"Dense4Pattern", false, 4, 5},
    {"Dense7Pattern", false, 7, 2},
};
const Units kUnits[] = {
    {"Divisor01",   0},
    {"Divisor2540", 54},
};
const Device kDevices[] = {
    {"ImageAt4",       Kind::Image,  4,    4},
    {"ImageAtHalf",    Kind::Image,  0.5,  1},
    {"PdfAt600Dpi",    Kind::Pdf,    6,    6},  // the 400 x 300 view on a page of 4 x 3 inch
    {"ScreenAt125",    Kind::Screen, 1.25, 1},
    {"ScreenAt150",    Kind::Screen, 1.5,  2},
    {"ScreenAt175",    Kind::Screen, 1.75, 2},
};
// clang-format on

constexpr int kMaxPeriod = 128;
const QSize kViewSize(400, 300);

using Row = std::tuple<Fill, Units, Device>;

std::string rowName(const testing::TestParamInfo<Row>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name + "_" +
           std::get<2>(info.param).name;
}

const char* rootOf(const Fill& fill) {
    return fill.bitmaps ? VYSP_DEMO_ROOT : "/nonexistent/root";
}

QRect scaled(const QRect& r, double k) {
    return QRect(QPoint(r.left() * k, r.top() * k),
                 QPoint((r.right() + 1) * k - 1, (r.bottom() + 1) * k - 1));
}

class FillPatternDevicesTest : public testing::TestWithParam<Row> {
protected:
    FillPatternDevicesTest()
        : settings(boost::make_shared<testing_host::TestSettings>()),
          viewer(&parent, rootOf(fill()), settings) {
        view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view()->resize(kViewSize);
        vy::CSymbol symbol;
        testing_host::makeFillBoxSymbol(symbol, fill().code, units().code);
        viewer.preview(symbol, false);
        // The first rendering delivers the resize held back while the widget is hidden.
        viewer.widget()->grab();
    }

    static const Fill& fill() { return std::get<0>(GetParam()); }
    static const Units& units() { return std::get<1>(GetParam()); }
    static const Device& device() { return std::get<2>(GetParam()); }

    QGraphicsView* view() { return qobject_cast<QGraphicsView*>(viewer.widget()); }

    PatternMeasure onScreen() {
        const QImage image = view()->viewport()->grab().toImage();
        return testing_host::measurePattern(image, testing_host::boxInside(*view()), kMaxPeriod);
    }

    // The view rendered into an image of the scale, as a host prints or exports it.
    PatternMeasure inImage(double scale) {
        QImage image(kViewSize * scale, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            view()->render(&painter, QRectF(image.rect()), view()->viewport()->rect());
        }
        return testing_host::measurePattern(image, scaled(testing_host::boxInside(*view()), scale),
                                            kMaxPeriod * device().n);
    }

    // The view on a PDF page of 600 dpi, which pdftoppm rasterises at 600 dpi.
    PatternMeasure onPdfPage(double scale) {
        QTemporaryDir folder;
        const QString pdf = folder.filePath("page.pdf");
        {
            QPdfWriter writer(pdf);
            writer.setResolution(600);
            writer.setPageSize(QPageSize(QSizeF(kViewSize) * scale / 600, QPageSize::Inch));
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            QPainter painter(&writer);
            view()->render(&painter, QRectF(QPointF(0, 0), QSizeF(kViewSize) * scale),
                           view()->viewport()->rect());
        }
        const int status =
            QProcess::execute("pdftoppm", {"-r", "600", "-png", "-singlefile", "-aa", "no",
                                           "-aaVector", "no", pdf, folder.filePath("page")});
        EXPECT_EQ(status, 0) << "pdftoppm (Debian's poppler-utils) rasterises the page";
        const QImage page(folder.filePath("page.png"));
        EXPECT_FALSE(page.isNull());
        return testing_host::measurePattern(page, scaled(testing_host::boxInside(*view()), scale),
                                            kMaxPeriod * device().n);
    }

    // The same box shown by a program of its own on a screen of the scale factor.
    static PatternMeasure onScaledScreen(double factor) {
        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_SCALE_FACTOR", QString::number(factor));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        probe.setProcessEnvironment(environment);
        probe.start(FILL_PATTERN_SCREEN_PROBE,
                    {rootOf(fill()), QString::number(fill().code), QString::number(units().code)});
        EXPECT_TRUE(probe.waitForFinished(50000));
        const QString out = QString::fromLatin1(probe.readAllStandardOutput());
        EXPECT_EQ(probe.exitCode(), 0)
            << out.toStdString() << probe.readAllStandardError().toStdString();
        const QStringList words = out.simplified().split(' ');
        PatternMeasure m;
        if (words.size() == 8) {
            EXPECT_DOUBLE_EQ(words[1].toDouble(), factor) << "the probe's pixel ratio";
            m.darkPercent = words[3].toDouble();
            m.meanDarkRun = words[5].toDouble();
            m.period = words[7].toInt();
        }
        return m;
    }

    QWidget parent;
    boost::shared_ptr<testing_host::TestSettings> settings;
    vysp::CSymbolViewer viewer;
};

TEST_P(FillPatternDevicesTest, PatternPixelsCoverNDevicePixels) {
    const PatternMeasure screen = onScreen();
    ASSERT_GT(screen.period, 0);
    const Device& d = device();
    const PatternMeasure m = d.kind == Kind::Image ? inImage(d.scale)
                             : d.kind == Kind::Pdf ? onPdfPage(d.scale)
                                                   : onScaledScreen(d.scale);
    EXPECT_NEAR(m.darkPercent, screen.darkPercent, fill().tolerance) << "dark pixels";
    EXPECT_NEAR(m.meanDarkRun, screen.meanDarkRun * d.n, 0.1 * d.n) << "mean dark run";
    EXPECT_EQ(m.period, screen.period * d.n) << "period";
}

INSTANTIATE_TEST_SUITE_P(FillsUnitsAndDevices, FillPatternDevicesTest,
                         testing::Combine(testing::ValuesIn(kFills), testing::ValuesIn(kUnits),
                                          testing::ValuesIn(kDevices)),
                         rowName);

}  // namespace

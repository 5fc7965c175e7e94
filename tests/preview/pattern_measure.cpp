/*
 * Builds a symbol with one patterned box, finds where that box lies in a view, and turns the
 * pixels there into numbers. The view has to show the symbol before boxInside is asked, and its
 * rectangle must be shifted or scaled to the image's own pixels before measurePattern gets it.
 * Runs and period are taken along rows only.
 */
#include "tests/preview/pattern_measure.h"

#include "model/header.h"
#include "model/header_records.h"
#include "model/records.h"
#include "model/symbol.h"
#include "tests/preview/symbol_fixtures.h"

#include <QGraphicsScene>
#include <QGraphicsView>

#include <boost/make_shared.hpp>

#include <cstdint>
#include <vector>

namespace testing_host {

void makeFillBoxSymbol(vy::CSymbol& symbol, int fillCode, int unitCode) {
    if (unitCode != 0) {
        auto header = boost::make_shared<vy::CHeader>();
        header->setUnits(boost::make_shared<vy::J_line>(unitCode, 0, 0));
        symbol.setHeader(header);
    }
    addFigure<vy::b_line>(symbol, ownStyle(0x000000, fillCode), 0, 0, 1000, 800);
}

QRect boxInside(const QGraphicsView& view) {
    const QRectF box = view.scene()->itemsBoundingRect();
    // A box zoomed beyond the viewport is cut to the part that a grab can show.
    return view.mapFromScene(box).boundingRect().adjusted(3, 3, -3, -3) & view.viewport()->rect();
}

PatternMeasure measurePattern(const QImage& image, const QRect& inside, int maxPeriod) {
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    // Without an overlap the width is 0, every loop is skipped and all results stay 0.
    const QRect r = inside & grey.rect();
    std::vector<std::uint8_t> dark(static_cast<std::size_t>(r.width()) * r.height());
    for (int y = 0; y < r.height(); ++y) {
        const uchar* line = grey.constScanLine(r.top() + y) + r.left();
        for (int x = 0; x < r.width(); ++x) {
            dark[static_cast<std::size_t>(y) * r.width() + x] = line[x] < 128 ? 1 : 0;
        }
    }
    const auto at = [&](int x, int y) { return dark[static_cast<std::size_t>(y) * r.width() + x]; };

    PatternMeasure measure;
    long darkCount = 0;
    long runPixels = 0;
    long runs = 0;
    for (int y = 0; y < r.height(); ++y) {
        int x = 0;
        while (x < r.width()) {
            if (!at(x, y)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < r.width() && at(x, y)) {
                ++x;
            }
            darkCount += x - start;
            // A run touching the left or right edge may be cut short, so it counts as dark but not
            // towards the mean.
            if (start > 0 && x < r.width()) {
                runPixels += x - start;
                ++runs;
            }
        }
    }
    const double area = double(r.width()) * r.height();
    measure.darkPercent = area > 0 ? 100.0 * darkCount / area : 0;
    measure.meanDarkRun = runs > 0 ? double(runPixels) / runs : 0;

    // Multiples of a period match too, so the search ascends and stops at the first hit. A uniform
    // area gives 1, not 0.
    for (int p = 1; p <= maxPeriod && p < r.width(); ++p) {
        // Rounded down: width 110, height 33 and p 5 compare 3465 pairs and allow 34 unlike ones.
        const long budget = static_cast<long>(0.01 * (r.width() - p) * r.height());
        long unlike = 0;
        for (int y = 0; y < r.height() && unlike <= budget; ++y) {
            for (int x = 0; x + p < r.width(); ++x) {
                unlike += at(x, y) != at(x + p, y) ? 1 : 0;
            }
        }
        if (unlike <= budget) {
            measure.period = p;
            break;
        }
    }
    return measure;
}

}  // namespace testing_host

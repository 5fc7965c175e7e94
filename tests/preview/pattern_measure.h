#pragma once

#include <QImage>
#include <QRect>

class QGraphicsView;

namespace vy {
class CSymbol;
}

namespace testing_host {

// Makes the symbol one box of 1000 x 800 units, outlined in black and filled with the fill code,
// with the unit code in its header (0: no units record).
void makeFillBoxSymbol(vy::CSymbol& symbol, int fillCode, int unitCode);

// The inside of the scene's items, clear of their outline, in the view's viewport coordinates and
// within the viewport.
QRect boxInside(const QGraphicsView& view);

// A pattern as it shows inside a rectangle of an image, dark pixels being those of a grey below
// one half.
struct PatternMeasure {
    double darkPercent = 0;
    // The mean length of the horizontal dark runs that lie wholly inside the rectangle.
    double meanDarkRun = 0;
    // The smallest horizontal distance, up to the limit, at which at most 1 % of the pixels differ
    // from the one that far to their right; 0 when there is none.
    int period = 0;
};

PatternMeasure measurePattern(const QImage& image, const QRect& inside, int maxPeriod);

}  // namespace testing_host

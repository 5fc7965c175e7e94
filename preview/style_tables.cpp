/*
 * Translates the numeric codes of styles into bitmap names, colours and Qt pen and brush styles.
 * The style cache loads the bitmaps listed here and turns to fillCodeToBrushStyle only for fill
 * codes without a loaded entry. Colours of base styles pass through paletteRgb during style
 * resolution.
 */
#include "preview/style_tables.h"

namespace vysp {

// Each code listed here also has a case in fillCodeToBrushStyle, so a similar pattern is drawn
// when the bitmap folder does not exist. Keep the two in step.
const CConstantMap<int, std::string> fillStyleFiles(
    {
        {2, "grey92.bmp"},
        {4, "grey50.bmp"},
        {6, "grey08.bmp"},
        {7, "grey04.bmp"},
        {8, "diagdn2.bmp"},
        {11, "diagdn1.bmp"},
        {13, "diagup2.bmp"},
        {16, "diagup1.bmp"},
        {19, "horiz.bmp"},
        {21, "vert.bmp"},
        {22, "grid2.bmp"},
        {23, "grid1.bmp"},
        {24, "x2.bmp"},
        {25, "x1.bmp"},
    },
    "diagdn1.bmp");

// Entries 1 to 6 are the dark forms of 9 to 14. The magenta default equals entry 13, so the result
// alone does not reveal an unknown index.
const CConstantMap<int, QColor> palette(
    {
        {0, QColor(0, 0, 0)},
        {1, QColor(0, 0, 132)},
        {2, QColor(0, 130, 0)},
        {3, QColor(0, 130, 132)},
        {4, QColor(132, 0, 0)},
        {5, QColor(132, 0, 132)},
        {6, QColor(132, 130, 0)},
        {7, QColor(198, 195, 198)},
        {8, QColor(132, 130, 132)},
        {9, QColor(0, 0, 255)},
        {10, QColor(0, 255, 0)},
        {11, QColor(0, 255, 255)},
        {12, QColor(255, 0, 0)},
        {13, QColor(255, 0, 255)},
        {14, QColor(255, 255, 0)},
        {15, QColor(255, 255, 255)},
    },
    QColor(Qt::magenta));

int paletteRgb(int index) {
    const QColor& c = palette[index];
    // Each channel fits in 8 bits, so the sums never carry: index 7 gives 0xC6C3C6.
    return (c.red() << 16) + (c.green() << 8) + c.blue();
}

Qt::PenStyle lineCodeToPenStyle(int lineCode) {
    switch (lineCode) {
        case 1:
        case 4:
        case 7:
            return Qt::DashLine;
        case 2:
        case 6:
            return Qt::DashDotLine;
        case 3:
            return Qt::DashDotDotLine;
        case 5:
            return Qt::DotLine;
        // Includes code 0, which makeStrokePen passes to get a solid line.
        default:
            return Qt::SolidLine;
    }
}

Qt::BrushStyle fillCodeToBrushStyle(int fillCode) {
    switch (fillCode) {
        case 0:
            return Qt::NoBrush;
        case 1:
            return Qt::SolidPattern;
        case 2:
            return Qt::Dense2Pattern;
        case 4:
            return Qt::Dense4Pattern;
        case 6:
            return Qt::Dense6Pattern;
        case 7:
            return Qt::Dense7Pattern;
        case 8:
        case 11:
            return Qt::FDiagPattern;
        case 13:
        case 16:
            return Qt::BDiagPattern;
        case 19:
            return Qt::HorPattern;
        case 21:
            return Qt::VerPattern;
        case 22:
        case 23:
            return Qt::CrossPattern;
        case 24:
        case 25:
            return Qt::DiagCrossPattern;
        // Signals that no pattern fits; makeBrush turns it into an empty brush, so code 3, for
        // example, draws no fill.
        default:
            return Qt::TexturePattern;
    }
}

}  // namespace vysp

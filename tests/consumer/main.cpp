// Builds against an installed copy of the library and previews, over the installed sample root,
// a text in each of the 13 stroke fonts. Exits with 1 when one of them is missing.
#include <model/figure.h>
#include <model/symbol.h>
#include <model/text_element.h>
#include <model/text_records.h>
#include <preview/graphical_settings.h>
#include <preview/symbol_viewer.h>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <boost/make_shared.hpp>

#include <cstdio>
#include <iterator>
#include <string>

namespace {

const char* const kStrokeFonts[] = {
    "STROKE:FIXED",     "STROKE:ROMAN",           "STROKE:ROMANITALIC",
    "STROKE:ROMANBOLD", "STROKE:ROMANBOLDITALIC", "STROKE:SANSSERIF",
    "STROKE:SCRIPT",    "STROKE:SANSSERIFBOLD",   "STROKE:SCRIPTBOLD",
    "STROKE:GOTHIC",    "STROKE:OLDENGLISH",      "STROKE:KANJI",
    "STROKE:PLOT"};

// A host's settings: black texts in one font on white, black lines.
class Settings final : public tpw::IGraphicalSettings, private tpw::IFontMapper {
public:
    explicit Settings(const std::string& family) : font_{family, false, false, false} {}

    tpw::FontDescription attributeFont() override { return font_; }
    tpw::FontDescription labelFont() override { return font_; }
    tpw::FontDescription textFont() override { return font_; }
    int attributeColor() override { return 0x000000; }
    int labelColor() override { return 0x000000; }
    int textColor() override { return 0x000000; }
    int backgroundColor() override { return 0xFFFFFF; }
    vy::GraphStyle portStyle() override { return line(); }
    vy::GraphStyle arcStyle() override { return line(); }
    vy::GraphStyle circleStyle() override { return line(); }
    vy::GraphStyle polylineStyle() override { return line(); }
    vy::GraphStyle boxStyle() override { return line(); }
    tpw::IFontMapper* fontMapper() override { return this; }

private:
    tpw::FontDescription font(int) override { return font_; }
    static vy::GraphStyle line() { return vy::GraphStyle(0x000000, 0, 0, 0); }

    tpw::FontDescription font_;
};

// The viewer's picture of a free text in the font.
QImage pictureOfText(QWidget& parent, const char* family) {
    vysp::CSymbolViewer viewer(&parent, VYSP_ROOT, boost::make_shared<Settings>(family));
    viewer.widget()->resize(240, 120);
    vy::CSymbol symbol;
    symbol.addFigure(boost::make_shared<vy::CFigure>(
        boost::make_shared<vy::CText>(boost::make_shared<vy::Text>(0, 0, 50, 0, 1, "R1"))));
    viewer.preview(symbol, false);
    return viewer.widget()->grab().toImage();
}

bool hasDarkPixel(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QWidget parent;
    // A font whose file is missing draws with the first font, so each of the others must draw
    // differently from it.
    const QImage first = pictureOfText(parent, kStrokeFonts[0]);
    int missing = hasDarkPixel(first) ? 0 : 1;
    for (std::size_t i = 1; i < std::size(kStrokeFonts); ++i) {
        if (pictureOfText(parent, kStrokeFonts[i]) == first) {
            std::fprintf(stderr, "consumer: %s draws as %s does\n", kStrokeFonts[i],
                         kStrokeFonts[0]);
            ++missing;
        }
    }
    if (missing > 0) {
        std::fprintf(stderr, "consumer: stroke fonts missing from the root %s\n", VYSP_ROOT);
    }
    return missing == 0 ? 0 : 1;
}

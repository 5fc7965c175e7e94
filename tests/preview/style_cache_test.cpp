/*
 * Runs CStyleCache and makePen on numeric styles and compares the resulting Qt brushes, pens and
 * pixmaps. The cache reads from one of two kinds of root: the demo tree, or a temporary folder
 * whose fill folder is absent, partly filled or replaced by a plain file. Tests that need certain
 * files prepare the folder first and construct the cache afterwards. With nothing at the folder's
 * path the pixmap map is empty and fill codes become hatch styles; otherwise it has 14 entries,
 * null where no bitmap was loaded.
 */
#include "preview/style_cache.h"

#include "tests/preview/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace vysp {
namespace {

// The last two values default to 0, so brush tests need to give only a colour and a fill code.
vy::GraphStyle style(int colour, int fill, int line = 0, int fourth = 0) {
    return vy::GraphStyle(colour, fill, line, fourth);
}

// A root folder of the test's own, its "bin/resource/fillstyles" made by the test.
class OwnRoot : public ::testing::Test {
protected:
    std::string root() const { return dir.path().toStdString(); }
    QString fillFolder() const { return dir.filePath(QStringLiteral("bin/resource/fillstyles")); }

    // A failed ASSERT here returns from this helper only; the calling test is marked as failed but
    // runs on.
    void makeFillFolder() { ASSERT_TRUE(QDir().mkpath(fillFolder())); }

    // Needs makeFillFolder() first, because QImage::save creates no directories. One flat colour
    // fills the image, so any single pixel tells which file a brush came from.
    void writeBitmap(const QString& name, const QColor& colour) {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(fillFolder() + QLatin1Char('/') + name, "BMP"));
    }

    // Removed with its contents when the fixture is destroyed. GoogleTest builds a new fixture for
    // each test, so no test sees another's bitmaps.
    QTemporaryDir dir;
};

TEST(StyleCacheWithShippedBitmaps, TextureBrushesKeepTheBitmapColours) {
    CStyleCache cache(VYSP_DEMO_ROOT);
    ASSERT_EQ(cache.fillPixmaps().size(), 14u);
    for (const auto& entry : cache.fillPixmaps()) {
        SCOPED_TRACE(entry.first);
        EXPECT_FALSE(entry.second.isNull());
    }
    const QBrush brush = cache.makeBrush(style(0x00FF00, 8));
    EXPECT_EQ(brush.style(), Qt::TexturePattern);
    // Equal cache keys mean that the brush shares the cached pixmap's contents instead of holding
    // a converted or tinted copy.
    EXPECT_EQ(brush.texture().cacheKey(), cache.fillPixmaps().at(8).cacheKey());
    const QImage texture = brush.textureImage();
    // The style asks for green, yet the texture stays black on white: the style's colour does not
    // reach a bitmap fill.
    EXPECT_EQ(QColor(texture.pixel(0, 0)), QColor(Qt::black)) << "ink of the diagonal";
    EXPECT_EQ(QColor(texture.pixel(1, 0)), QColor(Qt::white));
}

TEST(StyleCacheWithShippedBitmaps, CodesWithoutABitmapKeepTheirBrushStyle) {
    CStyleCache cache(VYSP_DEMO_ROOT);
    EXPECT_EQ(cache.makeBrush(style(0x00FF00, 0)).style(), Qt::NoBrush);
    const QBrush solid = cache.makeBrush(style(0x00FF00, 1));
    EXPECT_EQ(solid.style(), Qt::SolidPattern);
    EXPECT_EQ(solid.color(), QColor(0, 255, 0));
    // Code 3 has no entry among the bitmaps and maps to Qt::TexturePattern; without a texture that
    // leaves an empty brush, so the shape is not filled.
    EXPECT_EQ(cache.makeBrush(style(0x00FF00, 3)).style(), Qt::NoBrush);
}

TEST_F(OwnRoot, WithoutTheFolderFillCodesUseHatchStyles) {
    CStyleCache cache(root());
    EXPECT_TRUE(cache.fillPixmaps().empty());
    const QBrush hatch = cache.makeBrush(style(0x00FF00, 8));
    EXPECT_EQ(hatch.style(), Qt::FDiagPattern);
    EXPECT_EQ(hatch.color(), QColor(0, 255, 0));
    EXPECT_EQ(cache.makeBrush(style(0x123456, 24)).style(), Qt::DiagCrossPattern);
}

TEST_F(OwnRoot, AMissingBitmapIsStoredAsANullPixmap) {
    makeFillFolder();
    writeBitmap(QStringLiteral("diagdn2.bmp"), QColor(10, 20, 30));
    CStyleCache cache(root());
    // The size follows the table of fill codes and not the files found: one bitmap was written,
    // and the other 13 entries are null.
    ASSERT_EQ(cache.fillPixmaps().size(), 14u);
    EXPECT_FALSE(cache.fillPixmaps().at(8).isNull());
    EXPECT_TRUE(cache.fillPixmaps().at(4).isNull());
    EXPECT_EQ(QColor(cache.makeBrush(style(0, 8)).textureImage().pixel(0, 0)), QColor(10, 20, 30));
    // Qt gives a texture brush whose texture is null no pattern at all.
    EXPECT_EQ(cache.makeBrush(style(0, 4)).style(), Qt::NoBrush);
}

TEST_F(OwnRoot, AFileInPlaceOfTheFolderGivesOnlyNullPixmaps) {
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("bin/resource"))));
    // Opening for writing creates a plain file at the folder's path. Something exists there, so
    // the result is 14 null entries and not the empty map of a missing folder.
    QFile file(fillFolder());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    CStyleCache cache(root());
    ASSERT_EQ(cache.fillPixmaps().size(), 14u);
    for (const auto& entry : cache.fillPixmaps()) {
        EXPECT_TRUE(entry.second.isNull());
    }
}

TEST_F(OwnRoot, RootGivenWithBackslashesReachesTheFolder) {
    makeFillFolder();
    writeBitmap(QStringLiteral("horiz.bmp"), Qt::red);
    std::string windowsForm = root();
    std::replace(windowsForm.begin(), windowsForm.end(), '/', '\\');
    // A root of /tmp/x arrives as "\tmp\x\" with the quotes included, so quotes, backslashes and
    // the trailing separator must all be dealt with before the folder is found.
    CStyleCache cache("\"" + windowsForm + "\\\"");
    ASSERT_EQ(cache.fillPixmaps().size(), 14u);
    EXPECT_FALSE(cache.fillPixmaps().at(19).isNull());
}

TEST(QtBrushes, ATextureBrushWithoutTextureIsEmpty) {
    // The behaviour the cache relies on when it builds such brushes as QBrush().
    EXPECT_EQ(QBrush(Qt::red, Qt::TexturePattern).style(), Qt::NoBrush);
}

TEST(MakePen, CosmeticRoundCappedPenOfTheStyle) {
    const QPen pen = makePen(style(0x102030, 0, 5));
    // Width 0 makes the pen cosmetic: it stays one pixel wide at any zoom of the view.
    EXPECT_EQ(pen.width(), 0);
    EXPECT_TRUE(pen.isCosmetic());
    EXPECT_EQ(pen.style(), Qt::DotLine);
    EXPECT_EQ(pen.capStyle(), Qt::RoundCap);
    EXPECT_EQ(pen.color(), QColor(0x10, 0x20, 0x30));
    // A colour of -1 stands for unset and shows as magenta; a line code of -1 falls back to a
    // solid line.
    EXPECT_EQ(makePen(style(-1, 0, -1)).color(), QColor(Qt::magenta));
    EXPECT_EQ(makePen(style(-1, 0, -1)).style(), Qt::SolidLine);
}

TEST_F(OwnRoot, OneEntryPerDistinctStyleTheFourthValueIncluded) {
    CStyleCache cache(root());
    const auto first = cache.penAndBrush(style(0xFF, 1, 0, 1));
    const auto again = cache.penAndBrush(style(0xFF, 1, 0, 1));
    // The pair holds pointers, so this compares identity: an equal style must return the stored
    // objects, not new ones.
    EXPECT_EQ(first.first, again.first) << "the same cached pen";
    EXPECT_EQ(first.second, again.second);
    EXPECT_EQ(cache.size(), 1u);

    const auto otherFourth = cache.penAndBrush(style(0xFF, 1, 0, 2));
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_NE(otherFourth.first, first.first);
    // Dereferenced, the pens compare by value. The fourth value separates the cache entries, 1
    // against 2, but does not change how the pen or brush looks.
    EXPECT_EQ(*otherFourth.first, *first.first) << "equal pens all the same";
    EXPECT_EQ(*otherFourth.second, *first.second);

    const auto magenta = cache.penAndBrush(style(-1, 1));
    EXPECT_EQ(magenta.first->color(), QColor(Qt::magenta));
    EXPECT_EQ(magenta.second->color(), QColor(Qt::magenta));
}

}  // namespace
}  // namespace vysp

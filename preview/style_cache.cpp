#include "preview/style_cache.h"

#include "preview/colors.h"
#include "preview/style_tables.h"
#include "util/path_grammar.h"
#include "util/path_text.h"
#include "util/platform.h"

#include <QFile>

#include <boost/filesystem/operations.hpp>

#include <tuple>

namespace vysp {

namespace {

QString osFileName(const std::string& pathText) {
    return QFile::decodeName(QByteArray::fromStdString(platform::toOsPath(pathText)));
}

}  // namespace

bool GraphStyleLess::operator()(const vy::GraphStyle& a, const vy::GraphStyle& b) const {
    return std::tie(a.colour, a.fill, a.lineStyle, a.fourth) <
           std::tie(b.colour, b.fill, b.lineStyle, b.fourth);
}

QPen makePen(const vy::GraphStyle& style) {
    // Qt 5's colour constructor gives width 1; previews draw cosmetic hairlines.
    QPen pen(makeColor(style.colour));
    pen.setWidth(0);
    pen.setStyle(lineCodeToPenStyle(style.lineStyle));
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

CStyleCache::CStyleCache(const std::string& rootFolder) {
    const boost::filesystem::path folder =
        pathAppend(pathAppend(pathAppend(toPath(rootFolder), "bin"), "resource"), "fillstyles");
    if (!boost::filesystem::exists(platform::status(folder))) {
        return;
    }
    for (const auto& entry : fillStyleFiles) {
        const std::string file = pathToString(pathAppend(folder, entry.second));
        pixmaps.emplace(entry.first, QPixmap(osFileName(file)));
    }
}

CStyleCache::~CStyleCache() {
    pixmaps.clear();
    pens.clear();
}

std::pair<const QPen*, const QBrush*> CStyleCache::penAndBrush(const vy::GraphStyle& style) {
    auto found = pens.find(style);
    if (found == pens.end()) {
        QBrush brush = makeBrush(style);
        found = pens.emplace(style, std::make_pair(makePen(style), brush)).first;
    }
    return {&found->second.first, &found->second.second};
}

QBrush CStyleCache::makeBrush(const vy::GraphStyle& style) const {
    const QColor colour = makeColor(style.colour);
    const auto pixmap = pixmaps.find(style.fill);
    if (pixmap != pixmaps.end()) {
        // setTexture switches the brush to Qt::TexturePattern (to Qt::NoBrush for a null
        // pixmap); starting from the colour avoids Qt's warning about a texture brush
        // without a texture.
        QBrush brush(colour);
        brush.setTexture(pixmap->second);
        return brush;
    }
    const Qt::BrushStyle fallback = fillCodeToBrushStyle(style.fill);
    // Qt turns a texture brush without a texture into an empty brush; say so directly.
    return fallback == Qt::TexturePattern ? QBrush() : QBrush(colour, fallback);
}

}  // namespace vysp

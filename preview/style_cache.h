#pragma once

#include "model/records.h"

#include <QBrush>
#include <QPen>
#include <QPixmap>

#include <map>
#include <string>
#include <utility>

namespace vysp {

// Orders graph styles field by field: colour, fill, line style, then the fourth value.
struct GraphStyleLess {
    bool operator()(const vy::GraphStyle& a, const vy::GraphStyle& b) const;
};

// A cosmetic pen (width 0) in the style's colour and line style, with round caps.
QPen makePen(const vy::GraphStyle& style);

// Pens, brushes and fill-pattern pixmaps shared by all previews of one viewer.
class CStyleCache {
public:
    // Loads the fill-pattern bitmaps from the root's "bin\resource\fillstyles" folder when that
    // exists. A folder whose status cannot be read throws boost::filesystem::filesystem_error.
    explicit CStyleCache(const std::string& rootFolder);
    ~CStyleCache();

    CStyleCache(const CStyleCache&) = delete;
    CStyleCache& operator=(const CStyleCache&) = delete;

    // The pen and brush of a resolved style, made on first use; valid as long as the cache.
    std::pair<const QPen*, const QBrush*> penAndBrush(const vy::GraphStyle& style);

    // A texture brush when a bitmap was loaded for the fill code, else the code's brush style.
    QBrush makeBrush(const vy::GraphStyle& style) const;

    // The fill code -> pixmap table loaded by the constructor; null pixmaps included.
    const std::map<int, QPixmap>& fillPixmaps() const { return pixmaps; }

    // Number of distinct styles made so far.
    std::size_t size() const { return pens.size(); }

private:
    std::map<vy::GraphStyle, std::pair<QPen, QBrush>, GraphStyleLess> pens;
    std::map<int, QPixmap> pixmaps;
};

}  // namespace vysp

#pragma once

#include "preview/items_context.h"

#include <boost/shared_ptr.hpp>

#include <vector>

class QGraphicsEllipseItem;
class QGraphicsItem;
class QGraphicsItemGroup;
class QGraphicsPolygonItem;
class QGraphicsRectItem;

namespace vy {
class CFigure;
struct IStyle;
struct a_line;
struct b_line;
struct c_line;
struct l_line;
}  // namespace vy

namespace vysp {

// Shape items of the figures, in scene coordinates, outlined and filled with the resolved style
// (the host's default of the kind when the figure has no style of its own). They are Qt's shape
// items whose fill patterns are drawn in device pixels (CDevicePatternItem).

// The whole circle through the arc's three points.
QGraphicsEllipseItem* makeArcItem(const ItemsContext& context, const vy::a_line& arc,
                                  const vy::IStyle* style);
QGraphicsRectItem* makeRectItem(const ItemsContext& context, const vy::b_line& box,
                                const vy::IStyle* style);
QGraphicsEllipseItem* makeCircleItem(const ItemsContext& context, const vy::c_line& circle,
                                     const vy::IStyle* style);
// A closed polygon through the points.
QGraphicsPolygonItem* makePolygonItem(const ItemsContext& context, const vy::l_line& polyline,
                                      const vy::IStyle* style);

// One item per figure, in figure order.
std::vector<QGraphicsItem*> collectFigureItems(
    const ItemsContext& context, const std::vector<boost::shared_ptr<vy::CFigure>>& figures);

// Hands every non-null item to the group, in list order.
void addItemsToGroup(const std::vector<QGraphicsItem*>& items, QGraphicsItemGroup* group);

}  // namespace vysp

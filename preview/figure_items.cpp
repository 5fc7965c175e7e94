/*
 * Turns figures into styled Qt shape items. collectFigureItems runs a visitor over the list: a
 * figure's element calls back the visit overload of its kind, which has a maker build the item and
 * adds it to a list that owns it until release. The shape makers work out the scene geometry and
 * the host's default style, then leave creation and styling to styledItem. The resulting raw
 * pointers may include nulls, which addItemsToGroup passes over.
 */
#include "preview/figure_items.h"

#include "geometry/arcs.h"
#include "geometry/rect.h"
#include "model/figure.h"
#include "model/records.h"
#include "model/text_element.h"
#include "model/visitor.h"
#include "preview/coordinates.h"
#include "preview/device_pattern_items.h"
#include "preview/graphical_settings.h"
#include "preview/owned_items.h"
#include "preview/style_cache.h"
#include "preview/style_resolution.h"
#include "preview/text_items.h"

#include <QGraphicsItemGroup>

#include <memory>

namespace vysp {

namespace {

// The scene rectangle of a normalised rectangle. Its origin is the scene point of (left, top),
// the lower-left corner in symbol coordinates, and its height is zero or less: items take it in
// that form.
QRectF sceneRectOf(const ItemsContext& context, const CRect& r) {
    return toSceneRect(*context.translator, r.left(), r.bottom(), r.right(), r.top());
}

// A Qt shape item of the geometry whose fill pattern keeps its size on the screen. It is held
// until it is styled, as the host's styles may throw.
template <typename Item, typename Geometry>
Item* styledItem(const ItemsContext& context, const Geometry& geometry, const vy::IStyle* style,
                 const vy::GraphStyle& fallback) {
    auto item = std::make_unique<CDevicePatternItem<Item>>(geometry);
    // resolveGraphStyle takes a reference, so a null style has to be caught here; the fallback
    // then applies whole.
    const vy::GraphStyle resolved = style ? resolveGraphStyle(*style, fallback) : fallback;
    // The pointers lead into the style cache, which keeps owning both objects. The item stores its
    // own copies, so it does not depend on the cache afterwards.
    const auto penAndBrush = context.styles->penAndBrush(resolved);
    item->setPen(*penAndBrush.first);
    item->setBrush(*penAndBrush.second);
    return item.release();
}

class CGraphicsVisitor final : public vy::CVisitor {
public:
    CGraphicsVisitor(OwnedItems* items, const ItemsContext* context,
                     const std::vector<boost::shared_ptr<vy::CFigure>>* figures)
        : items(items), context(context), figures(figures) {}

    using vy::CVisitor::visit;

    void visit(const vy::a_line& arc) override { add(makeArcItem(*context, arc, style())); }
    void visit(const vy::b_line& box) override { add(makeRectItem(*context, box, style())); }
    void visit(const vy::c_line& circle) override {
        add(makeCircleItem(*context, circle, style()));
    }
    void visit(const vy::l_line& polyline) override {
        add(makePolygonItem(*context, polyline, style()));
    }
    // A text element without its record has nothing to draw.
    void visit(const vy::CText& text) override {
        const vy::Text* record = text.text();
        add(record ? makeFreeTextItem(*context, *record, style()) : nullptr);
    }

    // One entry per figure; a figure or element that is missing (the host may fill the list
    // directly) gives an empty entry.
    void visitAll() {
        for (index = 0; index < static_cast<int>(figures->size()); ++index) {
            const vy::CFigure* figure = (*figures)[index].get();
            const vy::IGraph* element = figure ? figure->graph() : nullptr;
            if (element) {
                element->accept(*this);
            } else {
                // The null keeps results aligned with the figures: a list of A, a missing figure
                // and B gives A's item, null, B's item.
                add(nullptr);
            }
        }
    }

private:
    // Needs no check of the figure, as visitAll calls accept only when the figure at index exists.
    // The style itself may be null, which selects the default.
    const vy::IStyle* style() const { return (*figures)[index]->style(); }
    void add(QGraphicsItem* item) { items->add(item); }

    // Position of the figure being visited. It is a member because the visit overloads receive
    // only the element, while the style belongs to the figure.
    int index = 0;
    OwnedItems* items;
    const ItemsContext* context;
    const std::vector<boost::shared_ptr<vy::CFigure>>* figures;
};

}  // namespace

QGraphicsEllipseItem* makeArcItem(const ItemsContext& context, const vy::a_line& arc,
                                  const vy::IStyle* style) {
    const CRect bounds = ellipseBoundsThrough3Points(CPoint(arc.x1, arc.y1), CPoint(arc.x2, arc.y2),
                                                     CPoint(arc.x3, arc.y3), 1.0);
    const vy::GraphStyle fallback = context.settings->arcStyle();
    return styledItem<QGraphicsEllipseItem>(context, sceneRectOf(context, bounds), style, fallback);
}

QGraphicsRectItem* makeRectItem(const ItemsContext& context, const vy::b_line& box,
                                const vy::IStyle* style) {
    // y2 goes in as top and y1 as bottom, so the rectangle is normalised when x1 <= x2 and y2 <=
    // y1. Corners (0, 30) and (50, 10) give left 0, top 10, right 50, bottom 30.
    const CRect bounds(box.x1, box.y2, box.x2, box.y1);
    const vy::GraphStyle fallback = context.settings->boxStyle();
    return styledItem<QGraphicsRectItem>(context, sceneRectOf(context, bounds), style, fallback);
}

QGraphicsEllipseItem* makeCircleItem(const ItemsContext& context, const vy::c_line& circle,
                                     const vy::IStyle* style) {
    // The square around the circle: centre (100, 50) with radius 20 gives left 80, top 30, right
    // 120, bottom 70.
    const CRect bounds(circle.x - circle.r, circle.y - circle.r, circle.x + circle.r,
                       circle.y + circle.r);
    const vy::GraphStyle fallback = context.settings->circleStyle();
    return styledItem<QGraphicsEllipseItem>(context, sceneRectOf(context, bounds), style, fallback);
}

QGraphicsPolygonItem* makePolygonItem(const ItemsContext& context, const vy::l_line& polyline,
                                      const vy::IStyle* style) {
    // The first point is not repeated at the end, as Qt's polygon item closes the outline itself.
    // Without points the result is an item with an empty polygon, not null.
    QPolygonF polygon;
    polygon.reserve(static_cast<int>(polyline.points.size()));
    for (const CPoint& p : polyline.points) {
        polygon.append(context.translator->toScenePoint(p.x, p.y));
    }
    const vy::GraphStyle fallback = context.settings->polylineStyle();
    return styledItem<QGraphicsPolygonItem>(context, polygon, style, fallback);
}

std::vector<QGraphicsItem*> collectFigureItems(
    const ItemsContext& context, const std::vector<boost::shared_ptr<vy::CFigure>>& figures) {
    // Declared before the visitor that points to it; if a maker throws, its destructor deletes the
    // items made so far.
    OwnedItems items;
    CGraphicsVisitor visitor(&items, &context, &figures);
    visitor.visitAll();
    return items.release();
}

void addItemsToGroup(const std::vector<QGraphicsItem*>& items, QGraphicsItemGroup* group) {
    for (QGraphicsItem* item : items) {
        if (item) {
            // The group becomes the item's parent and owner, and takes its bounding rectangle into
            // its own now, so the geometry must be final by this point.
            group->addToGroup(item);
        }
    }
}

}  // namespace vysp

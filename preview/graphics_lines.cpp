/*
 * Draws a batch of lines as one graphics item with a single pen. Lines added singly or in bulk
 * take the same path: each stretches the running extent and is then stored. Qt reads that extent
 * through boundingRect, and paint draws the stored lines in one call.
 */
#include "preview/graphics_lines.h"

#include <QPainter>

#include <algorithm>
#include <initializer_list>

QGraphicsLines::QGraphicsLines(int reserve) {
    if (reserve > 0) {
        m_lines.reserve(reserve);
    }
}

QGraphicsLines::~QGraphicsLines() = default;

void QGraphicsLines::setPen(const QPen& pen) {
    m_pen = pen;
}

void QGraphicsLines::addLine(const QLineF& line) {
    // Must come before the append, since extendBounds takes an empty list as the sign of the first
    // line.
    extendBounds(line);
    m_lines.append(line);
}

void QGraphicsLines::addLines(const QVector<QLineF>& lines) {
    for (const QLineF& line : lines) {
        addLine(line);
    }
}

QRectF QGraphicsLines::boundingRect() const {
    // Lines covering x 0 to 4 and y -3 to 5 give the origin (0, 5), width 4 and height -8.
    return QRectF(m_minX, m_maxY, m_maxX - m_minX, m_minY - m_maxY);
}

void QGraphicsLines::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/,
                           QWidget* /*widget*/) {
    painter->setPen(m_pen);
    painter->drawLines(m_lines);
}

void QGraphicsLines::extendBounds(const QLineF& line) noexcept {
    if (m_lines.isEmpty()) {
        // The bounds cover the lines only, so the first line's end starts them.
        m_minX = m_maxX = line.x1();
        m_minY = m_maxY = line.y1();
    }
    for (const QPointF& p : {line.p1(), line.p2()}) {
        m_minX = std::min(m_minX, p.x());
        m_maxX = std::max(m_maxX, p.x());
        m_minY = std::min(m_minY, p.y());
        m_maxY = std::max(m_maxY, p.y());
    }
}

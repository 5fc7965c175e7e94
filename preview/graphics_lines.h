#pragma once

#include <QGraphicsItem>
#include <QLineF>
#include <QPen>
#include <QVector>

// Many straight lines in scene coordinates, drawn with one pen. The covered rectangle grows as
// lines are added, so lines are added only while the item is in no group and no scene.
class QGraphicsLines final : public QGraphicsItem {
public:
    // Room for reserve lines is made up front; 0 reserves nothing.
    explicit QGraphicsLines(int reserve);
    ~QGraphicsLines() override;

    QGraphicsLines(const QGraphicsLines&) = delete;
    QGraphicsLines& operator=(const QGraphicsLines&) = delete;

    void setPen(const QPen& pen);
    const QPen& pen() const noexcept { return m_pen; }

    void addLine(const QLineF& line);
    void addLines(const QVector<QLineF>& lines);
    const QVector<QLineF>& lines() const noexcept { return m_lines; }

    // The rectangle the lines cover, starting at (minimum x, maximum y) with a height of zero or
    // less, like the preview's other rectangles; without lines, the empty rectangle at the
    // origin.
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void extendBounds(const QLineF& line) noexcept;

    QVector<QLineF> m_lines;
    double m_minX = 0;
    double m_maxX = 0;
    double m_minY = 0;
    double m_maxY = 0;
    QPen m_pen;
};

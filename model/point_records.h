/*
 * Gives two point records a common read interface, yet keeps them distinct types so that the
 * stream writers can give each its own key.
 */
#pragma once

#include <utility>

namespace vy {

// A record holding one point.
struct ISegLine {
    // Lets a record be deleted through an ISegLine pointer.
    virtual ~ISegLine();
    virtual std::pair<int, int> point() const = 0;
    virtual int x() const = 0;
    virtual int y() const = 0;
};

struct B_line : ISegLine {
    int m_x;
    int m_y;

    B_line(int x, int y);
    std::pair<int, int> point() const override;
    int x() const override;
    int y() const override;
};

struct S_line : ISegLine {
    int m_x;
    int m_y;

    S_line(int x, int y);
    std::pair<int, int> point() const override;
    int x() const override;
    int y() const override;
};

}  // namespace vy

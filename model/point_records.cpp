/*
 * Implements two point records that return their stored coordinates unchanged, either singly or as
 * a pair with x first.
 */
#include "model/point_records.h"

#include "model/common.h"

namespace vy {

ISegLine::~ISegLine() = default;

B_line::B_line(int x, int y) : m_x(x), m_y(y) {}

std::pair<int, int> B_line::point() const {
    return {m_x, m_y};
}

int B_line::x() const {
    return m_x;
}

int B_line::y() const {
    return m_y;
}

S_line::S_line(int x, int y) : m_x(x), m_y(y) {}

std::pair<int, int> S_line::point() const {
    return {m_x, m_y};
}

int S_line::x() const {
    return m_x;
}

int S_line::y() const {
    return m_y;
}

}  // namespace vy

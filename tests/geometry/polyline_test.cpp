/*
 * Runs simplifyPolyline on small point lists and compares the whole output, so order and count
 * matter as well as the points kept. A non-empty input yields at least two points, which is why a
 * single point comes back doubled.
 */
#include "geometry/polyline.h"

#include <gtest/gtest.h>

#include <vector>

#include "print_helpers.h"

TEST(SimplifyPolyline, DropsRepeatsAndPointsOnTheWay) {
    struct Row {
        const char* name;
        std::vector<CPoint> input;
        std::vector<CPoint> expected;
    };
    // clang-format off
    const Row rows[] = {
        {"point on the line",   {{0, 0}, {5, 0}, {10, 0}},  {{0, 0}, {10, 0}}},
        {"repeated point",      {{0, 0}, {0, 0}, {10, 0}},  {{0, 0}, {10, 0}}},
        {"corner kept",         {{0, 0}, {5, 3}, {10, 0}},  {{0, 0}, {5, 3}, {10, 0}}},
        {"single point doubled", {{3, 3}},                  {{3, 3}, {3, 3}}},
        {"two points",          {{1, 2}, {3, 4}},           {{1, 2}, {3, 4}}},
        {"repeated last point", {{0, 0}, {10, 0}, {10, 0}}, {{0, 0}, {10, 0}}},
        {"runs on two sides",   {{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}},
                                {{0, 0}, {10, 0}, {10, 10}}},
        // Within half a unit of the straight piece counts as on it.
        {"nearly straight",     {{0, 0}, {5, 2}, {10, 5}},  {{0, 0}, {10, 5}}},
        {"empty stays empty",   {},                         {}},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // simplifyPolyline works in place and the rows are const, so it gets a copy. In the nearly
        // straight row, (5, 2) lies about 0.45 from the line to (10, 5) and is dropped.
        std::vector<CPoint> points = row.input;
        simplifyPolyline(points);
        EXPECT_EQ(points, row.expected);
    }
}

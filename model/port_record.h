#pragma once

namespace vy {

// A port: its id and the pin line from (x1, y1) to (x2, y2), then three carried values.
struct P_line {
    int id;
    int x1;
    int y1;
    int x2;
    int y2;
    int extra1;
    int extra2;
    int extra3;

    // Takes extra2 ahead of extra1, the order of the "P " line.
    P_line(int id, int x1, int y1, int x2, int y2, int extra2, int extra1, int extra3);
};

}  // namespace vy

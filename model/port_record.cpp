/*
 * Fills a port record by member name, so extra1 and extra2 keep their values despite the swapped
 * parameter order.
 */
#include "model/port_record.h"

#include "model/common.h"

namespace vy {

P_line::P_line(int id, int x1, int y1, int x2, int y2, int extra2, int extra1, int extra3)
    : id(id), x1(x1), y1(y1), x2(x2), y2(y2), extra1(extra1), extra2(extra2), extra3(extra3) {}

}  // namespace vy

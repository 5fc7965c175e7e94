/*
 * Forwards each line a renderer reports to the caller's vector, dropping it while no target is
 * set.
 */
#include "strokefont/stroke_segment.h"

void CStrokeSegmentSink::addSegment(int x1, int y1, int x2, int y2) {
    if (m_target) {
        m_target->push_back({x1, y1, x2, y2});
    }
}

void strokeSegmentCallback(void* user, int x1, int y1, int x2, int y2) {
    static_cast<CStrokeSegmentSink*>(user)->addSegment(x1, y1, x2, y2);
}

#pragma once

#include <vector>

// One line of a stroke text, in the text's own units (y up).
struct StrokeSegment {
    int x1;
    int y1;
    int x2;
    int y2;
};

inline bool operator==(const StrokeSegment& a, const StrokeSegment& b) noexcept {
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}
inline bool operator!=(const StrokeSegment& a, const StrokeSegment& b) noexcept {
    return !(a == b);
}

// Collects a renderer's segments into a vector the caller owns.
class CStrokeSegmentSink final {
public:
    void setTarget(std::vector<StrokeSegment>* target) noexcept { m_target = target; }
    void addSegment(int x1, int y1, int x2, int y2);

private:
    std::vector<StrokeSegment>* m_target = nullptr;
};

// Renderer callback; user points to a CStrokeSegmentSink.
void strokeSegmentCallback(void* user, int x1, int y1, int x2, int y2);

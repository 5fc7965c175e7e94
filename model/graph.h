#pragma once

#include "model/common.h"

namespace vy {

// A graphic element of a symbol's figures; calls back the visitor operation of its own kind.
struct IGraph {
    virtual ~IGraph();
    virtual void accept(CVisitor& visitor) const = 0;
};

}  // namespace vy

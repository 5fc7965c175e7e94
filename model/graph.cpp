#include "model/graph.h"

namespace vy {

IGraph::~IGraph() = default;

}  // namespace vy

#include "model/style.h"

namespace vy {

IStyle::~IStyle() = default;

}  // namespace vy

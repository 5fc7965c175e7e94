#pragma once

#include <memory>

namespace vy {
class CSymbol;
}

namespace demo {

// A resistor-like sample symbol that shows what the preview draws.
std::unique_ptr<vy::CSymbol> makeSampleSymbol();

}  // namespace demo

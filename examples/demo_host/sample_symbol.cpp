#include "examples/demo_host/sample_symbol.h"

#include "model/header.h"
#include "model/records.h"
#include "model/symbol.h"

#include <boost/make_shared.hpp>

namespace demo {

namespace {
// Unit code 54: 2540 symbol units make one scene unit.
constexpr int kUnitCode = 54;
}  // namespace

std::unique_ptr<vy::CSymbol> makeSampleSymbol() {
    auto symbol = std::make_unique<vy::CSymbol>();
    auto header = boost::make_shared<vy::CHeader>();
    header->setNameRecord(boost::make_shared<vy::K_line>("1", "RES"));
    header->setUnits(boost::make_shared<vy::J_line>(kUnitCode, 0, 0));
    symbol->setHeader(header);
    symbol->setName("Res");
    return symbol;
}

}  // namespace demo

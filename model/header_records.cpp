/*
 * Builds the header and property records by copying the arguments into the fields without checking
 * ranges. Two constructors convert on the way: one K_line constructor turns a number into text,
 * and I_line splits its qualified name, which fullName() joins again.
 */
#include "model/header_records.h"

#include "model/common.h"

#include "model/property_text.h"
#include "util/numbers.h"

namespace vy {

K_line::K_line(const std::string& first, const std::string& second)
    : first(first), second(second) {}

K_line::K_line(std::int32_t number, const std::string& second)
    : first(longToString(number)), second(second) {}

// The split is at the first colon: "a:b:c" gives library "a" and name "b:c", while "b" gives an
// empty library and name "b".
I_line::I_line(const std::string& id, const std::string& qualifiedName, int value1, int value2,
               int value3, int value4, float floatValue, const std::string& text)
    : m_id(id),
      library(prefixBeforeColon(qualifiedName)),
      name(suffixAfterColon(qualifiedName)),
      value1(value1),
      value2(value2),
      value3(value3),
      value4(value4),
      floatValue(floatValue),
      text(text) {}

const std::string& I_line::id() const noexcept {
    return m_id;
}

// An empty library drops the colon too, so a reference built from ":b" comes back as "b".
std::string I_line::fullName() const {
    return library.empty() ? name : library + ":" + name;
}

R_line::R_line(int hour, int minute, int second, int day, int month, int year)
    : hour(hour), minute(minute), second(second), day(day), month(month), year(year) {}

C_line::C_line(int value1, int value2, int value3, const std::string& text)
    : value1(value1), value2(value2), value3(value3), text(text) {}

D_line::D_line(int value1, int value2, int value3, int value4)
    : value1(value1), value2(value2), value3(value3), value4(value4) {}

F_line::F_line(const std::string& text) : text(text) {}

J_line::J_line(int value1, int value2, int value3)
    : value1(value1), value2(value2), value3(value3) {}

X_line::X_line(int value, const std::string& text) : value(value), text(text) {}

i_line::i_line(int value) : value(value) {}

N_line::N_line(int value) : value(value) {}

V_line::V_line(int value) : value(value) {}

Y_line::Y_line(int value) : value(value) {}

Z_line::Z_line(int value) : value(value) {}

}  // namespace vy

/*
 * Turns each record into one line of text: a key, then the fields in a fixed order. Overload
 * resolution picks the writer from the static type of the record, and records that share a layout
 * go through common helpers. Numbers inserted directly follow the stream's flags and locale,
 * unlike those padded by pad2Wide, which arrive as text. No writer tests for errors: a failed
 * stream ignores further output and keeps its state for the caller to check. std::endl also
 * flushes the stream after each record.
 */
#include "model/record_writers.h"

#include "util/numbers.h"

#include <cstdint>
#include <ostream>

namespace vy {

namespace {

// The fields of a text record between the key and the text.
std::ostream& writeTextPlacement(std::ostream& out, const Text& record) {
    // Writes no blank at either end: callers add the key before and the blank after, which lets
    // attributes and labels put other fields ahead of the text.
    return out << record.x << ' ' << record.y << ' ' << record.size << ' ' << record.orientation
               << ' ' << record.justification;
}

// pad2 of a value that need not fit an int.
std::string pad2Wide(std::int64_t value) {
    const std::string digits = int64ToString(value);
    // Nothing is cut to two digits: 5 gives "05", 12 stays "12" and 105 stays "105".
    return value < 10 ? "0" + digits : digits;
}

// Takes the common Attr base, so the caller supplies the key that tells the two attribute kinds
// apart.
std::ostream& writeAttr(std::ostream& out, const char* key, const Attr& record) {
    out << key;
    writeTextPlacement(out, record);
    return out << ' ' << record.display << ' ' << record.text << std::endl;
}

std::ostream& writeValue(std::ostream& out, const char* key, int value) {
    return out << key << value << std::endl;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const a_line& record) {
    return out << "a " << record.x1 << ' ' << record.y1 << ' ' << record.x2 << ' ' << record.y2
               << ' ' << record.x3 << ' ' << record.y3 << std::endl;
}

std::ostream& operator<<(std::ostream& out, const b_line& record) {
    return out << "b " << record.x1 << ' ' << record.y1 << ' ' << record.x2 << ' ' << record.y2
               << std::endl;
}

std::ostream& operator<<(std::ostream& out, const c_line& record) {
    return out << "c " << record.x << ' ' << record.y << ' ' << record.r << std::endl;
}

std::ostream& operator<<(std::ostream& out, const l_line& record) {
    // The count goes first and tells how many pairs follow: points (1,2) and (3,4) give "l 2 1 2 3
    // 4 ", and an empty list gives "l 0 ".
    out << "l " << record.points.size() << ' ';
    for (const CPoint& point : record.points) {
        out << point.x << ' ' << point.y << ' ';
    }
    return out << std::endl;
}

std::ostream& operator<<(std::ostream& out, const i_line& record) {
    return writeValue(out, "i ", record.value);
}

std::ostream& operator<<(std::ostream& out, const A_line& record) {
    return writeAttr(out, "A ", record);
}

std::ostream& operator<<(std::ostream& out, const U_line& record) {
    return writeAttr(out, "U ", record);
}

std::ostream& operator<<(std::ostream& out, const B_line& record) {
    return out << "B " << record.m_x << ' ' << record.m_y << std::endl;
}

std::ostream& operator<<(std::ostream& out, const S_line& record) {
    return out << "S " << record.m_x << ' ' << record.m_y << std::endl;
}

std::ostream& operator<<(std::ostream& out, const C_line& record) {
    return out << "C " << record.value1 << ' ' << record.value2 << ' ' << record.value3 << ' '
               << record.text << std::endl;
}

std::ostream& operator<<(std::ostream& out, const D_line& record) {
    return out << "D " << record.value1 << ' ' << record.value2 << ' ' << record.value3 << ' '
               << record.value4 << std::endl;
}

// Carries no fields; the blank of the key is still written, so the line is "E " and not "E".
std::ostream& operator<<(std::ostream& out, const E_line& /*record*/) {
    return out << "E " << std::endl;
}

std::ostream& operator<<(std::ostream& out, const GraphStyle& record) {
    return out << "|GRPHSTL " << record.colour << ' ' << record.fill << ' ' << record.lineStyle
               << ' ' << record.fourth << std::endl;
}

std::ostream& operator<<(std::ostream& out, const FontStyle& record) {
    return out << "|FNTSTL " << record.colour << ' ' << record.font << std::endl;
}

// The name goes out joined, "lib:part" or "part" alone. floatValue uses the stream's precision,
// six significant digits by default, so 1234567 is written as 1.23457e+06.
std::ostream& operator<<(std::ostream& out, const I_line& record) {
    return out << "I " << record.m_id << ' ' << record.fullName() << ' ' << record.value1 << ' '
               << record.value2 << ' ' << record.value3 << ' ' << record.value4 << ' '
               << record.floatValue << ' ' << record.text << std::endl;
}

std::ostream& operator<<(std::ostream& out, const J_line& record) {
    return out << "J " << record.value1 << ' ' << record.value2 << ' ' << record.value3
               << std::endl;
}

std::ostream& operator<<(std::ostream& out, const K_line& record) {
    return out << "K " << record.first << ' ' << record.second << std::endl;
}

std::ostream& operator<<(std::ostream& out, const L_line& record) {
    out << "L ";
    writeTextPlacement(out, record);
    // display is the middle of the three label values here, while writeAttr puts it directly after
    // the placement.
    return out << ' ' << record.extra1 << ' ' << record.display << ' ' << record.extra3 << ' '
               << record.text << std::endl;
}

std::ostream& operator<<(std::ostream& out, const N_line& record) {
    return writeValue(out, "N ", record.value);
}

// P_line(1, 0, 0, 10, 0, 5, 6, 7) stores 5 in extra2 and 6 in extra1 and is written as "P 1 0 0 10
// 0 5 6 7", the arguments in their own order.
std::ostream& operator<<(std::ostream& out, const P_line& record) {
    return out << "P " << record.id << ' ' << record.x1 << ' ' << record.y1 << ' ' << record.x2
               << ' ' << record.y2 << ' ' << record.extra2 << ' ' << record.extra1 << ' '
               << record.extra3 << std::endl;
}

std::ostream& operator<<(std::ostream& out, const Q_line& record) {
    return out << "Q " << record.colour << ' ' << record.code << ' ' << record.lineStyle
               << std::endl;
}

// Hour 9, minute 5, second -1, day 3, month 0 and year 124 give "R 9:05:0_1-3-24": only the minute
// and the year are padded. The year loses 100 because it counts from 1900, so from 2100 on it
// takes three digits.
std::ostream& operator<<(std::ostream& out, const R_line& record) {
    // The month and the year are shifted in 64 bits, so that every int is written exactly.
    return out << "R " << record.hour << ':' << pad2(record.minute) << ':'
               << unsetToZero(record.second) << '_' << std::int64_t{record.month} + 1 << '-'
               << record.day << '-' << pad2Wide(std::int64_t{record.year} - 100) << std::endl;
}

std::ostream& operator<<(std::ostream& out, const F_line& record) {
    return out << "F " << record.text << std::endl;
}

std::ostream& operator<<(std::ostream& out, const Text& record) {
    out << "T ";
    writeTextPlacement(out, record);
    return out << ' ' << record.text << std::endl;
}

std::ostream& operator<<(std::ostream& out, const TextVariant& record) {
    return out << "|TVRNT " << record.value1 << ' ' << record.value2 << ' ' << record.value3 << ' '
               << record.value4 << ' ' << record.value5 << std::endl;
}

std::ostream& operator<<(std::ostream& out, const V_line& record) {
    return writeValue(out, "V ", record.value);
}

std::ostream& operator<<(std::ostream& out, const X_line& record) {
    return out << "X " << record.value << ' ' << record.text << std::endl;
}

std::ostream& operator<<(std::ostream& out, const Y_line& record) {
    return writeValue(out, "Y ", record.value);
}

std::ostream& operator<<(std::ostream& out, const Z_line& record) {
    return writeValue(out, "Z ", record.value);
}

std::string pad2(int value) {
    return pad2Wide(value);
}

// Only -1 marks an unset second; other negatives pass through, so -2 stays -2.
int unsetToZero(int value) noexcept {
    return value == -1 ? 0 : value;
}

}  // namespace vy

#pragma once

#include "model/records.h"

#include <iosfwd>
#include <string>

// Writers of the line-record text format: each writes the record's key, its fields separated
// by single blanks, and std::endl, and returns the stream. Texts are written unchanged.
namespace vy {

std::ostream& operator<<(std::ostream& out, const a_line& record);
std::ostream& operator<<(std::ostream& out, const b_line& record);
std::ostream& operator<<(std::ostream& out, const c_line& record);
// Every value is followed by a blank, so the line ends with one.
std::ostream& operator<<(std::ostream& out, const l_line& record);
std::ostream& operator<<(std::ostream& out, const i_line& record);
std::ostream& operator<<(std::ostream& out, const A_line& record);
std::ostream& operator<<(std::ostream& out, const U_line& record);
// An attribute record is written as its concrete kind; without this an Attr would silently
// go out as a "T " line.
std::ostream& operator<<(std::ostream& out, const Attr& record) = delete;
std::ostream& operator<<(std::ostream& out, const B_line& record);
std::ostream& operator<<(std::ostream& out, const S_line& record);
std::ostream& operator<<(std::ostream& out, const C_line& record);
std::ostream& operator<<(std::ostream& out, const D_line& record);
std::ostream& operator<<(std::ostream& out, const E_line& record);
std::ostream& operator<<(std::ostream& out, const GraphStyle& record);
std::ostream& operator<<(std::ostream& out, const FontStyle& record);
std::ostream& operator<<(std::ostream& out, const I_line& record);
std::ostream& operator<<(std::ostream& out, const J_line& record);
std::ostream& operator<<(std::ostream& out, const K_line& record);
// The text goes last, after the three label values.
std::ostream& operator<<(std::ostream& out, const L_line& record);
std::ostream& operator<<(std::ostream& out, const N_line& record);
// Writes the values in the constructor's order: extra2 ahead of extra1.
std::ostream& operator<<(std::ostream& out, const P_line& record);
std::ostream& operator<<(std::ostream& out, const Q_line& record);
// "R h:mm:s_month-day-yy", the month counted from 1 and the year as two digits from 2000.
std::ostream& operator<<(std::ostream& out, const R_line& record);
std::ostream& operator<<(std::ostream& out, const F_line& record);
std::ostream& operator<<(std::ostream& out, const Text& record);
std::ostream& operator<<(std::ostream& out, const TextVariant& record);
std::ostream& operator<<(std::ostream& out, const V_line& record);
std::ostream& operator<<(std::ostream& out, const X_line& record);
std::ostream& operator<<(std::ostream& out, const Y_line& record);
std::ostream& operator<<(std::ostream& out, const Z_line& record);

// The decimal text of the value with a "0" in front when it is below 10 (negatives too).
std::string pad2(int value);
// 0 for -1, else the value.
int unsetToZero(int value) noexcept;

}  // namespace vy

/*
 * Fixes the text that the stream operators give for the records: a key, the fields separated by
 * spaces, then a newline and a flush. The helper line() writes one record to a string, and the
 * table tests compare the result with the exact expected line. Separate tests cover the number
 * rules of the time stamp, the compile-time refusal of a bare Attr, and the handling of the stream
 * itself.
 */
#include "model/record_writers.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <streambuf>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// False unless a const T can be written to an ostream. This primary template is the fallback; its
// second parameter exists so that the specialization can be tried.
template <class T, class = void>
struct IsWritable : std::false_type {};
// void_t is well formed only if the << expression compiles. Otherwise this specialization drops
// out without an error and the false case remains.
template <class T>
struct IsWritable<T,
                  std::void_t<decltype(std::declval<std::ostream&>() << std::declval<const T&>())>>
    : std::true_type {};

// An attribute record is written only as its concrete kind, never as a "T " line.
static_assert(!IsWritable<vy::Attr>::value);
// The concrete kinds must stay writable, or the assertion on Attr could hold simply because no
// writer is visible.
static_assert(IsWritable<vy::A_line>::value);
static_assert(IsWritable<vy::U_line>::value);
static_assert(IsWritable<vy::Text>::value);

template <class R>
std::string line(const R& record) {
    std::ostringstream out;
    out << record;
    return out.str();
}

struct Row {
    const char* name;
    // Owned text, because line() returns a temporary string.
    std::string written;
    const char* expected;
};

// Blanks are part of the format: a polyline puts a space after each coordinate, and an empty last
// text leaves its preceding space. Texts are copied as they are, including tabs and newlines, so
// "a\nb" spreads over two output lines. Integers are decimal, so 0xff is written as 255.
TEST(RecordWritersTest, EveryRecordWritesItsKeyAndFields) {
    // clang-format off
    const Row rows[] = {
        {"arc",          line(vy::a_line(1, -2, 3, 4, 5, 6)),       "a 1 -2 3 4 5 6\n"},
        {"box",          line(vy::b_line(0, 0, 10, -5)),            "b 0 0 10 -5\n"},
        {"circle",       line(vy::c_line(5, 6, 7)),                 "c 5 6 7\n"},
        {"polyline",     line(vy::l_line({{1, 2}, {-3, 4}})),       "l 2 1 2 -3 4 \n"},
        {"empty poly",   line(vy::l_line({})),                      "l 0 \n"},
        {"i",            line(vy::i_line(-3)),                      "i -3\n"},
        {"A",            line(vy::A_line(1, 2, 3, 4, 5, 6, "R=1")), "A 1 2 3 4 5 6 R=1\n"},
        {"U",            line(vy::U_line(1, 2, 3, 4, 5, 6, "R=1")), "U 1 2 3 4 5 6 R=1\n"},
        {"B",            line(vy::B_line(7, -8)),                   "B 7 -8\n"},
        {"S",            line(vy::S_line(-7, 8)),                   "S -7 8\n"},
        {"C",            line(vy::C_line(1, 2, 3, "note")),         "C 1 2 3 note\n"},
        {"D",            line(vy::D_line(0, 0, 100, 40)),           "D 0 0 100 40\n"},
        {"E",            line(vy::E_line()),                        "E \n"},
        {"graph style",  line(vy::GraphStyle(0xff, 1, 2, 3)),       "|GRPHSTL 255 1 2 3\n"},
        {"font style",   line(vy::FontStyle(-1, 4)),                "|FNTSTL -1 4\n"},
        {"I",            line(vy::I_line("7", "lib:res", 1, 2, 3, 4, 0.5f, "x y")),
                         "I 7 lib:res 1 2 3 4 0.5 x y\n"},
        {"I no library", line(vy::I_line("7", "res", 1, 2, 3, 4, 1.0f / 3, "")),
                         "I 7 res 1 2 3 4 0.333333 \n"},
        {"J",            line(vy::J_line(54, 0, -1)),               "J 54 0 -1\n"},
        {"K",            line(vy::K_line("1", "RES")),              "K 1 RES\n"},
        {"K number",     line(vy::K_line(-42, "RES")),              "K -42 RES\n"},
        {"L",            line(vy::L_line(1, 2, 3, 4, 5, 6, 7, 8, "CLK")),
                                                                    "L 1 2 3 4 5 6 7 8 CLK\n"},
        {"N",            line(vy::N_line(12)),                      "N 12\n"},
        {"P",            line(vy::P_line(1, 2, 3, 4, 5, 6, 7, 8)),  "P 1 2 3 4 5 6 7 8\n"},
        {"Q",            line(vy::Q_line()),                        "Q -1 -1 -1\n"},
        {"F",            line(vy::F_line("a file")),                "F a file\n"},
        {"T",            line(vy::Text(1, 2, 3, 4, 5, "free text")), "T 1 2 3 4 5 free text\n"},
        {"T empty",      line(vy::Text(1, 2, 3, 4, 5, "")),         "T 1 2 3 4 5 \n"},
        {"T tab",        line(vy::Text(0, 0, 1, 0, 1, " a\tb ")),   "T 0 0 1 0 1  a\tb \n"},
        {"T two lines",  line(vy::Text(0, 0, 1, 0, 1, "a\nb")),     "T 0 0 1 0 1 a\nb\n"},
        {"variant",      line(vy::TextVariant(1, 2, 3, 4, 5)),      "|TVRNT 1 2 3 4 5\n"},
        {"V",            line(vy::V_line(0)),                       "V 0\n"},
        {"X",            line(vy::X_line(9, "")),                   "X 9 \n"},
        {"Y",            line(vy::Y_line(-1)),                      "Y -1\n"},
        {"Z",            line(vy::Z_line(2147483647)),              "Z 2147483647\n"},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.written, row.expected);
    }
}

// The arguments are hour, minute, second, day, month from zero and year from 1900, but the line
// puts the month ahead of the day. For (9, 5, -1, 7, 2, 115) the minute becomes 05, the unset
// second 0, the month 2 + 1 = 3 and the year 115 - 100 = 15, giving 9:05:0_3-7-15. Year 99 gives
// -1, which pads to 0-1.
TEST(RecordWritersTest, TimeStampLine) {
    // clang-format off
    const Row rows[] = {
        {"example",        line(vy::R_line(9, 5, -1, 7, 2, 115)),   "R 9:05:0_3-7-15\n"},
        {"two-digit min",  line(vy::R_line(23, 12, 7, 31, 11, 120)), "R 23:12:7_12-31-20\n"},
        {"minute zero",    line(vy::R_line(0, 0, 0, 1, 0, 100)),    "R 0:00:0_1-1-00\n"},
        {"year 99",        line(vy::R_line(1, 1, 1, 1, 0, 99)),     "R 1:01:1_1-1-0-1\n"},
        {"year 105",       line(vy::R_line(1, 1, 1, 1, 0, 105)),    "R 1:01:1_1-1-05\n"},
        {"year 2100",      line(vy::R_line(1, 1, 1, 1, 0, 200)),    "R 1:01:1_1-1-100\n"},
        // Month + 1 and year - 100 leave the int range and are written exactly.
        {"month INT_MAX",  line(vy::R_line(1, 1, 1, 1, INT_MAX, 100)), "R 1:01:1_2147483648-1-00\n"},
        {"year INT_MIN",   line(vy::R_line(1, 1, 1, 1, 0, INT_MIN)), "R 1:01:1_1-1-0-2147483748\n"},
        {"both extremes",  line(vy::R_line(INT_MIN, INT_MAX, INT_MIN, INT_MAX, INT_MIN, INT_MAX)),
                           "R -2147483648:2147483647:-2147483648_-2147483647-2147483647-2147483547\n"},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.written, row.expected);
    }
}

// pad2 puts a zero before a value below 10, negative ones included, so -15 becomes 0-15. Values
// from 10 up keep their digits.
TEST(RecordWritersTest, Pad2AndUnsetToZero) {
    // clang-format off
    const std::pair<int, const char*> pads[] = {
        {0, "00"}, {5, "05"}, {9, "09"}, {10, "10"}, {99, "99"}, {123, "123"}, {-1, "0-1"},
        {-15, "0-15"}, {INT_MIN, "0-2147483648"},
    };
    // clang-format on
    for (const auto& [value, text] : pads) {
        SCOPED_TRACE(value);
        EXPECT_EQ(vy::pad2(value), text);
    }
    EXPECT_EQ(vy::unsetToZero(-1), 0);
    EXPECT_EQ(vy::unsetToZero(0), 0);
    EXPECT_EQ(vy::unsetToZero(7), 7);
    // Just -1 means unset; another negative value passes through.
    EXPECT_EQ(vy::unsetToZero(-2), -2);
}

TEST(RecordWritersTest, AttributeKindsDifferOnlyInTheirKey) {
    const std::string a = line(vy::A_line(-1, 2, 30, 1, 0x45, 3, "VALUE=10 k"));
    const std::string u = line(vy::U_line(-1, 2, 30, 1, 0x45, 3, "VALUE=10 k"));
    EXPECT_EQ(a, "A -1 2 30 1 69 3 VALUE=10 k\n");
    // Dropping the first character leaves identical lines, so the two kinds share one field
    // layout.
    EXPECT_EQ(u.substr(1), a.substr(1));
    EXPECT_EQ(u[0], 'U');
}

// Counts flushes, to tell std::endl from a bare newline.
class FlushCounter : public std::stringbuf {
public:
    int flushes = 0;

protected:
    // Flushing an ostream reaches its buffer through this virtual call; the base result is passed
    // on so that the stream still learns of an error.
    int sync() override {
        ++flushes;
        return std::stringbuf::sync();
    }
};

TEST(RecordWritersTest, LinesEndWithAFlush) {
    FlushCounter buffer;
    std::ostream out(&buffer);
    // Three records of differing layout, one flush each; a writer ending in a bare newline would
    // lower the count.
    out << vy::E_line() << vy::l_line({}) << vy::R_line(9, 5, -1, 7, 2, 115);
    EXPECT_EQ(buffer.flushes, 3);
    EXPECT_EQ(buffer.str(), "E \nl 0 \nR 9:05:0_3-7-15\n");
}

TEST(RecordWritersTest, WritersReturnTheStreamAndLeaveItsStateAlone) {
    std::ostringstream out;
    std::ostream& returned = out << vy::c_line(1, 2, 3);
    EXPECT_EQ(&returned, &out);

    std::ostringstream failed;
    failed.setstate(std::ios::failbit);
    // A stream that has already failed takes no output, and the writer must not clear the failure.
    failed << vy::c_line(1, 2, 3);
    EXPECT_TRUE(failed.fail());
    EXPECT_EQ(failed.str(), "");
}

}  // namespace

#pragma once

#include <cstdint>
#include <string>

namespace vy {

// Header and property records. The model stores them and writes them; it reads only the name
// record's `second` (the symbol name) and the units record's `value1` (the unit code).

struct K_line {
    std::string first;
    std::string second;

    K_line(const std::string& first, const std::string& second);
    // `first` becomes the number's decimal text.
    K_line(std::int32_t number, const std::string& second);
};

// A reference "library:name" with values; the library part is empty when there is no colon.
struct I_line {
    std::string m_id;
    std::string library;
    std::string name;
    int value1;
    int value2;
    int value3;
    int value4;
    float floatValue;
    std::string text;

    I_line(const std::string& id, const std::string& qualifiedName, int value1, int value2,
           int value3, int value4, float floatValue, const std::string& text);

    const std::string& id() const noexcept;
    // "library:name", or the name alone when the library is empty.
    std::string fullName() const;
};

// Time stamp: `second` -1 when unset, `month` counts from 0, `year` from 1900.
struct R_line {
    int hour;
    int minute;
    int second;
    int day;
    int month;
    int year;

    R_line(int hour, int minute, int second, int day, int month, int year);
};

struct C_line {
    int value1;
    int value2;
    int value3;
    std::string text;

    C_line(int value1, int value2, int value3, const std::string& text);
};

struct D_line {
    int value1;
    int value2;
    int value3;
    int value4;

    D_line(int value1, int value2, int value3, int value4);
};

struct E_line {
    E_line() = default;
};

struct F_line {
    std::string text;

    explicit F_line(const std::string& text);
};

// Units record: `value1` is the unit code of the symbol's coordinates.
struct J_line {
    int value1;
    int value2;
    int value3;

    J_line(int value1, int value2, int value3);
};

struct X_line {
    int value;
    std::string text;

    X_line(int value, const std::string& text);
};

struct i_line {
    int value;

    explicit i_line(int value);
};

struct N_line {
    int value;

    explicit N_line(int value);
};

struct V_line {
    int value;

    explicit V_line(int value);
};

struct Y_line {
    int value;

    explicit Y_line(int value);
};

struct Z_line {
    int value;

    explicit Z_line(int value);
};

}  // namespace vy

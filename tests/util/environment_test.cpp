/*
 * Checks reading, writing and listing environment variables, the splitting of a variable into list
 * items, and the sleep function. The tests change the real environment of the process, so each
 * variable is held by a ScopedEnv for the length of its test. Strings with an equals sign or a NUL
 * get special care, since the C functions below would misread them.
 */
#include "util/environment.h"

#include "scoped_env.h"
#include "util/env_list.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

const char* const testVariable = "VYSP_ENV_TEST";

TEST(Environment, ReadingVariables) {
    ScopedEnv variable(testVariable, "  some value \t");
    std::string out = "untouched";
    EXPECT_EQ(getEnv(testVariable), "  some value \t");
    EXPECT_TRUE(getEnvTrimmed(testVariable, out));
    EXPECT_EQ(out, "some value");

    variable.set("   ");
    // Blanks alone still count as set: the result is true with an empty text.
    EXPECT_TRUE(getEnvTrimmed(testVariable, out));
    EXPECT_EQ(out, "");

    variable.set(nullptr);
    out = "untouched";
    EXPECT_EQ(getEnv(testVariable), "");
    // The return value tells unset from empty, and an unset variable leaves the caller's text as
    // it was. getEnv gives an empty text in both cases.
    EXPECT_FALSE(getEnvTrimmed(testVariable, out));
    EXPECT_EQ(out, "untouched");
}

TEST(Environment, SettingVariables) {
    const ScopedEnv variable(testVariable, nullptr);
    // Only the first equals sign separates name from value, so a value may contain more of them.
    EXPECT_TRUE(setEnv(testVariable, "a=b;c"));
    EXPECT_STREQ(std::getenv(testVariable), "a=b;c");
    // An empty value removes the variable, as the Windows runtime does.
    EXPECT_TRUE(setEnv(testVariable, ""));
    EXPECT_EQ(std::getenv(testVariable), nullptr);
}

// A name that is no variable name must neither read nor change another variable.
TEST(Environment, NamesThatNameNoVariable) {
    // The stored entry reads "VYSP_ENV_TEST=inner=value", so a plain search for the name
    // "VYSP_ENV_TEST=inner" followed by "=" would match it and return "value".
    const ScopedEnv variable(testVariable, "inner=value");
    const std::string withEquals = std::string(testVariable) + "=inner";
    // Taken as a C string, this name ends at the NUL and would hit the test variable itself.
    const std::string withNul = std::string(testVariable) + std::string(1, '\0') + "X";

    EXPECT_EQ(getEnv(withEquals), "");
    EXPECT_EQ(getEnv(withNul), "");
    EXPECT_EQ(getEnv(""), "");
    EXPECT_FALSE(setEnv(withEquals, "changed"));
    EXPECT_FALSE(setEnv(withNul, "changed"));
    EXPECT_FALSE(setEnv("", "changed"));
    // A value with a NUL inside is refused, not cut down to "a".
    EXPECT_FALSE(setEnv(testVariable, std::string("a\0b", 3)));
    EXPECT_STREQ(std::getenv(testVariable), "inner=value");
}

TEST(Environment, WholeEnvironmentUnderUpperCaseNames) {
    // glibc appends new variables, so the mixed-case one comes first.
    const ScopedEnv mixed("Vysp_Env_Case", "first");
    const ScopedEnv upper("VYSP_ENV_CASE", "second");
    const ScopedEnv equals(testVariable, "x=y=z");

    // Entries already in the map must survive, so the function adds to it and does not clear it.
    std::map<std::string, std::string> environment{{"VYSP_PRESET", "kept"}};
    ASSERT_TRUE(getEnvironment(environment));
    EXPECT_EQ(environment["VYSP_ENV_CASE"], "first");
    EXPECT_EQ(environment.count("Vysp_Env_Case"), 0u);
    EXPECT_EQ(environment["VYSP_ENV_TEST"], "x=y=z");
    EXPECT_EQ(environment["VYSP_PRESET"], "kept");
    EXPECT_EQ(environment["PATH"], getEnv("PATH"));
}

// Empty items are dropped wherever they stand, so ";a;;b c;" gives two. Blanks around an item are
// kept, unlike with getEnvTrimmed.
TEST(Environment, ListItems) {
    struct Row {
        const char* value;  // null: unset
        Strings items;
    };
    // clang-format off
    const Row rows[] = {
        {";a;;b c;", {"a", "b c"}},
        {"one",      {"one"}},
        {" a ; b ",  {" a ", " b "}},
        {";;",       {}},
        {nullptr,    {}},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value ? row.value : "(unset)");
        const ScopedEnv variable(testVariable, row.value);
        const CEnvList list(testVariable);
        EXPECT_EQ(Strings(list.begin(), list.end()), row.items);
    }
    // A null name gives an empty list whose begin and end can still be compared.
    const CEnvList none(nullptr);
    EXPECT_EQ(none.begin(), none.end());
}

// The list keeps the text it read, whatever happens to the variable afterwards.
TEST(Environment, ListReadsOnce) {
    ScopedEnv variable(testVariable, "a;b");
    const CEnvList list(testVariable);
    variable.set("changed");
    EXPECT_EQ(Strings(list.begin(), list.end()), (Strings{"a", "b"}));
}

TEST(Environment, SleepWaitsAtLeastItsTime) {
    // The steady clock never goes back, so a change of the system time cannot spoil the
    // measurement.
    const auto start = std::chrono::steady_clock::now();
    sleepMs(20);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
    // Zero and negative counts return (Windows would wait endlessly for -1).
    sleepMs(0);
    sleepMs(-1);
}

}  // namespace

#pragma once

#include <boost/tokenizer.hpp>
#include <string>

// The items of a ';'-separated environment variable: the non-empty runs between ';' characters,
// in order and untrimmed (";a;;b c;" gives "a" and "b c"). The variable is read once, at
// construction; an unset variable or a null name gives no items.
class CEnvList final {
public:
    using Tokens = boost::tokenizer<boost::char_delimiters_separator<char>>;
    using const_iterator = Tokens::iterator;

    explicit CEnvList(const char* name);
    CEnvList(const CEnvList&) = delete;
    CEnvList& operator=(const CEnvList&) = delete;

    const_iterator begin() const { return tokens_.begin(); }
    const_iterator end() const { return tokens_.end(); }

private:
    // The tokens refer into text_, so text_ comes first and the object is never copied.
    std::string text_;
    Tokens tokens_;
};

#include "util/tcl_quote.h"

namespace {

// Braces cannot protect these, so a text holding one is escaped. Line ends are written as "\n"
// and "\r" so that a command text keeps them whatever carries it line by line. `source` stops
// reading a script at 0x1A wherever it stands, so that byte is written as "\032".
constexpr char escapeTriggers[] = "{}\\\n\r\x1a";
// Braces protect these. Tcl splits words at vertical tab and form feed as at blank and tab.
constexpr char braceTriggers[] = " \t\v\f[$;";

bool holdsAnyOf(const std::string& text, const char* characters) {
    return text.find_first_of(characters) != std::string::npos;
}

}  // namespace

std::string tclEscape(const std::string& text) {
    std::string result;
    result.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
            case '\t':
            case '\v':
            case '\f':
            case ' ':
            case '$':
            case ';':
            case '[':
            case '\\':
            case '{':
            case '}':
                result += '\\';
                result += c;
                break;
            case '\n':
                result += "\\n";
                break;
            case '\r':
                result += "\\r";
                break;
            case '\x1a':
                // Three octal digits, so that a digit after it stays a character of its own.
                result += "\\032";
                break;
            case '"':
            case '#':
                // Special only where a word begins.
                if (i == 0) {
                    result += '\\';
                }
                result += c;
                break;
            default:
                result += c;
                break;
        }
    }
    return result;
}

std::string tclQuote(const std::string& text) {
    if (holdsAnyOf(text, escapeTriggers) || (!text.empty() && (text[0] == '"' || text[0] == '#'))) {
        return tclEscape(text);
    }
    if (text.empty() || holdsAnyOf(text, braceTriggers)) {
        return '{' + text + '}';
    }
    return text;
}

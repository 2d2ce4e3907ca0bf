#pragma once

#include "common/colour.h"

#include <string>
#include <string_view>
#include <vector>

namespace vorneta {

// Pieces of JSON text that every description the core writes out shares.

// A UTF-8 text as a JSON string: quotes, backslashes and control characters escaped.
inline void appendJsonString(std::string &out, std::string_view text)
{
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            constexpr char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

// A colour as the string "#rrggbb".
inline void appendJsonColour(std::string &out, Colour c)
{
    constexpr char hex[] = "0123456789abcdef";
    out += "\"#";
    for (int shift = 20; shift >= 0; shift -= 4)
        out += hex[(c >> shift) & 15];
    out += '"';
}

// A member's name and its colon, "name":, with the comma before it unless it is the object's first
// member (right after its "{"). The members of the objects the core writes go through these (out
// of line: a description is written once, and the code stays small).
void appendJsonKey(std::string &out, std::string_view name);

// A member with a text, a whole number, or true or false.
void appendJsonField(std::string &out, std::string_view name, std::string_view text);
void appendJsonField(std::string &out, std::string_view name, long long number);
void appendJsonFlag(std::string &out, std::string_view name, bool on);

// Texts as a JSON array of strings.
inline void appendJsonStrings(std::string &out, const std::vector<std::string> &texts)
{
    out += '[';
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i)
            out += ',';
        appendJsonString(out, texts[i]);
    }
    out += ']';
}

}  // namespace vorneta

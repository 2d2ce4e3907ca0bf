/*
 * Writes JSON object members into a growing string: each member goes through appendJsonKey, which
 * puts the comma and the quoted name, before its value is appended.
 */
#include "common/json.h"

namespace vorneta {

void appendJsonKey(std::string &out, std::string_view name)
{
    if (!out.empty() && out.back() != '{')
        out += ',';
    appendJsonString(out, name);
    out += ':';
}

void appendJsonField(std::string &out, std::string_view name, std::string_view text)
{
    appendJsonKey(out, name);
    appendJsonString(out, text);
}

void appendJsonField(std::string &out, std::string_view name, long long number)
{
    appendJsonKey(out, name);
    // std::to_string writes plain decimal digits, with a leading minus for a negative number.
    out += std::to_string(number);
}

void appendJsonFlag(std::string &out, std::string_view name, bool on)
{
    appendJsonKey(out, name);
    out += on ? "true" : "false";
}

}  // namespace vorneta

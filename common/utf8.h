#pragma once

#include <cstddef>
#include <string_view>

namespace vorneta {

// Decodes one UTF-8 character starting at text[i] and moves i past it. A byte that does not
// begin a well-formed, shortest-form sequence of a valid code point (no surrogate, nothing past
// U+10FFFF) is taken alone and gives ok = false.
char32_t decodeUtf8(std::string_view text, std::size_t &i, bool &ok);

}  // namespace vorneta

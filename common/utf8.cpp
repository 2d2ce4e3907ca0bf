/*
 * Decodes one UTF-8 character at a time for callers that scan text byte by byte; a failure is
 * reported through ok instead of an exception, and i still moves, so a caller can name the
 * offending byte and carry on from the next one.
 */
#include "common/utf8.h"

namespace vorneta {

char32_t decodeUtf8(std::string_view text, std::size_t &i, bool &ok)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char first = byte(i);
    ok = true;
    if (first < 0x80) {
        ++i;
        return first;
    }
    int length = 0;
    char32_t c = 0;
    char32_t smallest = 0;
    if ((first & 0xE0) == 0xC0) {
        length = 2;
        c = first & 0x1F;
        smallest = 0x80;
    } else if ((first & 0xF0) == 0xE0) {
        length = 3;
        c = first & 0x0F;
        smallest = 0x800;
    } else if ((first & 0xF8) == 0xF0) {
        length = 4;
        c = first & 0x07;
        smallest = 0x10000;
    }
    // A lead byte of the form 10xxxxxx, one from 0xF8 upward, or a sequence cut short by the end
    // of the text fails here, with i moved by one byte only.
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
        ++i;
        ok = false;
        return 0;
    }
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(i + static_cast<std::size_t>(k));
        if ((next & 0xC0) != 0x80) {
            ++i;
            ok = false;
            return 0;
        }
        c = (c << 6) | (next & 0x3F);
    }
    // Rejects overlong forms (C0 80 decodes to 0, below smallest 0x80), surrogates and values past
    // U+10FFFF.
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        ok = false;
        return 0;
    }
    i += static_cast<std::size_t>(length);
    return c;
}

}  // namespace vorneta

/*
 * Checks, decodes and escapes text by the XML character rules. isXmlText walks the bytes through
 * decodeUtf8 and tests each code point with isXmlChar; decodeXmlReferences copies plain runs and
 * passes what stands between & and ; to referenced, which puts numeric codes to the same isXmlChar
 * test. appendXmlEscaped goes the other way, from plain text to references. The functions share no
 * state, and bad input ends the work at once with false or nullopt.
 */
#include "engine/platform/XmlText.h"

#include "engine/base/Utf8.h"

#include <charconv>

namespace engine {

namespace {

struct NamedEntity {
    std::string_view name;
    char character;
};
constexpr NamedEntity kPredefinedEntities[] = {
    {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};

// The code point starting at text[at], moving at past it; false for bytes that are not
// UTF-8 (overlong forms and surrogates included).
bool decodeUtf8(std::string_view text, size_t& at, uint32_t& c) {
    const auto lead = static_cast<unsigned char>(text[at]);
    size_t length = 1;
    uint32_t smallest = 0;
    if (lead < 0x80) {
        c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, smallest = 0x10000;
    } else {
        return false;
    }
    // A sequence cut off by the end of the text fails here, before the loop reads past it. The
    // subtraction cannot wrap as long as the caller keeps at below text.size().
    if (text.size() - at < length)
        return false;
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80)
            return false;
        c = c << 6 | (next & 0x3F);
    }
    at += length;
    // The bytes C0 80 have a valid shape but decode to 0, which is below the two-byte minimum 0x80
    // and so is refused as overlong. By now at has moved on, even when the result is false.
    return c >= smallest && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
}

// What a reference's name (between & and ;) stands for.
std::optional<std::string> referenced(std::string_view name) {
    for (const NamedEntity& entity : kPredefinedEntities)
        if (name == entity.name)
            return std::string(1, entity.character);
    if (name.size() < 2 || name[0] != '#')
        return std::nullopt;
    name.remove_prefix(1);
    int base = 10;
    // The size test above leaves at least one character after the #. Only a lowercase x selects
    // base 16, so #x41 and #65 both give the code 65, the letter A.
    if (name[0] == 'x') {
        base = 16;
        name.remove_prefix(1);
    }
    uint32_t code = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), code, base);
    // The end check refuses leftovers such as 65z, the error check refuses a number too large for
    // 32 bits, and the empty check catches a bare #x.
    if (name.empty() || error != std::errc() || end != name.data() + name.size() || !isXmlChar(code))
        return std::nullopt;
    return utf32ToUtf8(std::u32string(1, char32_t(code)));
}

} // namespace

bool isXmlChar(uint32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

bool isXmlText(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        uint32_t c = 0;
        if (!decodeUtf8(text, at, c) || !isXmlChar(c))
            return false;
    }
    return true;
}

std::optional<std::string> decodeXmlReferences(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    for (size_t at = 0; at < raw.size();) {
        size_t amp = raw.find('&', at);
        // Without another &, amp is npos and the length is far larger than what is left, so substr
        // cuts it to the rest of the text.
        out.append(raw.substr(at, amp - at));
        if (amp == std::string_view::npos)
            break;
        size_t end = raw.find(';', amp);
        if (end == std::string_view::npos)
            return std::nullopt;
        auto character = referenced(raw.substr(amp + 1, end - amp - 1));
        if (!character)
            return std::nullopt;
        out += *character;
        // Scanning goes on after the semicolon, so replaced text is not decoded again: &amp;lt;
        // becomes &lt; and not <.
        at = end + 1;
    }
    return out;
}

void appendXmlEscaped(std::string& out, std::string_view text, std::string_view also) {
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '\t':
            out += "&#9;";
            break;
        case '\n':
            out += "&#10;";
            break;
        case '\r':
            out += "&#13;";
            break;
        default:
            if (also.find(c) == std::string_view::npos)
                out += c;
            else
                out += c == '"' ? "&quot;" : "&gt;";
        }
    }
}

} // namespace engine

// The text rules of XML 1.0 that the saved store's file must keep: which characters a file
// may hold, how references are read, and how text is escaped so that it reads back the same.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Tab, line feed, carriage return, and from U+0020 on except surrogates, U+FFFE and U+FFFF.
bool isXmlChar(uint32_t c);
// Valid UTF-8 (no overlong forms, no surrogates) made only of characters XML 1.0 allows.
bool isXmlText(std::string_view text);

// The text with its references (&amp; &lt; &gt; &quot; &apos; &#65; &#x41;) replaced; nullopt
// when one is not a reference XML 1.0 allows (an unknown entity, a cut one, a character that
// XML forbids such as NUL).
std::optional<std::string> decodeXmlReferences(std::string_view raw);

// Appends the text escaped: & and < always, the characters of `also` (any of " and >) too,
// and tab, line feed and carriage return as references, since a reader turns them into
// spaces in attributes and the store keeps one entry per line. The text must be isXmlText.
void appendXmlEscaped(std::string& out, std::string_view text, std::string_view also);

} // namespace engine

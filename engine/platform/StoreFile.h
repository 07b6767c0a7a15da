// The saved store's file form: the preference-store XML that the host uploads and the save
// import reads back,
//   <?xml version='1.0' encoding='utf-8' standalone='yes' ?>
//   <map>
//       <int name="Game_Money_Value" value="1200" />
//       <boolean name="Bool_Game_Play_Cg" value="false" />
//   </map>
// one entry per line, names XML-escaped. Entries of other kinds (string, long, float, set...)
// are kept exactly (every name, attribute and text as a reader sees it) so that writing the
// store back never drops or alters them; each is written on one line.
//
// What is written is always well-formed XML 1.0. A file that holds what XML 1.0 forbids
// (bytes that are not UTF-8, forbidden characters, references to them such as NUL, unknown
// entities) is not a whole store: the entries that cannot be kept exactly are left out and
// counted, and a file that does not parse is salvaged line by line. A file that begins with a
// byte-order mark is read in the encoding it names (UTF-8, UTF-16 of either byte order), as
// other tools write it; what is written is always UTF-8 without one.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace engine {

struct StoreEntry {
    enum class Kind { Int, Bool, Other };
    Kind kind = Kind::Int;
    int32_t intValue = 0;
    bool boolValue = false;
    std::string otherXml; // Kind::Other: the whole element as one line of XML
};

using StoreEntries = std::map<std::string, StoreEntry, std::less<>>;

struct StoreParse {
    StoreEntries entries;
    // True when the text parses as a whole store, even if some of its entries were refused;
    // false when it is damaged, truncated or not a store at all, in which case entries holds
    // what could be salvaged line by line.
    bool wellFormed = false;
    // A whole, well-formed store with nothing refused.
    bool intact = false;
    // Entries left out because they cannot be kept exactly (the caller logs them).
    size_t refused = 0;
};

StoreParse parseStoreText(std::string_view text);
std::string formatStoreText(const StoreEntries& entries);

// Escapes text for a double-quoted XML attribute: & < > " and, as character references, tab,
// line feed and carriage return (a reader would turn them into spaces otherwise).
std::string escapeXmlAttribute(std::string_view text);

// Whether the text is XML text (XmlText.h) that parses as a document whose every reference
// is one XML 1.0 allows: what a strict reader accepts, as far as the store can tell.
bool isStrictXmlText(std::string_view text);

} // namespace engine

// The saved store's file form: the preference-store XML that the host uploads and the save
// import reads back,
//   <?xml version='1.0' encoding='utf-8' standalone='yes' ?>
//   <map>
//       <int name="Game_Money_Value" value="1200" />
//       <boolean name="Bool_Game_Play_Cg" value="false" />
//   </map>
// one entry per line, names XML-escaped. Entries of other kinds (string, long, float, set...)
// are kept verbatim so that writing the store back never drops them.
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
    // True when the text is a whole, well-formed store; false when it is damaged, truncated or
    // not a store at all, in which case entries holds what could be salvaged line by line.
    bool intact = false;
};

StoreParse parseStoreText(std::string_view text);
std::string formatStoreText(const StoreEntries& entries);

// Escapes text for a double-quoted XML attribute (& < > " and control characters).
std::string escapeXmlAttribute(std::string_view text);

} // namespace engine

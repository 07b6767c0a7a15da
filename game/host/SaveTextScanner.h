// SaveTextScanner: reads the integer and boolean entries of a save text (the preference-store
// XML that the host's cloud copy holds) in the one exact form the preference store writes:
//
//   <int name="KEY" value="123" />        <boolean name="KEY" value="true" />
//
// One pass over the text. After an opening angle bracket the element is compared with
// `int name="` and `boolean name="` as it grows; the key runs to the next quote and is taken as
// written (no unescaping); exactly one character must follow the key's quote before `value="`.
// Anything else (declarations, the map element, other entry types, closing tags, text between
// elements, other spacing) is passed over up to its closing angle bracket. An integer is read
// as the C library's decimal conversion does (leading blanks, a sign, digits; else 0) and held
// to the int range; a boolean is true only for exactly `true`. A text that ends inside an
// element stops the scan, and the entry being read then is dropped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class SaveTextScanner {
public:
    struct Entry {
        std::string key;
        bool isBool = false;
        int intValue = 0;
        bool boolValue = false;
    };

    static std::vector<Entry> scan(std::string_view text);

    // The C library's decimal reading of a value, held to the int range.
    static int parseInt(std::string_view value);

private:
    explicit SaveTextScanner(std::string_view text) : text_(text) {}
    void scanAll();
    // Called after an opening angle bracket; returns with the scan after the element.
    void scanElement();
    void scanEntry(bool isBool);
    // The text up to the next quote (consumed); false when the text ends first.
    bool readQuoted(std::string_view& out);
    void skipPastElementEnd();

    std::string_view text_;
    size_t at_ = 0;
    std::vector<Entry> entries_;
};

#include "tools/sheetpack/FrameListWriter.h"

#include <sstream>

namespace sheetpack {
namespace {

std::string escapeXml(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

void integer(std::ostringstream& out, const char* key, int value, const char* indent) {
    out << indent << "<key>" << key << "</key><integer>" << value << "</integer>\n";
}

} // namespace

std::string frameListDocument(const std::vector<FrameEntry>& frames, const std::string& textureFile,
                              int sheetWidth, int sheetHeight) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  <dict>\n";
    const char* field = "      ";
    for (const FrameEntry& frame : frames) {
        out << "    <key>" << escapeXml(frame.name) << "</key>\n    <dict>\n";
        integer(out, "x", frame.rect.x, field);
        integer(out, "y", frame.rect.y, field);
        integer(out, "width", frame.rect.width, field);
        integer(out, "height", frame.rect.height, field);
        out << field << "<key>rotated</key><false/>\n";
        // Pictures are stored untrimmed: no offset, source size = stored size.
        out << field << "<key>offsetX</key><real>0</real>\n";
        out << field << "<key>offsetY</key><real>0</real>\n";
        integer(out, "sourceWidth", frame.rect.width, field);
        integer(out, "sourceHeight", frame.rect.height, field);
        out << "    </dict>\n";
    }
    out << "  </dict>\n  <key>metadata</key>\n  <dict>\n"
        << "    <key>format</key><string>selvarine-frames-1</string>\n"
        << "    <key>texture</key><string>" << escapeXml(textureFile) << "</string>\n";
    integer(out, "width", sheetWidth, "    ");
    integer(out, "height", sheetHeight, "    ");
    out << "  </dict>\n</dict>\n</plist>\n";
    return out.str();
}

} // namespace sheetpack

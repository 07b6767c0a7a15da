// A text on the scene graph, in a TrueType font found through FileUtils
// ("GameFonts/Fonts_Sea.ttf"). Text colour, an outline of a width, a shadow with an offset,
// a maximum line width (breaking between letters where a script uses no spaces), line height,
// extra kerning and horizontal alignment. The content size is the laid-out text's box, ready as
// soon as the text is set. Letters are the text's code points: each can be hidden or shown
// (a typing effect shows them one by one).
#pragma once

#include "engine/scene/DrawList.h"
#include "engine/scene/Font.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextLayout.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Label : public Node {
public:
    // Null when the font cannot be read.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size(),
                                TextHAlignment alignment = TextHAlignment::Left);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    const std::string& getFontFile() const { return fontFile_; }
    float getFontSize() const { return fontSize_; }

    void setTextColor(const Color4B& color) { textColor_ = color; }
    const Color4B& getTextColor() const { return textColor_; }
    // An outline of `width` pixels around every glyph; the box grows by the width on each side.
    void enableOutline(const Color4B& color, int width);
    void enableShadow(const Color4B& color = Color4B(0, 0, 0, 255), const Size& offset = Size(2, -2),
                      int blur = 0);
    void disableEffect();
    bool isOutlined() const { return outlineWidth_ > 0; }
    int getOutlineWidth() const { return outlineWidth_; }
    const Color4B& getOutlineColor() const { return outlineColor_; }
    bool isShadowed() const { return shadow_; }

    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return options_.maxLineWidth; }
    void setDimensions(float width, float height);
    void setLineHeight(float height);
    float getLineHeight() const;
    void setAdditionalKerning(float kerning);
    float getAdditionalKerning() const { return options_.extraKerning; }
    void setAlignment(TextHAlignment alignment);
    void setHorizontalAlignment(TextHAlignment alignment) { setAlignment(alignment); }
    TextHAlignment getHorizontalAlignment() const { return options_.alignment; }

    // Letters (code points, newlines included).
    int getStringLength() const { return int(letters_.size()); }
    void setLetterVisible(int index, bool visible);
    bool isLetterVisible(int index) const;
    // A node standing for one letter, made on first use and placed on it: its visibility and
    // opacity show or hide and fade the letter, so actions (delay, show, fade) can type a text.
    // Null outside 0..length-1. Setting a new text drops these nodes.
    Sprite* getLetter(int index);
    // The box the drawn glyphs cover (outline and shadow included), in the content box: where
    // the letters' ink is, marks above and below them too. Empty when nothing shows.
    Rect getGlyphBox();
    // The lines the text was broken into.
    size_t getStringNumLines() const { return layout_.lineWidths.size(); }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    void draw(DrawList& list, const AffineTransform& nodeToWorld) override;
    void describe(NodeDescription& description) const override;

    bool init(const std::string& text, const std::string& fontFile, float fontSize, const Size& dimensions,
              TextHAlignment alignment);

protected:
    Label();
    template <typename T, typename... Args> friend T* makeAutoreleased(Args&&...);

private:
    void relayout();
    void fitContentSize();
    void dropLetterNodes();
    // The first glyph placed for the letter, or null (a letter that shows nothing).
    const PlacedGlyph* firstGlyphOf(uint32_t letter);
    // The letter's opacity factor 0..255; 0 when hidden.
    uint8_t letterOpacity(uint32_t letter) const;
    // One pass over the glyphs: outline pictures or fill pictures, moved and coloured.
    void emitGlyphs(DrawList& list, const AffineTransform& nodeToWorld, int outline, Vec2 shift,
                    Color4B color);

    Font* font_ = nullptr; // owned by the font cache, lives for the run
    std::string text_;
    std::u32string letters_;
    std::vector<bool> letterVisible_;
    std::vector<RefPtr<Sprite>> letterNodes_; // by letter, null until asked for
    static constexpr uint32_t kNoGlyph = UINT32_MAX;
    std::vector<uint32_t> firstGlyphOfLetter_; // by letter, built on first use per layout
    std::string fontFile_;
    float fontSize_ = 0;
    TextLayoutOptions options_;
    TextLayout layout_;

    Color4B textColor_{255, 255, 255, 255};
    Color4B outlineColor_{0, 0, 0, 255};
    int outlineWidth_ = 0;
    bool shadow_ = false;
    Color4B shadowColor_{0, 0, 0, 255};
    Size shadowOffset_;
    BlendFunc blend_ = BlendFunc::ALPHA;
};

} // namespace engine

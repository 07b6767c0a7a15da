/*
 * Turns a string into textured quads in two stages. A change of text or of a layout option runs
 * the layout at once and refits the content size; colours, shadow and letter visibility wait for
 * the next draw, and an outline only widens the box. Drawing walks the same laid-out glyphs up to
 * three times, for shadow, outline and fill. Letters, glyphs and letter nodes are matched by code
 * point index, so what is stored per letter holds for one text only.
 */
#include "engine/scene/Label.h"

#include "engine/base/Utf8.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Multiplies two 0..255 fractions, rounding to the nearest: 255 leaves the other value unchanged,
// and 128 with 128 gives (16384 + 127) / 255 = 64.
uint8_t scaled(uint8_t value, uint8_t factor) {
    return uint8_t((unsigned(value) * factor + 127) / 255);
}
} // namespace

Label::Label() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment alignment) {
    return makeAutoreleased<Label>(text, fontFile, fontSize, dimensions, alignment);
}

bool Label::init(const std::string& text, const std::string& fontFile, float fontSize, const Size& dimensions,
                 TextHAlignment alignment) {
    if (!Node::init())
        return false;
    // The face has a whole pixel size, so 23.6 loads size 24 while getFontSize() still reports
    // 23.6. A size that rounds to 0 gets no font and init fails.
    font_ = Font::get(fontFile, int(std::lround(fontSize)));
    if (!font_)
        return false;
    fontFile_ = fontFile;
    fontSize_ = fontSize;
    options_.dimensions = dimensions;
    options_.alignment = alignment;
    // Comes after the font and options are set, because it lays the text out with them.
    setString(text);
    return true;
}

void Label::setString(const std::string& text) {
    // The second test lets an empty first text through: it equals the initial text_, yet still
    // needs its layout.
    if (text == text_ && !letters_.empty())
        return;
    text_ = text;
    // Nodes kept from the old text would go on hiding or fading whichever new letters have their
    // indices.
    dropLetterNodes();
    letters_ = utf8ToUtf32(text);
    letterVisible_.assign(letters_.size(), true);
    relayout();
}

void Label::relayout() {
    layout_ = layoutText(*font_, letters_, options_);
    // The table holds indices into the glyphs just replaced; emptying it makes firstGlyphOf()
    // rebuild it when next asked.
    firstGlyphOfLetter_.clear();
    fitContentSize();
}

void Label::fitContentSize() {
    // The margin counts on both sides: a 100 x 20 text with an outline of 2 gets a 104 x 24 box.
    const float margin = float(outlineWidth_);
    setContentSize(Size(layout_.contentSize.width + 2 * margin, layout_.contentSize.height + 2 * margin));
}

void Label::enableOutline(const Color4B& color, int width) {
    outlineColor_ = color;
    // The outline widens the box, not the lines: no new layout.
    if (width != outlineWidth_) {
        outlineWidth_ = std::max(0, width);
        fitContentSize();
    }
}

void Label::enableShadow(const Color4B& color, const Size& offset, int blur) {
    (void)blur; // shadows are drawn sharp
    shadow_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
}

void Label::disableEffect() {
    shadow_ = false;
    if (outlineWidth_ != 0) {
        outlineWidth_ = 0;
        fitContentSize();
    }
}

void Label::setMaxLineWidth(float width) {
    options_.maxLineWidth = std::max(0.0f, width);
    relayout();
}

void Label::setDimensions(float width, float height) {
    options_.dimensions = Size(std::max(0.0f, width), std::max(0.0f, height));
    relayout();
}

void Label::setLineHeight(float height) {
    options_.lineHeight = std::max(0.0f, height);
    relayout();
}

float Label::getLineHeight() const {
    // Zero, which setLineHeight() also stores for a negative height, stands for the font's own
    // line height.
    return options_.lineHeight > 0 ? options_.lineHeight : font_->lineHeight();
}

void Label::setAdditionalKerning(float kerning) {
    options_.extraKerning = kerning;
    relayout();
}

void Label::setAlignment(TextHAlignment alignment) {
    options_.alignment = alignment;
    relayout();
}

void Label::setLetterVisible(int index, bool visible) {
    // The layout is left alone, so a hidden letter keeps its room and its neighbours do not move.
    if (index >= 0 && index < int(letterVisible_.size()))
        letterVisible_[index] = visible;
}

bool Label::isLetterVisible(int index) const {
    return index >= 0 && index < int(letters_.size()) && letterOpacity(index) > 0;
}

// The flag from setLetterVisible() wins over the letter's node; with neither in play the letter is
// fully opaque. The index is not checked here, so callers must pass one below the letter count.
uint8_t Label::letterOpacity(uint32_t letter) const {
    if (!letterVisible_[letter])
        return 0;
    if (letter < letterNodes_.size() && letterNodes_[letter]) {
        const Sprite* node = letterNodes_[letter].get();
        return node->isVisible() ? node->getOpacity() : 0;
    }
    return 255;
}

Sprite* Label::getLetter(int index) {
    if (index < 0 || index >= int(letters_.size()))
        return nullptr;
    // Sized on the first request, so labels whose letters are never asked for carry no table.
    if (letterNodes_.size() < letters_.size())
        letterNodes_.resize(letters_.size());
    RefPtr<Sprite>& node = letterNodes_[index];
    if (!node) {
        node = Sprite::create();
        // On the letter's first glyph, where a player would point at it.
        if (const PlacedGlyph* glyph = firstGlyphOf(uint32_t(index)))
            node->setPosition(glyph->pen + Vec2(float(outlineWidth_), float(outlineWidth_)));
        addChild(node.get());
    }
    return node.get();
}

// A letter can have several glyphs or none: glyphs belonging to letters 0, 0 and 2 give the table
// 0, kNoGlyph, 2. The returned pointer goes into the current layout and must not be kept past the
// next relayout().
const PlacedGlyph* Label::firstGlyphOf(uint32_t letter) {
    // One pass over the glyphs per layout, so that typing a whole text stays linear in it.
    if (firstGlyphOfLetter_.empty()) {
        firstGlyphOfLetter_.assign(letters_.size(), kNoGlyph);
        for (size_t g = 0; g < layout_.glyphs.size(); ++g) {
            uint32_t& first = firstGlyphOfLetter_[layout_.glyphs[g].letter];
            if (first == kNoGlyph)
                first = uint32_t(g);
        }
    }
    const uint32_t g = firstGlyphOfLetter_[letter];
    return g == kNoGlyph ? nullptr : &layout_.glyphs[g];
}

void Label::dropLetterNodes() {
    for (RefPtr<Sprite>& node : letterNodes_)
        if (node)
            node->removeFromParent();
    letterNodes_.clear();
}

void Label::emitGlyphs(DrawList& list, const AffineTransform& nodeToWorld, int outline, Vec2 shift,
                       Color4B color) {
    // Each glyph goes straight into the list, which merges neighbours of one atlas page into
    // one batch: no buffer of the label's own, so a new label costs no allocation to draw.
    const Vec2 origin = shift + Vec2(float(outlineWidth_), float(outlineWidth_));
    // Pen positions know nothing of the outline, so the origin moves all passes in by its width;
    // fill and outline then line up inside the widened box.
    for (const PlacedGlyph& placed : layout_.glyphs) {
        const uint8_t letterAlpha = letterOpacity(placed.letter);
        if (letterAlpha == 0)
            continue;
        const GlyphImage& image = font_->glyphImage(placed.glyph, outline);
        if (!image.atlas)
            continue;
        // With y up, `top` leads to the upper edge and the height is taken off it: origin 2, pen
        // 10, top 12 and height 15 give y1 = 24 and y0 = 9. Texture rows run downwards, so y1
        // pairs with the smaller v.
        const float x0 = origin.x + placed.pen.x + image.left, y1 = origin.y + placed.pen.y + image.top;
        const float x1 = x0 + image.width, y0 = y1 - image.height;
        const Rect& uv = image.texCoords;
        const Color4B c(color.r, color.g, color.b, scaled(color.a, letterAlpha));
        const DrawVertex corners[4] = {{nodeToWorld.apply(Vec2(x0, y0)), c, Vec2(uv.minX(), uv.maxY())},
                                       {nodeToWorld.apply(Vec2(x1, y0)), c, Vec2(uv.maxX(), uv.maxY())},
                                       {nodeToWorld.apply(Vec2(x0, y1)), c, Vec2(uv.minX(), uv.minY())},
                                       {nodeToWorld.apply(Vec2(x1, y1)), c, Vec2(uv.maxX(), uv.minY())}};
        list.addQuad(image.atlas, blend_, corners);
    }
}

Rect Label::getGlyphBox() {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool any = false;
    // Repeats the placement done in emitGlyphs(), so a change to one must be made in the other.
    // Letter opacity is not consulted, which keeps the box steady while letters are typed in.
    auto cover = [&](int outline, Vec2 shift) {
        const Vec2 origin = shift + Vec2(float(outlineWidth_), float(outlineWidth_));
        for (const PlacedGlyph& placed : layout_.glyphs) {
            const GlyphImage& image = font_->glyphImage(placed.glyph, outline);
            if (!image.atlas)
                continue;
            const float x0 = origin.x + placed.pen.x + image.left, y1 = origin.y + placed.pen.y + image.top;
            const float x1 = x0 + image.width, y0 = y1 - image.height;
            // The first picture sets the bounds by itself; starting from zero would stretch the
            // box to the origin.
            minX = any ? std::min(minX, x0) : x0;
            minY = any ? std::min(minY, y0) : y0;
            maxX = any ? std::max(maxX, x1) : x1;
            maxY = any ? std::max(maxY, y1) : y1;
            any = true;
        }
    };
    if (!font_)
        return Rect();
    if (shadow_)
        cover(outlineWidth_, Vec2(shadowOffset_.width, shadowOffset_.height));
    // With an outline its picture is measured in place of the fill; with width 0 this is the fill.
    cover(outlineWidth_, Vec2());
    return any ? Rect(minX, minY, maxX - minX, maxY - minY) : Rect();
}

void Label::draw(DrawList& list, const AffineTransform& nodeToWorld) {
    const uint8_t opacity = getDisplayedOpacity();
    if (opacity == 0 || layout_.glyphs.empty())
        return;
    const Color3B tint = getDisplayedColor();
    // The node's colour tints the fill alone, but its opacity fades all passes. Letter opacity
    // comes on top in emitGlyphs(): alpha 255 at node opacity 128 becomes 128, and a letter at 128
    // brings it to 64.
    auto shown = [&](Color4B c, bool tinted) {
        if (tinted)
            c = Color4B(scaled(c.r, tint.r), scaled(c.g, tint.g), scaled(c.b, tint.b), c.a);
        c.a = scaled(c.a, opacity);
        return c;
    };
    // The passes go from back to front, since later triangles cover earlier ones. The shadow uses
    // the outlined pictures when there is an outline, so it matches the thicker shape.
    if (shadow_) {
        Vec2 offset(shadowOffset_.width, shadowOffset_.height);
        emitGlyphs(list, nodeToWorld, outlineWidth_, offset, shown(shadowColor_, false));
    }
    if (outlineWidth_ > 0)
        emitGlyphs(list, nodeToWorld, outlineWidth_, Vec2(), shown(outlineColor_, false));
    emitGlyphs(list, nodeToWorld, 0, Vec2(), shown(textColor_, true));
}

void Label::describe(NodeDescription& description) const {
    description.className = "Label";
    description.text = text_;
}

} // namespace engine

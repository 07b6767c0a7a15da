/*
 * Keeps up to three pictures for one button and draws whichever suits its state. The load methods
 * fill the picture slots, Widget's touch handling sets the enabled and highlighted flags, and
 * draw() reads both afresh on each call, so a state change needs no further work here. The
 * pictures are held by reference but not added as children, so draw() has to place, zoom and tint
 * their corners itself.
 */
#include "engine/scene/ui/Button.h"

#include "engine/base/Log.h"

namespace engine::ui {

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type) {
    return makeAutoreleased<Button>(normal, pressed, disabled, type);
}

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled,
                  TextureResType type) {
    // Touches are switched on only after the normal picture has loaded, so a button that fails
    // here adds no listener.
    if (!Node::init() || !loadTextures(normal, pressed, disabled, type))
        return false;
    setTouchEnabled(true);
    return true;
}

Sprite* Button::makePicture(const std::string& name, TextureResType type) {
    if (name.empty())
        return nullptr;
    Sprite* sprite =
        type == TextureResType::Plist ? Sprite::createWithSpriteFrameName(name) : Sprite::create(name);
    if (!sprite)
        logWarning("Button picture not found: %s", name.c_str());
    return sprite;
}

bool Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
    return normal_ != nullptr;
}

// A name that is empty or not found leaves the earlier picture, name and box size as they were.
// The pressed and disabled loaders differ: there the same input clears the slot.
void Button::loadTextureNormal(const std::string& name, TextureResType type) {
    if (Sprite* picture = makePicture(name, type)) {
        normal_ = picture;
        normalName_ = name;
        setContentSize(picture->getContentSize());
    }
}

void Button::loadTexturePressed(const std::string& name, TextureResType type) {
    pressed_ = makePicture(name, type);
}

void Button::loadTextureDisabled(const std::string& name, TextureResType type) {
    disabled_ = makePicture(name, type);
}

int Button::statePictureCount() const {
    return (normal_ ? 1 : 0) + (pressed_ ? 1 : 0) + (disabled_ ? 1 : 0);
}

Sprite* Button::currentPicture() const {
    if (!isEnabled() && disabled_)
        return disabled_.get();
    if (isEnabled() && isHighlighted() && pressed_)
        return pressed_.get();
    return normal_.get();
}

void Button::draw(DrawList& list, const AffineTransform& nodeToWorld) {
    Sprite* picture = currentPicture();
    DrawVertex corners[4];
    if (!picture || getDisplayedOpacity() == 0 || !picture->pictureQuad(corners))
        return;
    // Pictures of another size than the normal one sit centred in the button's box.
    const Size box = getContentSize(), own = picture->getContentSize();
    // A 100 x 40 box with an 80 x 30 picture gives a shift of (10, 5).
    Vec2 shift((box.width - own.width) * 0.5f, (box.height - own.height) * 0.5f);
    float zoom = 1;
    if (isEnabled() && isHighlighted() && !pressed_ && pressedActionEnabled_)
        zoom = 1 + zoomScale_;
    const Vec2 centre(box.width * 0.5f, box.height * 0.5f);
    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    for (DrawVertex& v : corners) {
        Vec2 p = v.position + shift;
        // Scaling about the centre makes the picture grow evenly: in a box 100 wide with a zoom of
        // 1.1, the right edge goes from 100 to 105 and the left from 0 to -5.
        v.position = nodeToWorld.apply(centre + (p - centre) * zoom);
        v.color = color;
    }
    list.addQuad(picture->getTexture(), picture->getBlendFunc(), corners);
}

void Button::describe(NodeDescription& description) const {
    description.className = "Button";
    if (!normalName_.empty())
        description.picture = normalName_;
}

} // namespace engine::ui

// A push button: a normal picture, and optionally pressed and disabled ones, from files or
// sprite frames. While pressed it shows the pressed picture, or, when it has none and the
// pressed action is on, the normal one zoomed by the zoom scale. Disabled, it shows the
// disabled picture (the normal one when there is none) and ignores touches. Colour and opacity
// tint whichever picture shows. Buttons listen to touches from creation and swallow them.
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/scene/ui/Widget.h"

#include <string>

namespace engine::ui {

class Button : public Widget {
public:
    // Null when the normal picture cannot be found.
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "", TextureResType type = TextureResType::Local);

    // Empty names keep no picture for that look. False when the normal picture is missing.
    bool loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = TextureResType::Local);
    void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::Local);
    void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::Local);
    void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::Local);

    void setPressedActionEnabled(bool enabled) { pressedActionEnabled_ = enabled; }
    bool isPressedActionEnabled() const { return pressedActionEnabled_; }
    // The extra scale of the zoomed pressed look (0.1 = 10 % larger).
    void setZoomScale(float scale) { zoomScale_ = scale; }
    float getZoomScale() const { return zoomScale_; }

    // The picture showing now (tests and dumps).
    Sprite* currentPicture() const;
    // How many pictures it keeps for its looks: nodes of their own, drawn by the button and never
    // its children (a count of live nodes finds them outside the scene's tree).
    int statePictureCount() const;
    const std::string& getNormalPictureName() const { return normalName_; }

    void draw(DrawList& list, const AffineTransform& nodeToWorld) override;
    void describe(NodeDescription& description) const override;

    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled,
              TextureResType type);

protected:
    Button() = default;
    template <typename T, typename... Args> friend T* engine::makeAutoreleased(Args&&...);

private:
    static Sprite* makePicture(const std::string& name, TextureResType type);

    RefPtr<Sprite> normal_, pressed_, disabled_;
    std::string normalName_;
    bool pressedActionEnabled_ = false;
    float zoomScale_ = 0.1f;
};

} // namespace engine::ui

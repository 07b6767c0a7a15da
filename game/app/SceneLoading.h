// SceneLoading: the logo screen the game opens with. On the first start of an install it picks
// the language from the device; on every start it reads the saved language. After two seconds
// of logo it hands over, without a transition, to the opening cutscene while that has not been
// played through, otherwise straight to the preloading scene.
#pragma once

#include "ui/TouchParentLayer.h"

namespace engine {
class Scene;
}

class SceneLoading : public TouchParentLayer {
public:
    static constexpr float kLogoSeconds = 2.0f;
    static constexpr float kLogoFadeInSeconds = 0.5f;
    static constexpr float kLogoLift = 30;
    static constexpr uint8_t kLogoStartOpacity = 100;
    static constexpr float kGlowScale = 6;
    static constexpr uint8_t kGlowOpacity = 200;
    static constexpr int kFadeZOrder = 100;
    static constexpr const char* kLogoPicture = "SceneLoading/logo.png";
    static constexpr const char* kGlowPicture = "SceneLoading/logo_bg.png";

    static engine::Scene* scene();
    static SceneLoading* create();
    bool init();

    // The once-per-install data step (the first language from the device), then the saved
    // language into LanguageId.
    void UpVersionsInitData();
    // Builds the logo screen and starts the hand-over.
    void GoNextGameScene();
    // Fades to black and replaces the scene two seconds later.
    void AuditSucceed();

private:
    engine::Size VisibleSize;
};

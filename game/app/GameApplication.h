// The game's application object. Launch makes (or reuses) the view, fixes the frame rate and
// the design resolution (1180 x 720 shown whole on screens narrower than 1.64 : 1, otherwise
// 720 high with the screen's width), seeds the random generator and runs the first scene;
// without the resources it cannot start (StartResources.h) it logs them and returns false.
// Background stops the frame loop and pauses the sound; foreground resumes them and clears a
// payment wait shield left on screen by an interrupted purchase.
#pragma once

#include "engine/base/Math.h"
#include "engine/runtime/Application.h"

// The policy for wide screens (3, fixed height); the upgrade screen reads it too.
extern int resolutionPolicy;

class GameApplication : public engine::Application {
public:
    static constexpr const char* kViewName = "Selvarine";
    static constexpr float kFrameInterval = 1.0f / 60.0f;
    static constexpr float kWideAspect = 1.64f;
    static constexpr engine::Size kNarrowDesignSize{1180, 720};
    static constexpr engine::Size kWideDesignSize{1560, 720};
    static constexpr float kShieldRemovalDelay = 1.5f;

    GameApplication() = default;
    // Releases every sound before the application goes.
    ~GameApplication() override;

    void initContextAttributes() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // The visible size in design units once launch has run; every screen lays out against it.
    static engine::Size M_VisibleSize;
};

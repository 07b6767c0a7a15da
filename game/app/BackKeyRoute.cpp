/*
 * Tries the possible answers to the back key in order and stops at the first that fits, so one
 * press never both closes a window and opens the pause.
 */
#include "app/BackKeyRoute.h"

#include "data/GameControl.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "floor/SceneGame.h"
#include "floor/SceneGameStatus.h"
#include "ui/BackKeyWindow.h"

namespace {

SceneGame* runningDay(engine::Scene* scene) {
    for (engine::Node* child : scene->getChildren())
        if (auto* day = dynamic_cast<SceneGame*>(child))
            return day;
    return nullptr;
}

} // namespace

void BackKeyRoute::Press() {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    // A payment's wait shield takes every touch; the key is no way around it.
    if (!scene || director->isTransitioning() || scene->getChildByTag(GameControl::kPayShieldTag))
        return;
    if (BackKeyWindow* window = BackKeyWindow::TopMost(scene)) {
        window->BackKeyClose();
        return;
    }
    SceneGame* day = runningDay(scene);
    // Going through the button gives the key the same effect as a tap; a day without a status bar
    // or button is left alone.
    if (day && !day->GameOverBegin && day->StatusBar && day->StatusBar->PauseButton)
        day->StatusBar->PauseButton->press();
}

#include "player/ScriptedPlayer.h"

#include "player/TopLayer.h"

#include "app/GameCgScene.h"
#include "app/SceneLoadingData.h"
#include "engine/base/GlobalReset.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "floor/SceneGame.h"
#include "floor/SceneGameOver.h"
#include "progression/ScenePlot.h"

using namespace engine;

namespace {

constexpr int kFinger = 1;

// The layers a player tells apart, as topLayer finds them on the running scene.
struct TopLayers {
    SceneGameOver* results = nullptr;
    GameCgScene* cutscene = nullptr;
    SceneLoadingData* home = nullptr;
    ScenePlot* story = nullptr;
    SceneGame* day = nullptr;
};

// Looked for afresh only when the running scene, a scene change or the tree (any child added,
// removed or reordered anywhere) tells that the screen may differ: most frames change nothing
// of it, and the search costs a handful of dynamic casts per layer.
struct SeenLayers {
    const Scene* scene = nullptr;
    uint64_t sceneChanges = 0;
    uint64_t generation = 0;
    TopLayers layers;
};
SeenLayers seen;
const engine::GlobalReset kResetSeen{engine::ResetStage::Run, "scripted player's last look at the screen",
                                     [] { seen = {}; }};

const TopLayers& topLayers() {
    Director* director = Director::getInstance();
    const Scene* scene = director->getRunningScene();
    if (seen.scene == scene && scene && seen.sceneChanges == director->getSceneChangeCount() &&
        seen.generation == Node::treeGeneration())
        return seen.layers;
    seen = {scene,
            director->getSceneChangeCount(),
            Node::treeGeneration(),
            {topLayer<SceneGameOver>(), topLayer<GameCgScene>(), topLayer<SceneLoadingData>(),
             topLayer<ScenePlot>(), topLayer<SceneGame>()}};
    return seen.layers;
}

// A choice that plays a video carries the video icon.
bool playsVideo(const ui::Button& choice) {
    for (const Node* child : choice.getChildren())
        if (const auto* icon = dynamic_cast<const Sprite*>(child);
            icon && icon->getPictureName() == ScenePlot::kMovieLogo)
            return true;
    return false;
}

} // namespace

ScriptedPlayer::ScriptedPlayer(Policy policy, unsigned seed) : policy_(policy), random_(seed) {}

void ScriptedPlayer::beforeFrame() {
    if (reachedResults_)
        return;
    const TopLayers& top = topLayers();
    if (top.results) {
        reachedResults_ = daysPlayed_ > 0;
        return;
    }
    if (top.cutscene)
        onCutscene();
    else if (SceneLoadingData* home = top.home)
        onHome(*home);
    else if (ScenePlot* story = top.story)
        onStory(*story);
    else if (const SceneGame* day = top.day)
        onDay(*day);
}

// A new install's opening story moves on with a tap once its arrow shows: tap now and then.
void ScriptedPlayer::onCutscene() {
    if (++cutsceneFrames_ % kFramesPerCutsceneTap != 0)
        return;
    const Size screen = Director::getInstance()->getVisibleSize();
    tap(Vec2(screen.width / 2, screen.height / 2));
}

// Once per showing of the home screen: a home screen shown again (a day left through the pause
// window) may stand at the address of the old one, so the showing is told by the scene change.
void ScriptedPlayer::onHome(SceneLoadingData& home) {
    const uint64_t showing = Director::getInstance()->getSceneChangeCount();
    if (startedAt_ == showing || !home.startButton() || !home.startButton()->isVisible())
        return;
    startedAt_ = showing;
    tap(home.startButton()->getWorldCenter());
}

// A person reads each line, taps on, and picks an ending (see StoryEnding).
void ScriptedPlayer::onStory(ScenePlot& story) {
    if (story_ != &story) {
        story_ = &story;
        storyFrames_ = 0;
        storyChoices_ = 0;
    }
    if (++storyFrames_ % kFramesPerStoryTap != 0)
        return;
    std::vector<ui::Button*> choices;
    for (ui::Button* button : story.EndButton)
        if (button && button->isVisible() && button->isEnabled() && !playsVideo(*button))
            choices.push_back(button);
    if (!choices.empty())
        tap(pickEnding(story, choices)->getWorldCenter());
    else if (story.ChatNode)
        tap(story.ChatNode->getWorldCenter());
}

ui::Button* ScriptedPlayer::pickEnding(const ScenePlot& story, const std::vector<ui::Button*>& choices) {
    switch (storyEnding_) {
    case StoryEnding::Last:
        return choices.back();
    case StoryEnding::Thrifty:
        return story.Chapter.EndKindValue == PlotChapter::End_Demand ? choices.back() : choices.front();
    case StoryEnding::First:
        break;
    }
    return storyChoices_++ % 2 == 0 ? choices.front() : choices.back();
}

void ScriptedPlayer::onDay(const SceneGame& day) {
    if (day_ != &day) {
        day_ = &day;
        good_ = GoodPolicy();
        average_ = AveragePolicy();
        seriesLeft_ = 0;
        ++daysPlayed_;
    }
    if (wait_ > 0) {
        --wait_;
        return;
    }
    if (seriesLeft_ > 0) {
        --seriesLeft_;
        tap(series_.at);
        wait_ = kFramesPerTrashTap - 1;
        return;
    }
    const FloorView view = FloorView::read(day);
    if (policy_ == Policy::Average) {
        const AveragePolicy::Look look = average_.next(view, random_);
        if (look.tap)
            tap(*look.tap);
        wait_ = look.framesToNextLook - 1;
        return;
    }
    wait_ = kFramesPerTap - 1;
    if (policy_ == Policy::Careless) {
        tap(carelessPoint(view));
        return;
    }
    if (std::optional<PlayerMove> move = good_.next(view)) {
        tap(move->at);
        series_ = *move;
        seriesLeft_ = move->taps - 1;
        if (seriesLeft_ > 0)
            wait_ = kFramesPerTrashTap - 1;
    }
}

Vec2 ScriptedPlayer::carelessPoint(const FloorView& view) {
    const KitchenView& k = view.kitchen;
    std::vector<Vec2> places;
    for (const PlaceView* p : {&k.riceCooker, &k.gruelPot, &k.assemblyPlate, &k.bambooOven, &k.steamer,
                               &k.bambooPlate, &k.drinksMachine, &k.cupRack, &k.mangoBoard, &k.iceMachine,
                               &k.iceBox, &k.drinksPlate, &k.dessertKit, &k.dessertPlate})
        if (p->exists)
            places.push_back(p->at);
    for (int i = 0; i < 6; ++i)
        if (k.piles[i].exists)
            places.push_back(k.piles[i].at);
    for (int i = 0; i < 3; ++i)
        for (const PlaceView* p : {&k.shelf[i], &k.stove[i], &k.vessels[i]})
            if (p->exists)
                places.push_back(p->at);
    // Now and then anywhere on the screen, but not on the pause button: even a careless player
    // does not leave the day (and its pause window would take every later tap).
    const Size screen = Director::getInstance()->getVisibleSize();
    if (!places.empty() && random_() % 5 != 0)
        return places[random_() % places.size()];
    Vec2 at;
    do {
        // One draw per statement: compilers order a call's arguments differently, and the same
        // seed must play the same taps on every processor. Up before across, the order the runs
        // so far (g++ on x86-64) used.
        const float y = std::uniform_real_distribution<float>(0, screen.height)(random_);
        const float x = std::uniform_real_distribution<float>(0, screen.width)(random_);
        at = Vec2(x, y);
    } while (view.pauseButton.containsPoint(at));
    return at;
}

void ScriptedPlayer::tap(const Vec2& at) {
    Director* director = Director::getInstance();
    director->queueTouchEvent(TouchPhase::Began, {{kFinger, at}});
    director->queueTouchEvent(TouchPhase::Ended, {{kFinger, at}});
    ++taps_;
}

#include "player/ScriptedPlayer.h"

#include "app/GameCgScene.h"
#include "app/SceneLoadingData.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "floor/SceneGame.h"
#include "floor/SceneGameOver.h"
#include "progression/ScenePlot.h"

using namespace engine;

namespace {

constexpr int kFinger = 1;

template <typename T> T* topLayer() {
    Director* director = Director::getInstance();
    Scene* scene = director->getRunningScene();
    if (!scene || director->isTransitioning())
        return nullptr;
    for (Node* child : scene->getChildren())
        if (T* layer = dynamic_cast<T*>(child))
            return layer;
    return nullptr;
}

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
const TopLayers& topLayers() {
    struct Seen {
        const Scene* scene = nullptr;
        uint64_t sceneChanges = 0;
        uint64_t generation = 0;
        TopLayers layers;
    };
    static Seen seen;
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

Vec2 centreOnScreen(const Node* node) {
    const Size& size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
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

void ScriptedPlayer::onHome(SceneLoadingData& home) {
    if (startedFrom_ == &home || !home.startButton())
        return;
    startedFrom_ = &home;
    tap(centreOnScreen(home.startButton()));
}

// A person reads each line, taps on, and picks an ending: the first choice, and when that does
// not end the story (a demand the money does not cover, a button still springing in) the last
// one, which declines, then the first again.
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
        if (button && button->isVisible() && button->isEnabled())
            choices.push_back(button);
    if (!choices.empty())
        tap(centreOnScreen(storyChoices_++ % 2 == 0 ? choices.front() : choices.back()));
    else if (story.ChatNode)
        tap(centreOnScreen(story.ChatNode));
}

void ScriptedPlayer::onDay(const SceneGame& day) {
    if (day_ != &day) {
        day_ = &day;
        good_ = GoodPolicy();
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
    // Now and then anywhere on the screen.
    const Size screen = Director::getInstance()->getVisibleSize();
    if (places.empty() || random_() % 5 == 0)
        return Vec2(std::uniform_real_distribution<float>(0, screen.width)(random_),
                    std::uniform_real_distribution<float>(0, screen.height)(random_));
    return places[random_() % places.size()];
}

void ScriptedPlayer::tap(const Vec2& at) {
    Director* director = Director::getInstance();
    director->queueTouchEvent(TouchPhase::Began, {{kFinger, at}});
    director->queueTouchEvent(TouchPhase::Ended, {{kFinger, at}});
    ++taps_;
}

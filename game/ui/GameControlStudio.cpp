/*
 * Loads studio nodes and plays timelines on them. The StudioNodePlay overloads end in
 * restartTimeline, which stops the node and attaches a freshly loaded timeline; the overload then
 * tells that timeline what to play, or does nothing more when it got null.
 */
#include "ui/GameControlStudio.h"

#include "engine/base/Log.h"
#include "engine/studio/NodeFile.h"

using namespace engine;

namespace {

// Stops what the node plays and runs a new timeline of the file on it; null when the node is
// null (logged) or the file cannot be read (logged by the loader).
Timeline* restartTimeline(const std::string& file, Node* node, bool show) {
    if (!node) {
        logWarning("ActNode Null!!!!!!!!");
        return nullptr;
    }
    if (show)
        node->setVisible(true);
    // Done before the file is read, so an earlier timeline cannot play on beside the new one; if
    // the load then fails, the node is left stopped, and visible if show was set.
    node->stopAllActions();
    Timeline* timeline = NodeFile::loadTimeline(file);
    if (timeline)
        node->runAction(timeline);
    return timeline;
}

} // namespace

// The caller has to test for null and attach the node itself.
Node* GameControl::ReturnStudioNode(const std::string& file, const Vec2& position) {
    Node* node = NodeFile::load(file);
    if (node)
        node->setPosition(position);
    return node;
}

void GameControl::StudioNodePlay(const std::string& file, Node* node, bool loop, float speed) {
    if (Timeline* timeline = restartTimeline(file, node, true)) {
        timeline->gotoFrameAndPlay(0, loop);
        // The speed is set on the timeline just loaded, so it does not carry over to the next
        // StudioNodePlay call.
        timeline->setTimeSpeed(speed);
    }
}

void GameControl::StudioNodePlay(const std::string& file, Node* node, const std::string& animationName) {
    StudioNodePlay(file, node, animationName, false);
}

void GameControl::StudioNodePlay(const std::string& file, Node* node, const std::string& animationName,
                                 bool loop) {
    if (Timeline* timeline = restartTimeline(file, node, true))
        timeline->play(animationName, loop);
}

void GameControl::StudioNodePlay(const std::string& file, Node* node, const char* animationName) {
    // A null name becomes an empty one, because building a std::string from a null pointer is
    // undefined.
    StudioNodePlay(file, node, std::string(animationName ? animationName : ""), false);
}

void GameControl::StudioNodePlay(const std::string& file, Node* node, const char* animationName, bool loop) {
    // The std::string wrapper is what selects the overload that does the work; passing the pointer
    // on would pick this same function again and recurse without end.
    StudioNodePlay(file, node, std::string(animationName ? animationName : ""), loop);
}

void GameControl::StudioNodePlay(const std::string& file, Node* node, int startFrame, int endFrame,
                                 bool loop) {
    if (Timeline* timeline = restartTimeline(file, node, false))
        timeline->gotoFrameAndPlay(startFrame, endFrame, loop);
}

// The three frame numbers come in the order start, end, current: 10, 40, 25 plays the range 10 to
// 40 beginning at 25.
void GameControl::StudioNodePlay(const std::string& file, Node* node, int startFrame, int endFrame,
                                 int currentFrame, bool loop) {
    if (Timeline* timeline = restartTimeline(file, node, true))
        timeline->gotoFrameAndPlay(startFrame, endFrame, currentFrame, loop);
}

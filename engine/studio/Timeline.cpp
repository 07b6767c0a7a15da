/*
 * Plays the tracks of a node file on live nodes. startWithTarget() pairs each track with a node,
 * the goto and play calls set the playhead, and step() moves it and writes the values at the new
 * position. Starting the action and choosing a range may come in either order, because whichever
 * comes second applies the current frame. The bindings hold raw pointers to tracks inside file_,
 * so that reference must last as long as they do.
 */
#include "engine/studio/Timeline.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include <cmath>

namespace engine {

namespace {

void applyPicture(Node* node, const PictureRef& picture) {
    auto* sprite = dynamic_cast<Sprite*>(node);
    if (!sprite || sprite->getPictureName() == picture.name)
        return;
    if (picture.source == PictureRef::Source::Frame)
        sprite->setSpriteFrame(picture.name);
    else
        sprite->setTexture(picture.name);
}

// The property decides which type is taken from the variant. std::get throws on a mismatch, so a
// track's keys must hold the type listed for its property beside KeyValue.
void applyValue(Node* node, TrackProperty property, const KeyValue& value) {
    switch (property) {
    case TrackProperty::Position:
        node->setPosition(std::get<Vec2>(value));
        break;
    case TrackProperty::Scale: {
        const Vec2& scale = std::get<Vec2>(value);
        node->setScaleX(scale.x);
        node->setScaleY(scale.y);
        break;
    }
    case TrackProperty::Rotation:
        node->setRotation(std::get<float>(value));
        break;
    case TrackProperty::Opacity:
        // Rounded and clamped before narrowing: a cast alone would cut 254.6 down to 254 and wrap
        // 256 round to 0.
        node->setOpacity(static_cast<uint8_t>(clampValue(std::lround(std::get<float>(value)), 0L, 255L)));
        break;
    case TrackProperty::Visible:
        node->setVisible(std::get<bool>(value));
        break;
    case TrackProperty::Color:
        node->setColor(std::get<Color3B>(value));
        break;
    case TrackProperty::Picture:
        applyPicture(node, std::get<PictureRef>(value));
        break;
    }
}

} // namespace

Timeline* Timeline::create(std::shared_ptr<const NodeFileDescription> file) {
    return makeAutoreleased<Timeline>(std::move(file));
}

// A null file makes init fail, so the other methods use file_ without checking it.
bool Timeline::init(std::shared_ptr<const NodeFileDescription> file) {
    file_ = std::move(file);
    return file_ != nullptr;
}

void Timeline::gotoFrameAndPlay(int startIndex, bool loop) {
    gotoFrameAndPlay(startIndex, file_->duration, startIndex, loop);
}

void Timeline::gotoFrameAndPlay(int startIndex, int endIndex, bool loop) {
    gotoFrameAndPlay(startIndex, endIndex, startIndex, loop);
}

// The other goto overloads and play() end up here. The end is cut to the file's duration, so
// asking for 35 to 200 in a file of 100 frames plays 35 to 100. Clearing finished_ lets isDone()
// forget the end of an earlier play.
void Timeline::gotoFrameAndPlay(int startIndex, int endIndex, int currentFrameIndex, bool loop) {
    playhead_.play(startIndex, std::min(endIndex, file_->duration), currentFrameIndex, loop);
    paused_ = false;
    finished_ = false;
    applyCurrentFrame();
}

void Timeline::gotoFrameAndPause(int frameIndex) {
    // Looping a range of one frame keeps the playhead playing on that frame, so a later resume()
    // does not finish the action. The pause must be set after this call, which clears it.
    gotoFrameAndPlay(frameIndex, frameIndex, frameIndex, true);
    paused_ = true;
}

void Timeline::play(const std::string& animationName, bool loop) {
    const AnimationInfo* info = file_->findAnimation(animationName);
    if (!info) {
        logWarning("Timeline: no animation \"%s\"", animationName.c_str());
        return;
    }
    gotoFrameAndPlay(info->startIndex, info->endIndex, info->startIndex, loop);
}

bool Timeline::IsAnimationInfoExists(const std::string& animationName) const {
    return file_->findAnimation(animationName) != nullptr;
}

AnimationInfo Timeline::getAnimationInfo(const std::string& animationName) const {
    const AnimationInfo* info = file_->findAnimation(animationName);
    return info ? *info : AnimationInfo{};
}

void Timeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    bindings_.clear();
    bind(file_->root, target);
    // With no range chosen yet, nothing is applied and the nodes keep the state they were built
    // with.
    if (playhead_.isPlaying() || paused_)
        applyCurrentFrame();
}

// The root's tracks go to the target itself, whatever its name. Below it, each child is looked up
// under its already matched parent, so a missing node also leaves out the tracks of its
// descendants.
void Timeline::bind(const NodeFileNode& description, Node* node) {
    for (const Track& track : description.tracks)
        bindings_.push_back({&track, node, {}});
    for (const NodeFileNode& child : description.children) {
        if (!child.isAnimated())
            continue;
        // The game may have removed or renamed a node: its tracks then have nothing to move.
        if (Node* match = node->getChildByName(child.name))
            bind(child, match);
    }
}

void Timeline::stop() {
    bindings_.clear();
    Action::stop();
}

void Timeline::applyCurrentFrame() {
    const float frame = playhead_.position();
    for (Binding& binding : bindings_) {
        if (binding.track->property != TrackProperty::Picture) {
            applyValue(binding.node.get(), binding.track->property, evaluateTrack(*binding.track, frame));
            continue;
        }
        // A picture is looked at where it lies and copied only when it changes: most frames of
        // a figure's timeline keep the picture they had.
        const KeyValue& held = heldKey(*binding.track, frame).value;
        if (const auto* picture = std::get_if<PictureRef>(&held)) {
            if (binding.appliedPicture == picture->name)
                continue;
            // Compared with the last name this binding applied, not with what the node shows, so a
            // picture set by other code stays until a key with another name is reached.
            binding.appliedPicture = picture->name;
        }
        applyValue(binding.node.get(), binding.track->property, held);
    }
}

void Timeline::step(float dt) {
    if (!isPlaying() || !target_)
        return;
    // One long step can pass the end several times: a loop over 30 to 60 standing at 55 and moved
    // by 70 frames reaches it three times and lands on 35.
    const int endsReached = playhead_.advance(dt * kNodeFileFramesPerSecond * speed_);
    applyCurrentFrame();
    // Set before the callbacks run, so that a callback which starts a new play clears it again and
    // the action goes on.
    if (!playhead_.isPlaying())
        finished_ = true;
    // The callback may stop this action or remove its target; nothing below may rely on them.
    for (int i = 0; i < endsReached && lastFrameCallback_; ++i) {
        // Called through a copy, because the callback may replace or clear lastFrameCallback_ and
        // would otherwise destroy the function while it runs.
        std::function<void()> callback = lastFrameCallback_;
        callback();
    }
}

} // namespace engine

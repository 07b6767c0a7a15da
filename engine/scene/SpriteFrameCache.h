// Every sprite frame registered from the frame lists of sprite sheets, by full name
// ("PublicRes/Btn_Green_Com.png"). The frame-list format is described in docs/frame-lists.md.
#pragma once

#include "engine/base/Ref.h"
#include "engine/platform/Value.h"
#include "engine/scene/SpriteFrame.h"

#include <map>
#include <set>
#include <string>

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    // Registers the frames of the list on the texture given, or, when it is null, on the
    // texture the list names (loaded through the texture cache). False (logged) when the list
    // or its texture cannot be read; frames of the same name are replaced.
    bool addSpriteFramesWithFile(const std::string& plist, Texture* texture);
    bool addSpriteFramesWithFile(const std::string& plist) { return addSpriteFramesWithFile(plist, nullptr); }
    // The same from an already read frame list; `folder` is where its texture name is relative to.
    bool addSpriteFramesWithDictionary(const ValueMap& list, Texture* texture,
                                       const std::string& folder = {});
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // Null when there is no such frame.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const {
        return loadedLists_.count(plist) > 0;
    }
    size_t frameCount() const { return frames_.size(); }

    void removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }
    void removeSpriteFrames();

private:
    std::map<std::string, RefPtr<SpriteFrame>, std::less<>> frames_;
    std::set<std::string> loadedLists_;
};

} // namespace engine

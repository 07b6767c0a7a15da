// Draws a node file at chosen frames, or a particle file after chosen numbers of frames, side
// by side into one PNG through the software renderer: a contact sheet to look at while
// authoring the resources.
// Usage: nodefile_preview RESOURCES_DIR OUT.png CELL_WxH FILE FRAME...
//   FILE is a ".csb" or ".plist" name inside RESOURCES_DIR; a FRAME of a node file may also be
//   an animation name, which shows that animation's first frame.
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/platform/FileUtils.h"
#include "engine/runtime/Director.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/studio/NodeFile.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The node file at one frame, or null when the file or the frame does not exist.
Node* nodeFileCell(const std::string& file, const std::string& frame) {
    Node* node = NodeFile::load(file);
    Timeline* timeline = NodeFile::loadTimeline(file);
    if (!node || !timeline)
        return nullptr;
    node->runAction(timeline);
    if (timeline->IsAnimationInfoExists(frame))
        timeline->gotoFrameAndPause(timeline->getAnimationInfo(frame).startIndex);
    else
        timeline->gotoFrameAndPause(std::stoi(frame));
    return node;
}

// The particle system, emitting at `position`, after a number of 1/60 s steps.
Node* particleCell(const std::string& file, const std::string& frame, Vec2 position) {
    ParticleSystem* system = ParticleSystem::create(file);
    if (!system)
        return nullptr;
    system->setPosition(position);
    for (int i = std::stoi(frame); i > 0; --i)
        system->update(1.0f / 60.0f);
    return system;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: %s RESOURCES_DIR OUT.png CELL_WxH FILE FRAME...\n", argv[0]);
        return 2;
    }
    int cellW = 0, cellH = 0;
    if (std::sscanf(argv[3], "%dx%d", &cellW, &cellH) != 2 || cellW <= 0 || cellH <= 0)
        return 2;
    FileUtils::getInstance().setSearchPaths({argv[1]});
    const std::string file = argv[4];
    const int cells = argc - 5;

    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(70, 90, 110, 255), float(cellW * cells), float(cellH)), -1);
    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->mainLoop(0);
    for (int i = 0; i < cells; ++i) {
        try {
            const Vec2 centre(cellW * (i + 0.5f), cellH * 0.5f);
            Node* cell = endsWith(file, ".plist") ? particleCell(file, argv[5 + i], centre)
                                                  : nodeFileCell(file, argv[5 + i]);
            if (!cell)
                return 1;
            cell->setPosition(centre);
            scene->addChild(cell);
        } catch (const std::exception&) {
            std::fprintf(stderr, "not a frame: %s\n", argv[5 + i]);
            return 2;
        }
    }
    DrawList list;
    scene->visit(list);
    auto renderer = SdlRenderer::createSoftware(cellW * cells, cellH);
    if (!renderer)
        return 1;
    renderer->setViewport(Size(float(cellW * cells), float(cellH)), Vec2(), 1, 1);
    renderer->render(list, Color4B(0, 0, 0, 255));
    std::optional<Image> picture = renderer->readPixels();
    if (!picture)
        return 1;
    const std::vector<uint8_t> png = picture->encodePng();
    std::ofstream(argv[2], std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
    Director::getInstance()->reset();
    return 0;
}

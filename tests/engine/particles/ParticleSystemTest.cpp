#include "engine/scene/ParticleSystem.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/runtime/Director.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Scene.h"
#include "support/FreshProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

class ParticleSystemTest : public FreshProcessTest {
protected:
    void SetUp() override {
        scene_ = Scene::create();
        Director::getInstance()->runWithScene(scene_.get());
        frame();
    }
    void TearDown() override { Director::getInstance()->reset(); }

    void frame() { Director::getInstance()->mainLoop(1.0f / 60.0f); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }

    // Emission of 300 per second for 0.1 s would make 30 particles, but the limit stops it at 20.
    // Every particle lives exactly 0.5 s, so the last is gone by about 0.6 s.
    static ParticleConfig shortBurst() {
        ParticleConfig c;
        c.duration = 0.1f;
        c.emissionRate = 300;
        c.maxParticles = 20;
        c.life = {0.5f, 0};
        c.speed = {100, 0};
        c.angle = {0, 0};
        return c;
    }

    RefPtr<Scene> scene_;
};

} // namespace

TEST_F(ParticleSystemTest, FinishedSystemRemovesItselfWhenAskedTo) {
    // The test holds its own references, so the system can still be asked for its parent after the
    // scene has let it go.
    RefPtr<ParticleSystem> removing = ParticleSystem::createWithConfig(shortBurst());
    RefPtr<ParticleSystem> staying = ParticleSystem::createWithConfig(shortBurst());
    removing->setAutoRemoveOnFinish(true);
    scene_->addChild(removing.get(), 10);
    scene_->addChild(staying.get(), 10);
    frames(5);
    EXPECT_GT(removing->getParticleCount(), 0u);
    frames(6); // emission ends at 0.1 s
    EXPECT_FALSE(removing->isActive());
    // At frame 11, 0.18 s, emission is over but particles are still alive. Removal has to wait for
    // them, or they would vanish in mid-flight.
    EXPECT_EQ(removing->getParent(), scene_.get());
    frames(30); // the last particle dies 0.6 s after the start
    EXPECT_EQ(removing->getParent(), nullptr);
    EXPECT_EQ(staying->getParent(), scene_.get());
    EXPECT_EQ(staying->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, EndlessSystemStaysUntilStoppedThenGoes) {
    ParticleConfig c = shortBurst();
    c.duration = ParticleConfig::kDurationInfinite;
    RefPtr<ParticleSystem> smoke = ParticleSystem::createWithConfig(c);
    smoke->setAutoRemoveOnFinish(true);
    scene_->addChild(smoke.get());
    frames(300);
    EXPECT_EQ(smoke->getParent(), scene_.get());
    smoke->stopSystem();
    // Stopping leaves the living particles to run out. 40 frames are 0.67 s, longer than their
    // life of 0.5 s.
    frames(40);
    EXPECT_EQ(smoke->getParent(), nullptr);
}

TEST_F(ParticleSystemTest, DrawsOneQuadPerParticleAtItsPositionInTheEmissionSpace) {
    ParticleConfig c = shortBurst();
    c.duration = ParticleConfig::kDurationInfinite;
    // A single particle without speed stays where it was emitted, so the quad's edges follow from
    // the position and size alone: 100 - 5 = 95 to 105, and 45 to 55.
    c.maxParticles = 1;
    c.speed = {0, 0};
    c.startSize = {10, 0};
    c.startColor = c.endColor = {1, 0.5f, 0, 1};
    RefPtr<ParticleSystem> system = ParticleSystem::createWithConfig(c);
    system->setPosition(Vec2(100, 50));
    scene_->addChild(system.get());
    frames(2);
    // Relative: moving the emitter leaves its particle where it was emitted.
    system->setPosition(Vec2(300, 50));
    frame();
    const DrawList& list = Director::getInstance()->getDrawList();
    // Six indices are two triangles, so exactly one quad is in the list and nothing else in the
    // scene draws.
    ASSERT_EQ(list.indices().size(), 6u);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const DrawVertex& v : list.vertices()) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    EXPECT_NEAR(minX, 95, 0.01f);
    EXPECT_NEAR(maxX, 105, 0.01f);
    EXPECT_NEAR(minY, 45, 0.01f);
    EXPECT_NEAR(maxY, 55, 0.01f);
    // Colour channels are rounded when converted to bytes: 0.5 x 255 = 127.5 becomes 128.
    EXPECT_EQ(list.vertices()[0].color, Color4B(255, 128, 0, 255));

    // Grouped: the particle moves with its emitter.
    system->setPositionType(ParticleSystem::PositionType::Grouped);
    // The reset starts the emission again, so the particle checked next is emitted under the new
    // position type. The emitter is at x = 300, which puts the left edge at 295.
    system->resetSystem();
    frame();
    EXPECT_NEAR(Director::getInstance()->getDrawList().vertices()[0].position.x, 295, 0.01f);
}

TEST_F(ParticleSystemTest, SameSeedGivesTheSameParticles) {
    ParticleConfig c = shortBurst();
    // The wide spread of angle and speed makes it very unlikely that two different seeds would
    // give equal offsets.
    c.angle = {90, 180};
    c.speed = {100, 50};
    auto run = [&] {
        // Seeding has to come before the system is created, because a new system takes its own
        // seed from the C random generator.
        std::srand(1234);
        RefPtr<ParticleSystem> system = ParticleSystem::createWithConfig(c);
        scene_->addChild(system.get());
        frames(4);
        Vec2 first = system->emitter().particles().at(0).offset;
        // Removed again, so that the second run starts with the same scene as the first.
        system->removeFromParent();
        return first;
    };
    EXPECT_EQ(run(), run());
}

TEST_F(ParticleSystemTest, FaultyOrMissingFilesGiveNullAndALogLine) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "selvarine_particles_test";
    std::filesystem::create_directories(dir);
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete on disk before they are read below.
    std::ofstream(dir / "typo.plist") << "<plist version=\"1.0\"><dict><key>format</key>"
                                         "<string>selvarine-particles-1</string><key>lifeSpan</key>"
                                         "<real>1</real></dict></plist>";
    std::ofstream(dir / "garbage.plist") << "\x01\x02 not xml";
    LogCapture log;
    EXPECT_EQ(ParticleSystem::create((dir / "typo.plist").string()), nullptr);
    EXPECT_EQ(ParticleSystem::create((dir / "garbage.plist").string()), nullptr);
    EXPECT_EQ(ParticleSystem::create((dir / "absent.plist").string()), nullptr);
    EXPECT_TRUE(log.contains("unknown key \"lifeSpan\""));
    // The unknown key, the unreadable text and the absent file each log exactly one line.
    EXPECT_EQ(log.count("Particle file"), 3u);
    std::filesystem::remove_all(dir);
}

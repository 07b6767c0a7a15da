// The game side of the JVM test: natives of org.selvarine.host.TestDriver that run a headless
// game director on the calling (Java main) thread, with a saved store in a folder of the test
// and a wall manualClock set by the test, and let the Java test make the game's requests and read
// what the host's answers did. Only the JVM test loads this; the Android build does not.
#include "JniGameHost.h"

#include "data/GameControl.h"
#include "data/GameRecords.h"
#include "data/PublicDataBase.h"
#include "data/SaveKeys.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "host/AdAndAnalysis.h"
#include "host/GameControlHost.h"

#include <jni.h>

#include <memory>
#include <string>

#define SELVARINE_TEST_NATIVE(method) Java_org_selvarine_host_TestDriver_##method

namespace {
constexpr engine::Size kFrameSize{1280, 720};
std::unique_ptr<engine::HeadlessDriver> driver;
engine::ManualClock* manualClock = nullptr;

std::string copyJavaString(JNIEnv* env, jstring text) {
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string copy(chars ? chars : "");
    if (chars)
        env->ReleaseStringUTFChars(text, chars);
    return copy;
}
} // namespace

extern "C" {

JNIEXPORT void JNICALL SELVARINE_TEST_NATIVE(start)(JNIEnv* env, jclass, jstring saveDir,
                                                    jstring resourcesDir, jlong wallSeconds) {
    ResetGameRecords();
    manualClock = static_cast<engine::ManualClock*>(
        engine::Clock::setSource(std::make_unique<engine::ManualClock>(static_cast<int64_t>(wallSeconds))));
    engine::FileUtils::getInstance().setSearchPaths({copyJavaString(env, resourcesDir)});
    engine::UserDefault::getInstance().open(copyJavaString(env, saveDir));
    driver = std::make_unique<engine::HeadlessDriver>(kFrameSize);
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    driver->stepFrame();
    // As at every start of the app, the wait before a video starts now.
    GameControl::TimeSetNowTime(SaveKeys::kGameTimeVideoWaitTime);
    JniGameHost::install();
}

JNIEXPORT void JNICALL SELVARINE_TEST_NATIVE(stop)(JNIEnv*, jclass) {
    GameHost::setInstance(nullptr);
    engine::Director::getInstance()->reset();
    driver.reset();
    engine::UserDefault::getInstance().reset();
    engine::Clock::setSource(nullptr);
    manualClock = nullptr;
}

JNIEXPORT void JNICALL SELVARINE_TEST_NATIVE(stepFrames)(JNIEnv*, jclass, jint frames) {
    if (driver)
        driver->runFrames(frames);
}

JNIEXPORT void JNICALL SELVARINE_TEST_NATIVE(passWallSeconds)(JNIEnv*, jclass, jint seconds) {
    if (manualClock)
        manualClock->set(engine::Clock::now().seconds + seconds);
}

JNIEXPORT void JNICALL SELVARINE_TEST_NATIVE(buy)(JNIEnv*, jclass, jint pack, jint way) {
    GameControl::PayGameGoodsId(pack, way);
}

JNIEXPORT void JNICALL SELVARINE_TEST_NATIVE(playVideo)(JNIEnv*, jclass) {
    AdAndAnalysis::PlayAdsVideo(AdAndAnalysis::AdsVideo_DoubleDayMoney);
}

JNIEXPORT void JNICALL SELVARINE_TEST_NATIVE(sendAnalytics)(JNIEnv*, jclass, jint code) {
    AdAndAnalysis::AnalyticsRegisterExitSend(code);
}

JNIEXPORT void JNICALL SELVARINE_TEST_NATIVE(requestReview)(JNIEnv*, jclass) {
    AdAndAnalysis::CommentGoodGame();
}

JNIEXPORT jint JNICALL SELVARINE_TEST_NATIVE(storeInt)(JNIEnv* env, jclass, jstring key, jint defaultValue) {
    return engine::UserDefault::getInstance().getIntegerForKey(copyJavaString(env, key), defaultValue);
}

JNIEXPORT jboolean JNICALL SELVARINE_TEST_NATIVE(storeBool)(JNIEnv* env, jclass, jstring key,
                                                            jboolean defaultValue) {
    return engine::UserDefault::getInstance().getBoolForKey(copyJavaString(env, key), defaultValue);
}

JNIEXPORT jint JNICALL SELVARINE_TEST_NATIVE(videosToday)(JNIEnv*, jclass) {
    return PublicDataBase.AdsVideoDayPlayNum;
}

JNIEXPORT jboolean JNICALL SELVARINE_TEST_NATIVE(shieldShown)(JNIEnv*, jclass) {
    return GameControl::GetNowGetRunningScene(GameControl::kPayShieldTag) != nullptr;
}

} // extern "C"

// The native methods of the host activity. Each hands its answer to the game's thread
// (JniGameHost::deliver); Java strings are copied and released before that, so nothing of the
// caller's is held once the native returns.
#include "HostClass.h"
#include "JniGameHost.h"

#include "host/AdAndAnalysis.h"

#include <jni.h>

#include <string>

namespace {
// The string's UTF-8 characters, copied; the Java characters are released at once.
std::string copyJavaString(JNIEnv* env, jstring text) {
    if (!text)
        return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) {
        env->ExceptionClear(); // out of memory: nothing to read
        return {};
    }
    std::string copy(chars);
    env->ReleaseStringUTFChars(text, chars);
    return copy;
}
} // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JniGameHost::onLoad(vm);
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL JNI_OnUnload(JavaVM*, void*) {
    JniGameHost::onUnload();
}

JNIEXPORT void JNICALL SELVARINE_HOST_NATIVE(productPurchased)(JNIEnv*, jclass) {
    JniGameHost::deliver(AdAndAnalysis::buyItemSuccessHandler);
}

JNIEXPORT void JNICALL SELVARINE_HOST_NATIVE(ChannelProductPurchased)(JNIEnv*, jclass, jint pack) {
    JniGameHost::deliver([pack] { AdAndAnalysis::ChanneItemSuccessHandler(pack); });
}

JNIEXPORT void JNICALL SELVARINE_HOST_NATIVE(productFailHandler)(JNIEnv*, jclass) {
    JniGameHost::deliver(AdAndAnalysis::buyItemFailHandler);
}

JNIEXPORT void JNICALL SELVARINE_HOST_NATIVE(SucceedAdsVideoAwardJava)(JNIEnv*, jclass) {
    JniGameHost::deliver(AdAndAnalysis::SucceedAdsVideoAward);
}

JNIEXPORT void JNICALL SELVARINE_HOST_NATIVE(FailAdsVideoAwardJava)(JNIEnv*, jclass, jint) {
    JniGameHost::deliver(AdAndAnalysis::FailAdsVideoAward);
}

JNIEXPORT void JNICALL SELVARINE_HOST_NATIVE(AddVideoNumJava)(JNIEnv*, jclass) {
    JniGameHost::deliver(AdAndAnalysis::VideoPlayNumStting);
}

JNIEXPORT void JNICALL SELVARINE_HOST_NATIVE(AddInsertNumJava)(JNIEnv*, jclass) {
    JniGameHost::deliver(AdAndAnalysis::InsertPlayNumSetting);
}

JNIEXPORT void JNICALL SELVARINE_HOST_NATIVE(GetScreenTimeId)(JNIEnv*, jclass, jint kind) {
    JniGameHost::deliver([kind] { AdAndAnalysis::SetGameTimeLimitKind(kind); });
}

JNIEXPORT void JNICALL SELVARINE_HOST_NATIVE(DownSaveDataJava)(JNIEnv* env, jclass, jstring text) {
    std::string copy = copyJavaString(env, text);
    JniGameHost::deliver([copy = std::move(copy)] { AdAndAnalysis::DownSaveData(copy.c_str()); });
}

JNIEXPORT jstring JNICALL SELVARINE_HOST_NATIVE(getLocationPath)(JNIEnv* env, jclass) {
    return env->NewStringUTF(JniGameHost::storePath().c_str());
}

JNIEXPORT void JNICALL SELVARINE_HOST_NATIVE(PayWeixinXmlDataJava)(JNIEnv* env, jclass, jstring data) {
    std::string copy = copyJavaString(env, data);
    JniGameHost::deliver([copy = std::move(copy)] { AdAndAnalysis::PayWeixinXmlData(copy); });
}

// Reports the game takes no action on.
JNIEXPORT void JNICALL SELVARINE_HOST_NATIVE(GetLoginChannelId)(JNIEnv*, jclass, jint) {}
JNIEXPORT void JNICALL SELVARINE_HOST_NATIVE(HippoVideoSucc)(JNIEnv*, jclass) {}
JNIEXPORT void JNICALL SELVARINE_HOST_NATIVE(SetHippoIntertShow)(JNIEnv*, jclass, jboolean) {}
JNIEXPORT void JNICALL SELVARINE_HOST_NATIVE(SetHippoLevelCdTime)(JNIEnv*, jclass, jint) {}

} // extern "C"

/*
 * Carries calls between the game and a Java class over JNI. onLoad caches the VM and class, and
 * install then records the game's thread and store path before the host becomes current. Outgoing
 * requests pass through callStatic, while incoming answers pass through deliver, which compares
 * thread ids to run or queue them.
 */
#include "JniGameHost.h"

#include "HostClass.h"

#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"
#include "engine/runtime/Director.h"

#include <memory>
#include <mutex>
#include <thread>

namespace {
JavaVM* javaVm = nullptr;
jclass hostClass = nullptr; // a global reference

// Guards the three variables below. It is not recursive, so no function may call onGameThread or
// refreshStorePath while holding it.
std::mutex stateMutex;
std::thread::id gameThread;
bool gameThreadKnown = false;
std::string knownStorePath;

// The calling thread's JNI environment, attaching a thread of ours when it has none.
JNIEnv* currentEnv() {
    if (!javaVm)
        return nullptr;
    void* env = nullptr;
    // A thread already attached to the VM gets its existing environment; attaching is only the
    // fallback.
    if (javaVm->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK)
        return static_cast<JNIEnv*>(env);
    JNIEnv* attached = nullptr;
    return javaVm->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr) == JNI_OK ? attached
                                                                                               : nullptr;
}

bool onGameThread() {
    std::lock_guard<std::mutex> lock(stateMutex);
    return gameThreadKnown && std::this_thread::get_id() == gameThread;
}

void refreshStorePath() {
    // The path is read before locking, so the lock covers only the move into the shared string.
    std::string path = engine::UserDefault::getInstance().path();
    std::lock_guard<std::mutex> lock(stateMutex);
    knownStorePath = std::move(path);
}
} // namespace

void JniGameHost::onLoad(JavaVM* vm) {
    javaVm = vm;
    JNIEnv* env = currentEnv();
    if (!env)
        return;
    jclass found = env->FindClass(SELVARINE_HOST_CLASS_PATH);
    if (!found) {
        // A failed lookup leaves a Java exception pending, which must be cleared before further
        // JNI work.
        env->ExceptionClear();
        engine::logWarning("host class %s not found; host calls are skipped", SELVARINE_HOST_CLASS_PATH);
        return;
    }
    // FindClass returns a local reference that ends with the native call, so a global one is
    // needed to keep the class for later requests.
    hostClass = static_cast<jclass>(env->NewGlobalRef(found));
    env->DeleteLocalRef(found);
}

void JniGameHost::onUnload() {
    if (JNIEnv* env = currentEnv(); env && hostClass)
        env->DeleteGlobalRef(hostClass);
    hostClass = nullptr;
    javaVm = nullptr;
}

void JniGameHost::install() {
    {
        // The inner block releases the mutex before refreshStorePath locks it again; without it
        // the thread would deadlock.
        std::lock_guard<std::mutex> lock(stateMutex);
        gameThread = std::this_thread::get_id();
        gameThreadKnown = true;
    }
    refreshStorePath();
    GameHost::setInstance(std::make_unique<JniGameHost>());
}

bool JniGameHost::callStatic(const char* method, const char* signature, const jvalue* arguments) {
    JNIEnv* env = currentEnv();
    if (!env || !hostClass)
        return false;
    jmethodID id = env->GetStaticMethodID(hostClass, method, signature);
    if (!id) {
        env->ExceptionClear(); // NoSuchMethodError: this host does not offer it
        return false;
    }
    env->CallStaticVoidMethodA(hostClass, id, arguments);
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        engine::logWarning("host method %s threw; the game goes on", method);
    }
    // True also after an exception: it means the method was found and called, not that it
    // succeeded.
    return true;
}

void JniGameHost::purchase(PayWay way, const std::string& productId) {
    JNIEnv* env = currentEnv();
    // The way indexes kPayMethods below, so values outside the enum's range are turned away first.
    if (!env || way < AliPay || way > GooglePay)
        return;
    jstring product = env->NewStringUTF(productId.c_str());
    if (!product) {
        env->ExceptionClear();
        return;
    }
    jvalue argument;
    // The jvalue member set must match the signature: l for the String here, i for the int in
    // sendAnalytics.
    argument.l = product;
    callStatic(kPayMethods[way], kPaySignature, &argument);
    env->DeleteLocalRef(product);
}

void JniGameHost::playVideo() {
    callStatic(kVideoMethod, kNoArgumentSignature, nullptr);
}

void JniGameHost::sendAnalytics(int code) {
    jvalue argument;
    argument.i = code;
    callStatic(kAnalyticsMethod, kAnalyticsSignature, &argument);
}

void JniGameHost::requestReview() {
    callStatic(kReviewMethod, kNoArgumentSignature, nullptr);
}

void JniGameHost::deliver(std::function<void()> answer) {
    if (onGameThread()) {
        answer();
        return;
    }
    engine::Director::getInstance()->postToMainThread(std::move(answer));
}

std::string JniGameHost::storePath() {
    // Only the game's thread rereads the store's path; other threads get the last copy, which is
    // empty before install.
    if (onGameThread())
        refreshStorePath();
    std::lock_guard<std::mutex> lock(stateMutex);
    return knownStorePath;
}

// JniGameHost: the game's host on Android. Requests become calls of the host activity's static
// methods, each looked up by name and JNI signature when it is made; a method the activity
// lacks is skipped without a message (the game's wait shield leaves on its own timer), and an
// exception thrown by the activity is cleared and logged. String arguments are new Java
// strings, released right after the call.
//
// The host's answers arrive through the exported natives (HostNatives.cpp). The thread that
// installs the host is the game's thread: an answer on it runs at once, an answer on any other
// thread is handed to the game's thread and runs in its next frame, never beside the game.
#pragma once

#include "host/GameHost.h"

#include <jni.h>

#include <functional>
#include <string>

class JniGameHost : public GameHost {
public:
    // The host methods, by payment way (GameHost::PayWay), with their JNI signatures.
    static constexpr const char* kPayMethods[] = {"PlayAliPayMeg", "PlayWeixinPayMeg", "PlayChannelPayMeg",
                                                  "PlayGooglePayMeg"};
    static constexpr const char* kPaySignature = "(Ljava/lang/String;)V";
    static constexpr const char* kVideoMethod = "PlayZidoVideoMsg";
    static constexpr const char* kAnalyticsMethod = "AnalyticsRegisterExitMsg";
    static constexpr const char* kAnalyticsSignature = "(I)V";
    static constexpr const char* kReviewMethod = "CommentGoodGameMsg";
    static constexpr const char* kNoArgumentSignature = "()V";

    // Called once when the library is loaded: keeps the VM and the host class (found through
    // the loading class loader, which a thread of our own could not reach).
    static void onLoad(JavaVM* vm);
    static void onUnload();

    // Installs a JniGameHost as the game's host, with the calling thread as the game's thread.
    static void install();

    void purchase(PayWay way, const std::string& productId) override;
    void playVideo() override;
    void sendAnalytics(int code) override;
    void requestReview() override;

    // Runs an answer of the host on the game's thread: now when already there, else queued.
    static void deliver(std::function<void()> answer);
    // The store path for getLocationPath, safe to read from any thread.
    static std::string storePath();

private:
    // False when the host has no such method (nothing was called).
    static bool callStatic(const char* method, const char* signature, const jvalue* arguments);
};

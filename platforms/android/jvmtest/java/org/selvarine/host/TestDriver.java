package org.selvarine.host;

/** The game side of the JVM test: a headless game run on the calling thread (JvmTestDriver.cpp). */
final class TestDriver {
    private TestDriver() {}

    static native void start(String saveDir, String resourcesDir, long wallSeconds);
    static native void stop();
    static native void stepFrames(int frames);
    static native void passWallSeconds(int seconds);
    static native void buy(int pack, int way);
    static native void playVideo();
    static native void sendAnalytics(int code);
    static native void requestReview();
    static native int storeInt(String key, int defaultValue);
    static native boolean storeBool(String key, boolean defaultValue);
    static native int videosToday();
    static native boolean shieldShown();
}

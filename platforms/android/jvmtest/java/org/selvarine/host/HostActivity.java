package org.selvarine.host;

import java.util.ArrayList;
import java.util.List;

/**
 * The JVM test's stand-in for the host activity: the same class name and native methods as the
 * real one, and static methods that record each call the game makes (with the calling thread).
 * It offers only the store's Google Play way, so the game's calls of the other payment ways
 * must find no method and be skipped; its review method throws, which the game must survive.
 */
public final class HostActivity {
    private static final List<String> calls = new ArrayList<>();

    private HostActivity() {}

    public static native void productPurchased();
    public static native void ChannelProductPurchased(int pack);
    public static native void productFailHandler();
    public static native void SucceedAdsVideoAwardJava();
    public static native void FailAdsVideoAwardJava(int code);
    public static native void AddVideoNumJava();
    public static native void AddInsertNumJava();
    public static native void GetScreenTimeId(int kind);
    public static native void DownSaveDataJava(String text);
    public static native String getLocationPath();
    public static native void PayWeixinXmlDataJava(String data);
    public static native void GetLoginChannelId(int channel);
    public static native void HippoVideoSucc();
    public static native void SetHippoIntertShow(boolean show);
    public static native void SetHippoLevelCdTime(int seconds);

    public static void PlayGooglePayMeg(String product) {
        record("PlayGooglePayMeg " + product);
    }

    public static void PlayZidoVideoMsg() {
        record("PlayZidoVideoMsg");
    }

    public static void AnalyticsRegisterExitMsg(int code) {
        record("AnalyticsRegisterExitMsg " + code);
    }

    public static void CommentGoodGameMsg() {
        record("CommentGoodGameMsg");
        throw new IllegalStateException("the review service is not there");
    }

    private static synchronized void record(String call) {
        calls.add(call + " on " + Thread.currentThread().getName());
    }

    /** The calls recorded since the last take, oldest first. */
    static synchronized List<String> takeCalls() {
        List<String> taken = new ArrayList<>(calls);
        calls.clear();
        return taken;
    }
}

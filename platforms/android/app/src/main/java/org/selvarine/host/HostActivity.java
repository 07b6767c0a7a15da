package org.selvarine.host;

import android.content.res.AssetManager;
import android.os.Bundle;
import android.os.Handler;
import android.os.Looper;
import android.util.Log;

import org.libsdl.app.SDLActivity;

import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;

/**
 * The host activity: it owns what the native game cannot do itself (store purchases, rewarded
 * videos, analytics, the store-review prompt, the cloud copy of the save) and talks to the game
 * through JNI. The game calls the static methods below by name and signature; the host answers
 * through the native methods, which hand each answer to the game's thread.
 *
 * The game itself runs on SDL's thread (this activity extends SDL's), which loads the native
 * library "selvarine". Its resources are copied out of the package into the app's files at the
 * first start of each version, because the engine reads plain files.
 *
 * The store, advert and analytics services are plugged in through {@link Services}; until an
 * app sets them, purchases and videos are reported as failed at once, so the game never waits
 * for an answer that cannot come.
 */
public class HostActivity extends SDLActivity {
    private static final String RESOURCES = "Resources";
    private static final String COPIED_MARKER = ".copied-version-";
    private static final String TAG = "Selvarine";

    /** The services an app plugs in (store, adverts, analytics, review). */
    public interface Services {
        void buy(String way, String productId);
        void playRewardedVideo();
        void reportAnalytics(int code);
        void askForReview();
    }

    private static volatile Services services;
    private static final Handler mainHandler = new Handler(Looper.getMainLooper());

    public static void setServices(Services plugged) {
        services = plugged;
    }

    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_mixer", "selvarine"};
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        try {
            copyResourcesOnce();
        } catch (Exception e) {
            Log.e(TAG, "cannot copy the game's resources", e);
        }
        super.onCreate(savedInstanceState);
    }

    private void copyResourcesOnce() throws Exception {
        long version = getPackageManager().getPackageInfo(getPackageName(), 0).lastUpdateTime;
        File target = new File(getFilesDir(), RESOURCES);
        File marker = new File(getFilesDir(), COPIED_MARKER + version);
        if (marker.exists())
            return;
        copyAssetTree(getAssets(), RESOURCES, target);
        if (!marker.createNewFile())
            Log.w(TAG, "cannot mark the resources as copied");
    }

    private static void copyAssetTree(AssetManager assets, String path, File target) throws IOException {
        String[] children = assets.list(path);
        if (children == null || children.length == 0) {
            try (InputStream in = assets.open(path); OutputStream out = new FileOutputStream(target)) {
                byte[] buffer = new byte[64 * 1024];
                for (int read; (read = in.read(buffer)) > 0;)
                    out.write(buffer, 0, read);
            }
            return;
        }
        if (!target.isDirectory() && !target.mkdirs())
            throw new IOException("cannot make " + target);
        for (String child : children)
            copyAssetTree(assets, path + "/" + child, new File(target, child));
    }

    // Answers of the host, delivered to the game (native code hands them to the game's thread).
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

    // Requests of the game, called on the game's thread; the work moves to the UI thread.
    public static void PlayGooglePayMeg(String productId) {
        buy("google", productId);
    }

    public static void PlayAliPayMeg(String productId) {
        buy("alipay", productId);
    }

    public static void PlayWeixinPayMeg(String productId) {
        buy("weixin", productId);
    }

    public static void PlayChannelPayMeg(String productId) {
        buy("channel", productId);
    }

    public static void PlayZidoVideoMsg() {
        mainHandler.post(() -> {
            Services plugged = services;
            if (plugged == null) {
                FailAdsVideoAwardJava(0);
                return;
            }
            plugged.playRewardedVideo();
        });
    }

    public static void AnalyticsRegisterExitMsg(int code) {
        mainHandler.post(() -> {
            Services plugged = services;
            if (plugged != null)
                plugged.reportAnalytics(code);
        });
    }

    public static void CommentGoodGameMsg() {
        mainHandler.post(() -> {
            Services plugged = services;
            if (plugged != null)
                plugged.askForReview();
        });
    }

    private static void buy(String way, String productId) {
        mainHandler.post(() -> {
            Services plugged = services;
            if (plugged == null) {
                Log.i(TAG, "no store service; purchase of " + productId + " refused");
                productFailHandler();
                return;
            }
            plugged.buy(way, productId);
        });
    }
}

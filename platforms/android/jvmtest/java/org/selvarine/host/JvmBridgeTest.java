package org.selvarine.host;

import java.io.File;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Comparator;
import java.util.List;
import java.util.stream.Stream;

/**
 * Loads the real JNI glue into a real JVM and plays the host's part: answers purchases (paid
 * once), refuses and grants videos, imports a save, asks the store path, and calls the
 * natives both from the game's thread and from a second Java thread, whose calls must wait for
 * the game's next frame. Arguments: the glue library and the resources folder; the save lives
 * in a temporary folder that is removed at the end.
 * Exit status 0 when every check held; each failure is printed.
 */
public final class JvmBridgeTest {
    private static final long START_TIME = 1772366400L; // 2026-03-01 12:00 UTC
    private static final String MONEY = "Game_Money_Value";
    private static int failures = 0;
    private static String saveDir;
    private static String resourcesDir;

    private JvmBridgeTest() {}

    public static void main(String[] args) throws Exception {
        System.load(new File(args[0]).getAbsolutePath());
        Thread.currentThread().setName("game");
        Path save = Files.createTempDirectory("selvarine-jvm-save");
        saveDir = save.toString();
        resourcesDir = args[1];
        TestDriver.start(saveDir, resourcesDir, START_TIME);
        try {
            purchasesArePaidOnce();
            videosAreRefusedAndGranted();
            theSaveIsImportedAndItsPathKnown();
            reportsAndRequestsOfNoConsequence();
            slowAnswersPayEachRequestOnce();
        } finally {
            TestDriver.stop();
            try (Stream<Path> files = Files.walk(save)) {
                files.sorted(Comparator.reverseOrder()).map(Path::toFile).forEach(File::delete);
            }
        }
        System.out.println(failures == 0 ? "JVM bridge test passed" : failures + " check(s) failed");
        System.exit(failures == 0 ? 0 : 1);
    }

    private static void purchasesArePaidOnce() throws Exception {
        TestDriver.buy(1, 3);
        check("the store is asked for pack 1 on the game thread",
              List.of("PlayGooglePayMeg com.fennomarsh.brimwhistle.shop.41400_money on game"),
              HostActivity.takeCalls());
        check("the wait shield is shown", true, TestDriver.shieldShown());
        onSecondThread(() -> {
            HostActivity.productPurchased();
            HostActivity.productPurchased();
        });
        check("a second thread's success waits for the game's frame", 0, TestDriver.storeInt(MONEY, 0));
        TestDriver.stepFrames(1);
        check("two successes pay pack 1 once", 41400, TestDriver.storeInt(MONEY, 0));
        TestDriver.stepFrames(40);
        check("the shield goes 0.5 s after the success", false, TestDriver.shieldShown());

        TestDriver.buy(0, 3);
        HostActivity.productFailHandler();
        check("a failure owes the payout still", true, TestDriver.storeBool("Payment_Bool_Buy_Award_Grant", false));
        HostActivity.ChannelProductPurchased(0);
        check("a late success on the game thread pays at once", 47400, TestDriver.storeInt(MONEY, 0));
        HostActivity.ChannelProductPurchased(3);
        check("a success for pack 3 pays nothing", 47400, TestDriver.storeInt(MONEY, 0));
        HostActivity.takeCalls();

        TestDriver.buy(2, 0);
        check("a payment way the host lacks is skipped", List.of(), HostActivity.takeCalls());
    }

    private static void videosAreRefusedAndGranted() throws Exception {
        TestDriver.stepFrames(120); // let earlier shields go
        TestDriver.playVideo();
        check("a video right after the start waits", List.of(), HostActivity.takeCalls());
        TestDriver.passWallSeconds(10);
        TestDriver.playVideo();
        check("after 10 s the video is asked for", List.of("PlayZidoVideoMsg on game"), HostActivity.takeCalls());
        onSecondThread(() -> {
            HostActivity.AddVideoNumJava();
            HostActivity.SucceedAdsVideoAwardJava();
        });
        TestDriver.stepFrames(1);
        check("the video is counted", 1, TestDriver.videosToday());
        check("its end starts the wait", (int) (START_TIME + 10), TestDriver.storeInt("Game_Time_Video_Wait_Time", 0));
        TestDriver.passWallSeconds(4);
        TestDriver.playVideo();
        check("4 s later the next is refused", List.of(), HostActivity.takeCalls());
        TestDriver.passWallSeconds(6);
        TestDriver.playVideo();
        check("10 s later it is asked for", List.of("PlayZidoVideoMsg on game"), HostActivity.takeCalls());
        TestDriver.passWallSeconds(30);
        HostActivity.FailAdsVideoAwardJava(0);
        check("a failed video also starts the wait", (int) (START_TIME + 50),
              TestDriver.storeInt("Game_Time_Video_Wait_Time", 0));
        onSecondThread(HostActivity::AddInsertNumJava);
        TestDriver.stepFrames(1);
        check("interstitials are counted", 1, TestDriver.storeInt("Ads_Insert_Day_Play_Num", 0));
    }

    private static void theSaveIsImportedAndItsPathKnown() throws Exception {
        String expectedPath = new File(saveDir, "UserDefault.xml").getPath();
        check("the store path on the game thread", expectedPath, HostActivity.getLocationPath());
        String[] fromSecond = new String[1];
        onSecondThread(() -> fromSecond[0] = HostActivity.getLocationPath());
        check("the store path on a second thread", expectedPath, fromSecond[0]);
        onSecondThread(() -> HostActivity.DownSaveDataJava(
            "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n"
            + "    <int name=\"Game_Money_Value\" value=\"1200\" />\n"
            + "    <boolean name=\"Bool_Game_Play_Cg\" value=\"false\" />\n"
            + "    <string name=\"Player\">Ana</string>\n</map>\n"));
        TestDriver.stepFrames(1);
        check("the imported money", 1200, TestDriver.storeInt(MONEY, 0));
        check("the imported switch", false, TestDriver.storeBool("Bool_Game_Play_Cg", true));
        HostActivity.DownSaveDataJava("<int name=\"Game_Money_Value\" value=\"99999999999");
        check("a text cut inside an element stops cleanly", 1200, TestDriver.storeInt(MONEY, 0));
        onSecondThread(() -> HostActivity.DownSaveDataJava(
            "<map><boolean name=\"Game_Money_Value\" value=\"true\" />"
            + "<boolean name=\"Payment_Bool_Buy_Award_Grant\" value=\"true\" />"
            + "<int name=\"Game_Pay_Shop_Commodity_Id\" value=\"2\" /></map>"));
        TestDriver.stepFrames(1);
        check("money of another type is left out", 1200, TestDriver.storeInt(MONEY, 0));
        HostActivity.DownSaveDataJava("<map><int name=\"Game_Money_Value\" value=\"5\" /><string name=\"Pad\">"
            + "x".repeat(70000) + "</string></map>");
        check("a text beyond any save is refused whole", 1200, TestDriver.storeInt(MONEY, 0));
    }

    private static void reportsAndRequestsOfNoConsequence() throws Exception {
        TestDriver.sendAnalytics(3);
        TestDriver.requestReview();
        check("analytics and review reach the host", List.of("AnalyticsRegisterExitMsg 3 on game",
              "CommentGoodGameMsg on game"), HostActivity.takeCalls());
        onSecondThread(() -> HostActivity.GetScreenTimeId(4));
        TestDriver.stepFrames(1);
        check("the screen time kind is kept", 4, TestDriver.storeInt("ScreenTime_Int_Set_People_Kind", 0));
        HostActivity.PayWeixinXmlDataJava("<xml>any</xml>");
        HostActivity.GetLoginChannelId(2);
        HostActivity.HippoVideoSucc();
        HostActivity.SetHippoIntertShow(true);
        HostActivity.SetHippoLevelCdTime(30);
        check("the reports of no consequence change no money", 1200, TestDriver.storeInt(MONEY, 0));
    }

    /** A store slower than the wait shield: the player buys again, and every request answered is paid. */
    private static void slowAnswersPayEachRequestOnce() throws Exception {
        // The request of a way the host lacks is owed as any other; its answer settles it first.
        HostActivity.ChannelProductPurchased(2);
        check("nothing else is owed", false, TestDriver.storeBool("Payment_Bool_Buy_Award_Grant", true));
        TestDriver.stepFrames(120);
        int before = TestDriver.storeInt(MONEY, 0);
        TestDriver.buy(0, 3);
        TestDriver.stepFrames(31 * 60);
        check("no answer in 30 s: the shield goes", false, TestDriver.shieldShown());
        TestDriver.buy(2, 3);
        check("the second request reaches the store",
              List.of("PlayGooglePayMeg com.fennomarsh.brimwhistle.shop.6000_money on game",
                      "PlayGooglePayMeg com.fennomarsh.brimwhistle.shop.93600_money on game"),
              HostActivity.takeCalls());
        onSecondThread(() -> {
            HostActivity.ChannelProductPurchased(2);
            HostActivity.ChannelProductPurchased(2);
        });
        TestDriver.stepFrames(1);
        check("the later request answered first, twice, pays its pack once", before + 93600,
              TestDriver.storeInt(MONEY, 0));
        check("the earlier request is still owed", true, TestDriver.storeBool("Payment_Bool_Buy_Award_Grant", false));

        TestDriver.stop();
        TestDriver.start(saveDir, resourcesDir, START_TIME + 3600);
        onSecondThread(HostActivity::productPurchased);
        TestDriver.stepFrames(1);
        check("after a restart the earlier request is paid", before + 93600 + 6000, TestDriver.storeInt(MONEY, 0));
        onSecondThread(() -> {
            HostActivity.productPurchased();
            HostActivity.ChannelProductPurchased(0);
            HostActivity.ChannelProductPurchased(2);
        });
        TestDriver.stepFrames(1);
        check("late duplicates pay nothing", before + 93600 + 6000, TestDriver.storeInt(MONEY, 0));
        check("nothing is owed", false, TestDriver.storeBool("Payment_Bool_Buy_Award_Grant", true));
        HostActivity.DownSaveDataJava("<map><boolean name=\"Payment_Bool_Buy_Award_Grant\" value=\"true\" />"
            + "<int name=\"Game_Pay_Shop_Commodity_Id\" value=\"2\" /></map>");
        HostActivity.productPurchased();
        HostActivity.ChannelProductPurchased(2);
        check("an imported payout is not owed here", before + 93600 + 6000, TestDriver.storeInt(MONEY, 0));
    }

    private interface Body {
        void run() throws Exception;
    }

    private static void onSecondThread(Body body) throws Exception {
        Exception[] thrown = new Exception[1];
        Thread second = new Thread(() -> {
            try {
                body.run();
            } catch (Exception e) {
                thrown[0] = e;
            }
        }, "second");
        second.start();
        second.join();
        if (thrown[0] != null)
            throw thrown[0];
    }

    private static void check(String what, Object expected, Object actual) {
        if (expected.equals(actual)) {
            System.out.println("ok   " + what);
        } else {
            failures++;
            System.out.println("FAIL " + what + ": expected " + expected + ", got " + actual);
        }
    }
}

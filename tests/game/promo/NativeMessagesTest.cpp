/*
 * Sends the messages that the Java side would send to the TavmoSdk object and checks what the
 * gateway makes of them: a PaySuccess event, a flag, a log line or a toast. Further tests cover
 * the product lookups and the rate link, which asks Android for the package name through bridge
 * handles that must be released again. The last test needs no engine and puts AtomicEvent under
 * load from several threads.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "game/promo/GameConfig.hpp"
#include "game/promo/TavmoSdk.hpp"
#include "kit/android/AndroidBridge.hpp"
#include "tests/game/promo/PromoFixture.hpp"

namespace furrow::promo_test {
namespace {

class NativeMessagesTest : public PromoTest {
protected:
    void SetUp() override {
        Open("PromoGateway");
        engine->RunFrame();
        // The handler captures this, while PaySuccess is static and outlives the fixture. The id
        // is kept so that TearDown can take the handler off before the object goes away.
        payId = TavmoSdk::PaySuccess.Subscribe([this](const std::string& id) { paid.push_back(id); });
    }
    void TearDown() override { TavmoSdk::PaySuccess.Unsubscribe(payId); }
    // Runs one frame after sending, so that the effects of the message are there when the caller
    // checks them.
    void Send(const char* method, const char* text) {
        AndroidBridge::SendNativeMessage("TavmoSdk", method, text);
        engine->RunFrame();
    }
    std::vector<std::string> paid;
    int payId = 0;
};

// OnPaySuccess passes its whole text on as the goods id. PaySuccessOmbrel passes the part before
// the first semicolon: "a;b;c" gives "a", and ";" still raises the event with an empty id. Without
// a semicolon nothing is raised, and no error is logged either.
TEST_F(NativeMessagesTest, PaymentMessagesRaisePaySuccessWithTheGoodsId) {
    struct Row {
        const char* method;
        const char* text;
        std::vector<std::string> raised;
    };
    for (const Row& r :
         {Row{"OnPaySuccess", "coins_big", {"coins_big"}}, Row{"PaySuccessOmbrel", "a;b;c", {"a"}},
          Row{"PaySuccessOmbrel", "a", {}}, Row{"PaySuccessOmbrel", ";", {""}},
          Row{"PaySuccessOmbrel", "goods;", {"goods"}}, Row{"PaySuccessOmbrel", "", {}}}) {
        paid.clear();
        Send(r.method, r.text);
        EXPECT_EQ(paid, r.raised) << r.method << " " << r.text;
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(NativeMessagesTest, StatusMessages) {
    EXPECT_FALSE(TavmoSdk::IsInitSuc);
    Send("InitPaySucess", "");
    EXPECT_TRUE(TavmoSdk::IsInitSuc);
    Send("VideoSuc", "");
    Send("TestVideoSuc", "ignored");
    EXPECT_EQ(LogCount(LogLevel::Info, "Video Suc!!!"), 1u);
    EXPECT_EQ(LogCount(LogLevel::Info, "watch video suc!!"), 1u);
}

// Each message adds 100 to a running total, whatever its text, so three of them show 100, 200 and
// 300.
TEST_F(NativeMessagesTest, TestPaySucCountsCoinsInAToast) {
    Send("TestPaySuc", "");
    Send("TestPaySuc", "whatever");
    Send("TestPaySuc", "");
    // Toasts are made on the UI thread, so the list is complete only after that thread has caught
    // up.
    AndroidBridge::WaitForUiThread();
    EXPECT_EQ(AndroidBridge::toasts(),
              (std::vector<ToastRecord>{
                  {"get total coin===100", 1}, {"get total coin===200", 1}, {"get total coin===300", 1}}));
}

TEST_F(NativeMessagesTest, ProductLookups) {
    TavmoSdk& sdk = *TavmoSdk::Instance;  // the scene lists coins_small, coins_big, coins_small
    // coins_small is listed at 0 and 2, and the first match wins. The comparison is
    // case-sensitive, and a name not in the list gives -1.
    EXPECT_EQ(sdk.GetItemIdx("coins_small"), 0);
    EXPECT_EQ(sdk.GetItemIdx("coins_big"), 1);
    EXPECT_EQ(sdk.GetItemIdx("Coins_big"), -1);
    EXPECT_EQ(sdk.GetIteamName(1), "coins_big");
    EXPECT_EQ(sdk.GetIteamName(-1), "");
    EXPECT_EQ(sdk.GetIteamName(3), "");
    EXPECT_EQ(sdk.GetProductId(0), "id is null");
    EXPECT_EQ(sdk.GetProductIdentifier("p.id"), "p.id");
    EXPECT_EQ(sdk.GetProductInfo("coins_big", "0.99"), "0.99");
    const auto live = AndroidBridge::liveHandles();
    sdk.PayFor(1);
    // Index 7 lies outside the three listed products and must pass as quietly as index 1.
    sdk.PayFor(7);
    sdk.OnExit();
    sdk.ToastTextTest("t");
    EXPECT_EQ(AndroidBridge::liveHandles(), live);
    EXPECT_EQ(AndroidBridge::failedCalls(), 0);  // no activity: no call is made
}

// --- rate link --------------------------------------------------------------------------------

TEST_F(NativeMessagesTest, RateAppOpensTheRunningAppsStorePage) {
    const auto live = AndroidBridge::liveHandles();
    TavmoSdk::Instance->RateApp();
    ASSERT_EQ(engine->openedUrls().size(), 1u);
    EXPECT_EQ(engine->openedUrls()[0],
              GameConfig::Current().appDetailsPrefix + engine->config().appIdentifier);
    EXPECT_EQ(AndroidBridge::liveHandles(), live);
}

class RateFailureTest : public NativeMessagesTest, public ::testing::WithParamInterface<const char*> {};

// Each parameter makes one step of the package name lookup fail. Wherever the chain breaks,
// RateApp must open nothing and give back the handles it had obtained by then, so the live count
// ends where it began.
TEST_P(RateFailureTest, AFailingBridgeCallOpensNothingAndReleasesEveryHandle) {
    const auto live = AndroidBridge::liveHandles();
    AndroidBridge::SetFailingCall(GetParam());
    TavmoSdk::Instance->RateApp();
    EXPECT_TRUE(engine->openedUrls().empty());
    EXPECT_EQ(AndroidBridge::liveHandles(), live);
}

INSTANTIATE_TEST_SUITE_P(Gateway, RateFailureTest,
                         ::testing::Values("currentActivity", "getApplicationContext", "getPackageName"));

class DesktopRateTest : public PromoTest {
protected:
    // The platform goes through the constructor because the base class builds the engine there,
    // before SetUp could change it.
    DesktopRateTest() : PromoTest(Platform::Desktop) {}
};

TEST_F(DesktopRateTest, RateAppOpensNothingOffAndroid) {
    Open("PromoGateway");
    engine->RunFrame();
    TavmoSdk::Instance->RateApp();
    EXPECT_TRUE(engine->openedUrls().empty());
    EXPECT_EQ(AndroidBridge::failedCalls(), 0);
}

// --- subscriptions from any thread ----------------------------------------------------------------

TEST(PaySuccessThreadTest, SubscribersComeAndGoOnManyThreadsWhileItIsRaised) {
    AtomicEvent<const std::string&> event;
    std::atomic<int> calls{0};
    std::atomic<bool> stop{false};
    std::thread raiser([&] {
        while (!stop.load()) event.Raise("id");
    });
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([&] {
            for (int i = 0; i < 300; ++i) {
                const int id = event.Subscribe([](const std::string&) {});
                event.Unsubscribe(id);
            }
            // Each worker leaves this one handler subscribed after its 300 short-lived ones, so
            // four remain when the workers are done.
            event.Subscribe([&](const std::string& s) { calls += s == "id" ? 1 : 0; });
        });
    }
    // The workers are joined before the raiser is told to stop, so that events are still being
    // raised during their last changes.
    for (auto& w : workers) w.join();
    stop = true;
    raiser.join();
    // The raiser may already have reached some of the remaining handlers, so the count starts
    // afresh. With the other threads joined, one raise must give exactly 4.
    calls = 0;
    event.Raise("id");
    EXPECT_EQ(calls.load(), 4);
}

}  // namespace
}  // namespace furrow::promo_test

/*
 * Tests the bridge across threads: work posted from the main thread to the UI thread, native
 * messages coming back from other threads, and calls made before the bridge starts or while an
 * engine ends. Results from the UI thread are read after WaitForUiThread() or after a frame, whose
 * end waits for that thread. Tests that use a thread of their own join it before reading what it
 * wrote. The bridge has to be used on the main thread first, or calls from elsewhere have no
 * effect.
 */
#include <atomic>
#include <mutex>
#include <thread>

#include "AndroidTestSupport.hpp"

namespace furrow::androidtest {
namespace {

class AndroidThreadTest : public AndroidTestBase {};

TEST_F(AndroidThreadTest, ToastsArePostedInOrderAndTracedOnTheMainThreadByTheNextFrame) {
    struct Seen {
        std::string text;
        std::uint64_t frame;
        bool onMain;
    };
    std::vector<Seen> traced;
    const auto mainId = std::this_thread::get_id();
    // The handler reads the engine's frame when it is called, so it records when the trace heard
    // of the toast and not when the toast was posted.
    engine->trace().Subscribe([&](const TraceEvent& e) {
        if (e.kind == TraceKind::Toast)
            traced.push_back(
                {std::string(e.subject), engine->frame(), std::this_thread::get_id() == mainId});
    });
    engine->RunFrame();
    ShowLongToast("first");
    ShowLongToast("");
    ShowLongToast("third");
    const std::uint64_t postedIn = engine->frame();
    engine->RunFrame();  // the frame's end waits for the UI thread
    // The 1 in each record is the long toast length that ShowLongToast() passes.
    EXPECT_EQ(AndroidBridge::toasts(), (std::vector<ToastRecord>{{"first", 1}, {"", 1}, {"third", 1}}));
    EXPECT_TRUE(traced.empty());  // the trace hears of them on the main thread, a frame later
    engine->RunFrame();
    ASSERT_EQ(traced.size(), 3u);
    EXPECT_EQ(traced[0].text, "first");
    EXPECT_EQ(traced[1].text, "");
    EXPECT_EQ(traced[2].text, "third");
    for (const auto& t : traced) {
        EXPECT_TRUE(t.onMain);
        // Posted after frame 1, the toasts are made by the end of frame 2 and traced in frame 3,
        // hence plus 2.
        EXPECT_EQ(t.frame, postedIn + 2);
    }
}

TEST_F(AndroidThreadTest, RunnablesRunOneAfterAnotherOnOneThreadOtherThanTheMainOne) {
    std::mutex m;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    for (int i = 0; i < 50; ++i) {
        // The index is captured by value, since the loop moves on before the runnable runs. The
        // rest is captured by reference, which holds because the wait below comes before those
        // locals go.
        AndroidBridge::RunOnUiThread([&, i] {
            std::lock_guard<std::mutex> lock(m);
            order.push_back(i);
            threads.push_back(std::this_thread::get_id());
            EXPECT_TRUE(AndroidBridge::OnUiThread());
        });
    }
    // Without the wait, fewer than 50 entries might be there when the size is checked.
    AndroidBridge::WaitForUiThread();
    std::lock_guard<std::mutex> lock(m);
    ASSERT_EQ(order.size(), 50u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
    for (const auto& id : threads) {
        EXPECT_EQ(id, threads.front());
        EXPECT_NE(id, std::this_thread::get_id());
    }
    // Asked on the test's own thread, where the same call that gave true in the runnables must
    // give false.
    EXPECT_FALSE(AndroidBridge::OnUiThread());
}

// Each member of the toast task failing in turn: no toast, and every handle still released.
TEST_F(AndroidThreadTest, AFailingBridgeCallStillReleasesItsHandles) {
    // The first three are reached on the main thread, the next three inside the runnable, so both
    // halves of the task are made to fail.
    const char* members[] = {"com.furrow.engine.GameActivity",
                             "currentActivity",
                             "runOnUiThread",
                             "android.widget.Toast",
                             "makeText",
                             "show",
                             "*"};
    for (const char* member : members) {
        // A new engine clears the toast log, the failure setting and the failure count, so each
        // pass sees only its own member.
        Start(Platform::Android);
        AndroidBridge::SetFailingCall(member);
        ShowLongToast("never");
        // Gives the UI thread time to finish the runnable and let go of its handles before they
        // are counted.
        engine->RunFrames(2);
        EXPECT_TRUE(AndroidBridge::toasts().empty()) << member;
        // The count starts at 0 in each engine, so at least 1 shows that the failing member was
        // really reached.
        EXPECT_GE(AndroidBridge::failedCalls(), 1) << member;
        EXPECT_EQ(AndroidBridge::liveHandles(), baseline) << member;
    }
}

TEST_F(AndroidThreadTest, AToastMadeOffTheUiThreadFails) {
    JavaClass player(AndroidBridge::kPlayerClass);
    JavaObject activity = player.GetStaticObject(AndroidBridge::kActivityField);
    JavaClass toastClass(AndroidBridge::kToastClass);
    // The activity and class handles were taken normally; it is the thread that is wrong. Android
    // needs a Looper on the thread that makes a toast, and the error says so.
    JavaObject toast = toastClass.CallStaticObject("makeText", {activity, "hi", 0});
    EXPECT_TRUE(toast.IsNull());
    EXPECT_NE(AndroidBridge::lastError().find("Looper"), std::string::npos);
}

TEST_F(AndroidThreadTest, ANativeMessageFromAnotherThreadArrivesOnTheMainThreadAtTheNextFrame) {
    SceneObject* go = engine->CreateObject("Gateway");
    auto* rx = go->AddComponent<NativeReceiver>();
    EXPECT_TRUE(AndroidBridge::IsAndroid());  // the bridge starts on the main thread
    engine->RunFrame();
    std::thread android([] {
        AndroidBridge::SendNativeMessage("Gateway", "OnPaySuccess", "coins_500");
        AndroidBridge::SendNativeMessage("Gateway", "InitDone");
    });
    // Both sends are complete after the join, so the empty list below shows that sending only
    // queues.
    android.join();
    EXPECT_TRUE(rx->got.empty());
    engine->RunFrame();
    EXPECT_EQ(rx->got, (std::vector<std::string>{"pay coins_500 @2", "init @2"}));
    EXPECT_TRUE(rx->onMain);
}

// Before the main thread has used the bridge, another thread's calls do nothing (no driver is built
// there); the main thread's first use says so in the log.
TEST_F(AndroidThreadTest, FirstUseFromAnotherThreadDoesNothingAndIsLogged) {
    // Starts as true, so false afterwards can only have come from the other thread's call.
    bool android = true;
    std::string error;
    std::thread other([&] {
        android = AndroidBridge::IsAndroid();
        JavaClass player(AndroidBridge::kPlayerClass);
        // Read on the same thread, directly after the failed class lookup.
        error = AndroidBridge::lastError();
    });
    other.join();
    EXPECT_FALSE(android);
    EXPECT_NE(error.find("the bridge has not started"), std::string::npos) << error;
    EXPECT_EQ(engine->FindByPath("AndroidDriver"), nullptr);
    // The main thread's first use: it builds the driver, so the lookup before it gives null and
    // the one after it an object.
    EXPECT_TRUE(AndroidBridge::IsAndroid());
    EXPECT_NE(engine->FindByPath("AndroidDriver"), nullptr);
    // The 2 are IsAndroid() and the JavaClass lookup; reading lastError() is not counted.
    EXPECT_TRUE(Logged(LogLevel::Warning, "Android bridge: 2 call(s) from another thread"));
}

// A thread that goes on posting while the engine ends: its posts are dropped, nothing reads the engine.
TEST_F(AndroidThreadTest, PostsFromAnotherThreadAcrossATeardownAreDropped) {
    // Starts the bridge on the main thread, so the posts below meet a running bridge and not one
    // that has never started.
    EXPECT_TRUE(AndroidBridge::IsAndroid());
    std::atomic<bool> stop = false;
    std::thread android([&] {
        while (!stop) {
            AndroidBridge::SendNativeMessage("Gateway", "InitDone");
            AndroidBridge::RunOnUiThread([] {});
        }
    });
    engine->RunFrames(3);
    // Ended apart from Start(), so that the thread also posts while there is no engine at all.
    engine.reset();
    Start(Platform::Android);
    // The new engine's bridge needs its own first use on the main thread.
    EXPECT_TRUE(AndroidBridge::IsAndroid());
    engine->RunFrames(2);
    stop = true;
    // The thread refers to the local stop flag, so it must be joined before the test returns.
    android.join();
    engine.reset();
}

}  // namespace
}  // namespace furrow::androidtest

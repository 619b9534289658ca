/*
 * Tests the Java bridge as seen from one thread: handles to classes and objects, error texts,
 * reference counts, and messages sent from the native side to scene objects. A failed call gives a
 * null handle or an empty optional and leaves its reason in lastError(), so calls can be chained
 * without a check after each step. Handle counts are compared with the baseline taken before the
 * fixture's engine started. Native messages are queued, so those tests run a frame before they
 * look at the receiver.
 */
#include "AndroidTestSupport.hpp"

namespace furrow::androidtest {
namespace {

class AndroidBridgeTest : public AndroidTestBase {};

// The rate link's route to the running package name.
std::optional<std::string> PackageName() {
    // No step is checked: a failed one gives a null handle, each call on a null handle fails in
    // turn, and the result is an empty optional.
    JavaClass player(AndroidBridge::kPlayerClass);
    JavaObject activity = player.GetStaticObject(AndroidBridge::kActivityField);
    JavaObject context = activity.CallObject("getApplicationContext");
    std::optional<std::string> name = context.CallString("getPackageName");
    // The name is a string of its own by now, so the handles it came through can go. Releasing
    // them here covers the failing paths too, since there is no early return.
    context.Release();
    activity.Release();
    player.Release();
    return name;
}

TEST_F(AndroidBridgeTest, ThePackageNameComesThroughTheApplicationContext) {
    EXPECT_EQ(PackageName(), std::optional<std::string>("com.furrow.farming"));
    EXPECT_EQ(AndroidBridge::lastError(), "");
    EXPECT_EQ(AndroidBridge::liveHandles(), baseline);
}

TEST_F(AndroidBridgeTest, EachFailingStepOfTheChainEndsItWithNothingAndReleasesEverything) {
    // One entry for each step of PackageName(), in the order it takes them: class, field, then the
    // two methods.
    const char* members[] = {"com.furrow.engine.GameActivity", "currentActivity", "getApplicationContext",
                             "getPackageName"};
    for (const char* member : members) {
        AndroidBridge::SetFailingCall(member);
        EXPECT_EQ(PackageName(), std::nullopt) << member;
        // The steps after the failed one run on null handles, yet the error still names the first
        // failure; they must not overwrite it.
        EXPECT_NE(AndroidBridge::lastError().find(member), std::string::npos) << AndroidBridge::lastError();
        // Checked inside the loop, so a leak is pinned to the step that caused it.
        EXPECT_EQ(AndroidBridge::liveHandles(), baseline) << member;
    }
    AndroidBridge::SetFailingCall("");
    EXPECT_TRUE(PackageName().has_value());
}

TEST_F(AndroidBridgeTest, OffAndroidEveryCallFails) {
    Start(Platform::Desktop);
    EXPECT_FALSE(AndroidBridge::IsAndroid());
    JavaClass player(AndroidBridge::kPlayerClass);
    EXPECT_TRUE(player.IsNull());
    EXPECT_NE(AndroidBridge::lastError().find("no Java VM"), std::string::npos);
    EXPECT_EQ(PackageName(), std::nullopt);
}

TEST_F(AndroidBridgeTest, UnknownNamesAndNullHandlesGiveJavaErrors) {
    // Each function returns true when its call failed as it should; the text beside it must then
    // appear in the last error.
    const std::pair<std::function<bool()>, const char*> table[] = {
        {[] { return JavaClass("com.example.Missing").IsNull(); }, "ClassNotFoundException"},
        {[] { return JavaClass(AndroidBridge::kPlayerClass).GetStaticObject("mActivity").IsNull(); },
         "NoSuchFieldError"},
        {[] {
             // Without this the error of the case before would stay, as a call on a null handle
             // does not replace an earlier one.
             JavaClass fine(AndroidBridge::kToastClass);  // a call that goes through clears the last error
             return !JavaObject().Call("show");
         },
         "NullPointerException"},
        {[] {
             JavaObject a =
                 JavaClass(AndroidBridge::kPlayerClass).GetStaticObject(AndroidBridge::kActivityField);
             // The method exists but takes no argument, so the lookup with one finds nothing.
             return !a.CallString("getPackageName", {1}).has_value();
         },
         "NoSuchMethodError"},
        {[] {
             JavaObject a =
                 JavaClass(AndroidBridge::kPlayerClass).GetStaticObject(AndroidBridge::kActivityField);
             // Here the method is found, but it returns a text where an object is asked for.
             return a.CallObject("getPackageName").IsNull();
         },
         "another return type"},
    };
    for (const auto& [call, error] : table) {
        EXPECT_TRUE(call()) << error;
        // Read straight after its call, before the next case changes the last error.
        EXPECT_NE(AndroidBridge::lastError().find(error), std::string::npos) << AndroidBridge::lastError();
    }
}

TEST_F(AndroidBridgeTest, EveryCopyOfAHandleIsOneMoreReference) {
    JavaClass toastClass(AndroidBridge::kToastClass);
    EXPECT_EQ(AndroidBridge::liveHandles(), baseline + 1);
    JavaClass copy = toastClass;
    // Counted from the baseline: one for the original, two with the copy, and back to one after
    // the copy's release.
    EXPECT_EQ(AndroidBridge::liveHandles(), baseline + 2);
    EXPECT_EQ(copy.GetStaticInt("LENGTH_LONG"), std::optional<int>(1));
    const std::int64_t releasedBefore = AndroidBridge::releasedHandles();
    copy.Release();
    // The second release does nothing, so the released count below rises by 1 and not by 2.
    copy.Release();
    EXPECT_TRUE(copy.IsNull());
    EXPECT_EQ(AndroidBridge::releasedHandles(), releasedBefore + 1);
    EXPECT_EQ(AndroidBridge::liveHandles(), baseline + 1);
}

TEST_F(AndroidBridgeTest, ANativeMessageIsDeliveredAtTheNextFrameNotAtOnce) {
    SceneObject* go = engine->CreateObject("Gateway");
    auto* rx = go->AddComponent<NativeReceiver>();
    // Makes the sends fall in frame 1, so the receiver's stamp of @2 means the very next frame.
    engine->RunFrame();
    AndroidBridge::SendNativeMessage("Gateway", "OnPaySuccess", "remove_ads");
    AndroidBridge::SendNativeMessage("Gateway", "OnPaySuccess");  // no text: the empty one
    // InitDone() takes no parameter; the text sent along is dropped and the method still runs.
    AndroidBridge::SendNativeMessage("Gateway", "InitDone", "ignored");
    EXPECT_TRUE(rx->got.empty());
    engine->RunFrame();
    EXPECT_EQ(rx->got, (std::vector<std::string>{"pay remove_ads @2", "pay  @2", "init @2"}));
}

TEST_F(AndroidBridgeTest, ANativeMessageToAMissingOrHiddenObjectIsAWarning) {
    SceneObject* go = engine->CreateObject("Gateway");
    auto* rx = go->AddComponent<NativeReceiver>();
    go->SetActive(false);
    // The receiver is looked up among active objects only, so a hidden object gets the same
    // warning as one that does not exist.
    AndroidBridge::SendNativeMessage("Gateway", "InitDone");
    AndroidBridge::SendNativeMessage("Nobody", "InitDone");
    engine->RunFrame();
    EXPECT_TRUE(rx->got.empty());
    EXPECT_TRUE(Logged(LogLevel::Warning, "no active object named \"Nobody\""));
    EXPECT_TRUE(Logged(LogLevel::Warning, "no active object named \"Gateway\""));
}

TEST_F(AndroidBridgeTest, EachEngineStartsWithAnEmptyToastLogAndNoFailures) {
    ShowLongToast("old");
    // The toast is made on the UI thread; without the wait the log could still be empty at the
    // check below.
    AndroidBridge::WaitForUiThread();
    AndroidBridge::SetFailingCall("*");
    EXPECT_EQ(AndroidBridge::toasts().size(), 1u);
    Start(Platform::Android);
    EXPECT_TRUE(AndroidBridge::toasts().empty());
    // Succeeds only because the failure set on the old engine no longer applies.
    EXPECT_EQ(PackageName(), std::optional<std::string>("com.furrow.farming"));
    EXPECT_EQ(AndroidBridge::failedCalls(), 0);
}

}  // namespace
}  // namespace furrow::androidtest

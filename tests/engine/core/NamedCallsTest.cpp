/*
 * Tests calls scheduled by method name, and coroutine routines, against engine time. The fixture
 * opens a scene, adds a Waiter beside the Probe on object S, and runs one frame so that start-up
 * entries are written before the journal is cleared. Tests then schedule work, advance the engine
 * by frames or seconds, and read the outcome from the Probe's journal or the Waiter's seen list.
 * Named calls and WaitForSeconds follow the time scale; real-time waits and RunFor do not.
 */
#include "EngineFixture.hpp"

namespace furrow::testing {
namespace {

class Waiter : public Component {
public:
    std::vector<std::string> seen;
    // Must be set before Load is started, because the coroutine reads it on its way to its first
    // wait.
    SceneLoad* op = nullptr;
    static void Register(Registry& r) { r.Type<Waiter>("Waiter"); }

    Routine Scaled() {
        seen.push_back("begin");
        co_await WaitForSeconds(1.0f);
        seen.push_back("after 1s");
        co_await NextFrame();
        seen.push_back("next frame");
    }
    Routine Real() {
        co_await WaitForSecondsRealtime(0.5f);
        seen.push_back("after 0.5s real");
    }
    Routine Load() {
        co_await WaitAsync(op);
        seen.push_back("loaded");
    }
};

class NamedCallsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Waiter::Register(Registry::Global());
        Open("Second");
        probe = Comp<Probe>("S");
        waiter = Find("S")->AddComponent<Waiter>();
        engine->RunFrame();
        journal().clear();
    }
    Probe* probe = nullptr;
    Waiter* waiter = nullptr;
};

TEST_F(NamedCallsTest, CallLaterRunsOnScaledTime) {
    probe->CallLater("Ping", 1.0f);
    EXPECT_TRUE(probe->HasPendingCall("Ping"));
    // At 1/60 s per frame this stops after 59 frames, at about 0.983 s. The next frame is the
    // sixtieth, reaches 1 s and fires the call.
    engine->RunFor(0.98);
    EXPECT_TRUE(journal().empty());
    engine->RunFrame();
    EXPECT_EQ(journal(), (std::vector<std::string>{"Ping S"}));
    EXPECT_FALSE(probe->HasPendingCall("Ping"));
}

TEST_F(NamedCallsTest, TinyTimeScaleAllButStopsCallsRoutinesAndPhysicsSteps) {
    engine->SetScale(0.000001f);
    probe->CallLater("Ping", 1.0f);
    waiter->StartRoutine(waiter->Scaled());
    const auto steps = engine->physicsSteps();
    // Ten real seconds add just 0.00001 s of scaled time, so the call, the routine's wait and the
    // next physics step all stay pending.
    engine->RunFrames(600);  // ten real seconds
    EXPECT_TRUE(journal().empty());
    EXPECT_EQ(waiter->seen, (std::vector<std::string>{"begin"}));
    EXPECT_EQ(engine->physicsSteps(), steps);
    // Real-time waits still go on.
    waiter->StartRoutine(waiter->Real());
    // Half a second is 30 frames; one more leaves room for rounding.
    engine->RunFrames(31);
    EXPECT_EQ(waiter->seen.back(), "after 0.5s real");
    engine->SetScale(1);
    engine->RunFor(1.0);
    EXPECT_EQ(journal(), (std::vector<std::string>{"Ping S"}));
}

TEST_F(NamedCallsTest, CallEveryAndCancel) {
    probe->CallEvery("Ping", 0.5f, 0.25f);
    engine->RunFor(1.0);  // 0.5, 0.75, 1.0
    EXPECT_EQ(journal().size(), 3u);
    probe->CancelCalls("Ping");
    engine->RunFor(1.0);
    EXPECT_EQ(journal().size(), 3u);
    probe->CallLater("Ping", 0.1f);
    probe->CallLater("Ping", 0.2f);
    // Without a name, CancelCalls drops both pending calls and HasPendingCall asks about calls to
    // any method.
    probe->CancelCalls();
    EXPECT_FALSE(probe->HasPendingCall());
}

// The scheduler skips frames before its earliest call; a call added later but due sooner, a
// cancelled earliest one or a repeat must still run on time.
TEST_F(NamedCallsTest, CallsAddedAfterOthersRunOnTime) {
    struct Case {
        float first, second;
        bool cancelFirst;
        int frames;  // the second call is due within these
        long pings;
    };
    // Row one: a 0.1 s call added behind a 2 s one fires alone within 7 frames (0.117 s). Row two:
    // the 0.5 s call is cancelled and the 0.05 s one fires within 4 frames (0.067 s). Row three:
    // both calls fire, giving 2 pings.
    for (const Case& k : {Case{2.0f, 0.1f, false, 7, 1}, Case{0.5f, 0.05f, true, 4, 1}, Case{0.1f, 0.1f, false, 7, 2}}) {
        SCOPED_TRACE(k.second);
        probe->CallLater("Ping", k.first);
        engine->RunFrame();
        if (k.cancelFirst) probe->CancelCalls("Ping");
        probe->CallLater("Ping", k.second);
        engine->RunFrames(k.frames);
        EXPECT_EQ(std::count(journal().begin(), journal().end(), "Ping S"), k.pings);
        probe->CancelCalls();
        journal().clear();
    }
    probe->CallEvery("Ping", 0.1f, 0.5f);
    engine->RunFor(1.25);  // 0.1, 0.6, 1.1
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "Ping S"), 3);
}

TEST_F(NamedCallsTest, UnknownMethodIsAnErrorLine) {
    probe->CallLater("NoSuchMethod", 0.1f);
    EXPECT_TRUE(LogHas("named call: Probe.NoSuchMethod is not a registered method"));
}

TEST_F(NamedCallsTest, DestroyedTargetDropsPendingCall) {
    probe->CallLater("Ping", 0.5f);
    // Destroys the component, not object S; it is gone at the end of the frame, long before the
    // call is due at 0.5 s.
    Object::Destroy(probe);
    engine->RunFor(1.0);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "Ping S"), 0);
    EXPECT_FALSE(LogHas("Exception"));
}

TEST_F(NamedCallsTest, RoutineWaitsScaledSecondsThenNextFrame) {
    waiter->StartRoutine(waiter->Scaled());
    EXPECT_EQ(waiter->seen, (std::vector<std::string>{"begin"}));  // runs to its first wait at once
    engine->RunFor(0.98);
    EXPECT_EQ(waiter->seen.size(), 1u);
    engine->RunFrame();
    // The frame that ends the one-second wait runs straight into NextFrame, so the last entry
    // takes one more frame.
    EXPECT_EQ(waiter->seen.size(), 2u);
    engine->RunFrame();
    EXPECT_EQ(waiter->seen.back(), "next frame");
    EXPECT_EQ(engine->routineCount(), 0u);
}

TEST_F(NamedCallsTest, RoutineStopsWhenObjectDeactivatedButNotWhenComponentDisabled) {
    waiter->StartRoutine(waiter->Scaled());
    waiter->SetEnabled(false);
    engine->RunFor(1.0);
    EXPECT_EQ(waiter->seen.size(), 2u);
    waiter->SetEnabled(true);

    waiter->seen.clear();
    waiter->StartRoutine(waiter->Scaled());
    // Deactivation ends the routine and reactivating does not revive it, so the list still holds
    // just "begin" 2 s later.
    Find("S")->SetActive(false);
    Find("S")->SetActive(true);
    engine->RunFor(2.0);
    EXPECT_EQ(waiter->seen, (std::vector<std::string>{"begin"}));
}

TEST_F(NamedCallsTest, RoutineCannotStartOnInactiveObject) {
    Find("S")->SetActive(false);
    // Scaled() is called here, yet seen stays empty: creating the coroutine does not run its body.
    // A refused start returns 0.
    EXPECT_EQ(waiter->StartRoutine(waiter->Scaled()), 0u);
    EXPECT_TRUE(waiter->seen.empty());
    EXPECT_TRUE(LogHas("routine not started"));
}

TEST_F(NamedCallsTest, RoutineAwaitsAsyncLoadProgressToNinetyPercentThenDone) {
    Find("S")->transform();  // keep S; the load replaces the scene, so watch from a persistent object
    Object::KeepAcrossScenes(Find("S"));
    waiter->op = Scenes::LoadAsync(0);
    waiter->StartRoutine(waiter->Load());
    std::vector<float> progress;
    while (!waiter->op->done) {
        engine->RunFrame();
        progress.push_back(waiter->op->progress);
        // Keeps a load that never finishes from hanging the test.
        ASSERT_LT(progress.size(), 100u);
    }
    // The last entry comes from the frame that set done, so the one before it shows where progress
    // rests until the load completes. This needs a load of at least two frames.
    EXPECT_FLOAT_EQ(progress[progress.size() - 2], 0.9f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(Scenes::Active().name, "Lifecycle");
    engine->RunFrame();
    EXPECT_EQ(waiter->seen, (std::vector<std::string>{"loaded"}));
}

}  // namespace
}  // namespace furrow::testing

namespace furrow::testing {
namespace {

TEST_F(EngineTest, RunForEndsOnTheUnscaledClockWhilePaused) {
    Open("Second");
    engine->SetScale(0.000001f);
    const auto frames = engine->frame();
    engine->RunFor(1.0);
    // One unscaled second is 60 frames. Measured in scaled time, the same run would take about 60
    // million.
    EXPECT_EQ(engine->frame() - frames, 60u);
}

}  // namespace
}  // namespace furrow::testing

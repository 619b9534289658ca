/*
 * Moves a figure along small paths and compares the events it raises, in order, with a log of
 * short strings. Make builds the path and the mover and attaches the logging listener, but nothing
 * moves until StartMove is called, so a test can still set waits, the start point or loop options.
 * Speeds are picked to suit a frame of one sixtieth of a second: 60 is one unit per frame, which
 * lets the short paths be traced frame by frame. The last test loads a scene and watches the same
 * events through the application hooks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/Core.hpp"
#include "kit/KitTypes.hpp"
#include "kit/waypoint/WaypointMover.hpp"
#include "kit/waypoint/WaypointMoverHooks.hpp"
#include "kit/waypoint/WaypointPath.hpp"

namespace furrow {
namespace {

// The switch has no default, so compilers that warn about unhandled enum values can point out a
// new event. The question mark after it covers values outside the enum.
const char* Name(MoverEvent e) {
    switch (e) {
        case MoverEvent::MovementStarted:
            return "started";
        case MoverEvent::LeftWaypoint:
            return "left";
        case MoverEvent::Resumed:
            return "resumed";
        case MoverEvent::PathRestarted:
            return "restarted";
        case MoverEvent::WaitingAtWaypoint:
            return "waiting";
        case MoverEvent::Stopped:
            return "stopped";
        case MoverEvent::Paused:
            return "paused";
        case MoverEvent::PathEnded:
            return "ended";
        case MoverEvent::ReachedWaypoint:
            return "reached";
        case MoverEvent::SpeedChanging:
            return "speed";
    }
    return "?";
}

class WaypointMoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterWaypointTypes(Registry::Global());
        EngineConfig cfg;
        cfg.assetsDir = FURROW_SOURCE_DIR "/assets";
        cfg.extraAssetDirs = {FURROW_SOURCE_DIR "/tests/fixtures/kit"};
        engine = std::make_unique<Engine>(cfg);
    }

    // A path of markers at the given points and a mover on it, listened to.
    WaypointMover* Make(std::vector<Vector3> points, PathLoop loop = PathLoop::Once, float speed = 5) {
        // The markers become children of the path object in the order of the points, and the log's
        // waypoint numbers follow that order from 0.
        SceneObject* pathGo = engine->CreateObject("Path");
        for (std::size_t i = 0; i < points.size(); ++i) {
            SceneObject* w = engine->CreateObject("W" + std::to_string(i), pathGo);
            w->transform()->SetPosition(points[i]);
        }
        SceneObject* figure = engine->CreateObject("Figure");
        auto* m = figure->AddComponent<WaypointMover>();
        m->path = pathGo->AddComponent<WaypointPath>();
        m->loopType = loop;
        m->speed = speed;
        // A speed change is logged with the new speed, cut to a whole number. The other events are
        // logged with their waypoint number.
        m->AddListener([this](WaypointMover&, const MoverEventArgs& a) {
            if (a.event == MoverEvent::SpeedChanging)
                log.push_back(std::string("speed ") + std::to_string(static_cast<int>(a.speed)));
            else
                log.push_back(std::string(Name(a.event)) + " " + std::to_string(a.waypoint));
        });
        return m;
    }

    std::unique_ptr<Engine> engine;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(WaypointMoverTest, OncePathWithAWaitRaisesEventsInOrderAndEndsOnTheLastWaypoint) {
    WaypointMover* m = Make({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    // Waits are in seconds and matched to waypoints by position, so only waypoint 1 holds the
    // figure.
    m->waits = {0, 1.0f, 0};
    m->StartMove();
    EXPECT_EQ(log, (Log{"started 0"}));
    engine->RunFor(1.0);
    // One second at speed 5 is halfway along the first leg. The tolerance is a little over one
    // frame's step of about 0.083.
    EXPECT_NEAR(m->transform()->position().x, 5.0f, 0.1f);
    engine->RunFor(1.5);  // arrived at 2 s, waiting until 3 s
    EXPECT_EQ(log, (Log{"started 0", "reached 1", "waiting 1"}));
    EXPECT_TRUE(m->isWaiting());
    // This brings the total to 5.5 s. The figure leaves at 3 s and needs two more seconds for the
    // second leg, so it has ended by then.
    engine->RunFor(3.0);
    EXPECT_EQ(log, (Log{"started 0", "reached 1", "waiting 1", "left 1", "reached 2", "ended 2"}));
    EXPECT_TRUE(m->hasEnded());
    const Vector3 p = m->transform()->position();
    EXPECT_FLOAT_EQ(p.x, 10);
    EXPECT_FLOAT_EQ(p.z, 10);
}

TEST_F(WaypointMoverTest, StartMovePlacesTheFigureOnItsStartPointAndFacesTheNextWaypoint) {
    WaypointMover* m = Make({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}});
    m->startPoint = 1;
    m->StartMove();
    engine->RunFrame();
    EXPECT_EQ(m->currentPoint(), 1);
    EXPECT_EQ(m->targetPoint(), 2);
    EXPECT_NEAR(m->transform()->position().z, 10.0f, 1e-4f);
    // Waypoint 2 lies along positive x from waypoint 1, so facing it means a forward vector with x
    // near 1.
    EXPECT_NEAR(m->transform()->forward().x, 1.0f, 1e-3f);
}

TEST_F(WaypointMoverTest, LoopSetsOffAgainAtThePathEndAndCarriesTheStepOverWaypoints) {
    WaypointMover* m = Make({{0, 0, 0}, {1, 0, 0}}, PathLoop::Loop, 60);  // one unit per frame
    m->StartMove();
    // Frame one reaches waypoint 1 and restarts, frame two walks the closing leg back to 0, and
    // frame three reaches 1 and restarts again. The restart therefore carries the number of the
    // last waypoint.
    engine->RunFrames(3);
    EXPECT_EQ(log, (Log{"started 0", "reached 1", "restarted 1", "reached 0", "reached 1", "restarted 1"}));
    EXPECT_TRUE(m->isMoving());
}

TEST_F(WaypointMoverTest, LoopWithoutClosingJumpsBackToTheFirstWaypoint) {
    WaypointMover* m = Make({{0, 0, 0}, {6, 0, 0}, {12, 0, 0}}, PathLoop::Loop, 360);  // six units a frame
    m->closeLoop = false;
    m->StartMove();
    engine->RunFrames(2);  // 12 units: the last waypoint, then back on the first
    // Without the closing leg there is no walk back, so no arrival at 0 is logged. The restart
    // carries 0 here, because the figure has already been put there.
    EXPECT_EQ(log, (Log{"started 0", "reached 1", "reached 2", "restarted 0"}));
    EXPECT_EQ(m->currentPoint(), 0);
    EXPECT_EQ(m->targetPoint(), 1);
    EXPECT_NEAR(m->transform()->position().x, 0.0f, 1e-4f);
}

TEST_F(WaypointMoverTest, PingPongTurnsAtBothEnds) {
    WaypointMover* m = Make({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, PathLoop::PingPong, 60);
    m->StartMove();
    // Two frames out and two back. Each end raises a restart after its arrival, and the second
    // turn leaves the direction at 1, ready to go out again.
    engine->RunFrames(4);
    EXPECT_EQ(log, (Log{"started 0", "reached 1", "reached 2", "restarted 2", "reached 1", "reached 0",
                        "restarted 0"}));
    EXPECT_EQ(m->direction(), 1);
}

TEST_F(WaypointMoverTest, PauseHoldsTheFigureUntilResumeAndStopEndsTheMove) {
    WaypointMover* m = Make({{0, 0, 0}, {100, 0, 0}});
    m->StartMove();
    engine->RunFor(1.0);
    m->Pause();
    // Waypoint 1 is 100 units away and never reached, so the position is the real check here, and
    // all events carry waypoint 0.
    const float x = m->transform()->position().x;
    engine->RunFor(1.0);
    EXPECT_FLOAT_EQ(m->transform()->position().x, x);
    m->Pause();  // no second event
    m->Resume();
    engine->RunFor(1.0);
    // A second at speed 5 covers about five units. Asking for more than 4 leaves room for a frame
    // lost on resuming.
    EXPECT_GT(m->transform()->position().x, x + 4.0f);
    m->Stop();
    const float stoppedAt = m->transform()->position().x;
    engine->RunFor(1.0);
    m->Resume();  // not paused: nothing
    EXPECT_FLOAT_EQ(m->transform()->position().x, stoppedAt);
    // The second Pause and the Resume after Stop must leave no trace in this list.
    EXPECT_EQ(log, (Log{"started 0", "paused 0", "resumed 0", "stopped 0"}));
}

TEST_F(WaypointMoverTest, ResumingDuringAWaitGoesOnWaiting) {
    WaypointMover* m = Make({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, PathLoop::Once, 60);
    m->waits = {0, 1.0f};
    m->StartMove();
    // One frame at speed 60 covers the single unit to waypoint 1, where the wait begins at once.
    engine->RunFrame();
    m->Pause();
    m->Resume();
    EXPECT_TRUE(m->isWaiting());
    // Resuming inside a wait announces the resume and then the waiting again, so a listener that
    // switched to walking on the resume is told to stand still.
    EXPECT_EQ(log, (Log{"started 0", "reached 1", "waiting 1", "paused 1", "resumed 1", "waiting 1"}));
}

TEST_F(WaypointMoverTest, SpeedZeroHoldsStillAndTheChangeIsAnnouncedBeforeItApplies) {
    WaypointMover* m = Make({{0, 0, 0}, {100, 0, 0}});
    float speedSeen = -1;
    m->AddListener([&](WaypointMover& mv, const MoverEventArgs& a) {
        if (a.event == MoverEvent::SpeedChanging) speedSeen = mv.speed;
    });
    m->StartMove();
    engine->RunFor(1.0);
    m->ChangeSpeed(0);
    // The event carries the new speed while the mover still has the old one, so a listener can see
    // both.
    EXPECT_FLOAT_EQ(speedSeen, 5);
    const float x = m->transform()->position().x;
    engine->RunFor(2.0);
    EXPECT_FLOAT_EQ(m->transform()->position().x, x);
    // Speed zero is not a pause or a stop. The move stays active and goes on when the speed is
    // raised, with no other event in between.
    EXPECT_TRUE(m->isMoving());
    m->ChangeSpeed(2);
    engine->RunFor(1.0);
    EXPECT_NEAR(m->transform()->position().x, x + 2.0f, 0.05f);
    EXPECT_EQ(log, (Log{"started 0", "speed 0", "speed 2"}));
}

TEST_F(WaypointMoverTest, MovesOnScaledTime) {
    WaypointMover* m = Make({{0, 0, 0}, {100, 0, 0}});
    m->StartMove();
    engine->SetScale(0.000001f);
    // Ten seconds of unscaled time would cover 50 units. At this scale it comes to 0.00005, well
    // under the limit.
    engine->RunFrames(600);
    EXPECT_LT(m->transform()->position().x, 0.001f);
}

TEST_F(WaypointMoverTest, RestartBeginsAgainFromTheLastWaypointReached) {
    WaypointMover* m = Make({{0, 0, 0}, {1, 0, 0}, {50, 0, 0}}, PathLoop::Once, 60);
    m->StartMove();
    // After two frames the figure is at x 2, one unit past waypoint 1. Starting again puts it back
    // on that waypoint at x 1 and not at the beginning of the path.
    engine->RunFrames(2);
    m->StartMove();
    EXPECT_EQ(m->currentPoint(), 1);
    EXPECT_FLOAT_EQ(m->transform()->position().x, 1);
    EXPECT_EQ(log.back(), "started 1");
}

TEST_F(WaypointMoverTest, APathOfOneWaypointIsRefusedWithAWarning) {
    WaypointMover* m = Make({{3, 0, 0}});
    // A single waypoint leaves nowhere to go, so the start is refused without any event and leaves
    // only a warning in the log.
    m->StartMove();
    engine->RunFrame();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(m->isMoving());
    bool warned = false;
    for (const auto& l : engine->logLines())
        warned =
            warned || (l.level == LogLevel::Warning && l.text.find("two waypoints") != std::string::npos);
    EXPECT_TRUE(warned);
}

TEST_F(WaypointMoverTest, ListenerRemovedDuringAnEventIsNotCalledAgain) {
    WaypointMover* m = Make({{0, 0, 0}, {100, 0, 0}});
    int calls = 0;
    int id = 0;
    // The listener needs its own id, which is known only after AddListener returns, so the
    // variable is captured by reference.
    id = m->AddListener([&](WaypointMover& mv, const MoverEventArgs&) {
        ++calls;
        mv.RemoveListener(id);
    });
    m->StartMove();
    m->Pause();
    EXPECT_EQ(calls, 1);
    // The listener from Make was registered as well and must still hear both events, so removing
    // one during a call does not disturb the other.
    EXPECT_EQ(log, (Log{"started 0", "paused 0"}));
}

TEST(WaypointMoverCueTest, SettingOffIsAWalkCueAndHoldingIsAnIdleCue) {
    const std::pair<MoverEvent, MoverCue> table[] = {
        {MoverEvent::MovementStarted, MoverCue::Walk},
        {MoverEvent::LeftWaypoint, MoverCue::Walk},
        {MoverEvent::Resumed, MoverCue::Walk},
        {MoverEvent::PathRestarted, MoverCue::Walk},
        {MoverEvent::WaitingAtWaypoint, MoverCue::Idle},
        {MoverEvent::Stopped, MoverCue::Idle},
        {MoverEvent::Paused, MoverCue::Idle},
        {MoverEvent::PathEnded, MoverCue::Idle},
        {MoverEvent::ReachedWaypoint, MoverCue::None},
        {MoverEvent::SpeedChanging, MoverCue::None},
    };
    // The table has a row for every event that Name knows. Arriving and changing speed give no
    // cue, because neither says by itself whether the figure walks or stands.
    for (const auto& [e, cue] : table) EXPECT_EQ(WaypointMover::CueOf(e), cue) << Name(e);
}

// Application hooks as the game installs them: they see every mover, first at its start.
class RecordingHooks : public WaypointMoverHooks {
public:
    void OnMoverStart(WaypointMover& m) override {
        seen.push_back("start " + m.sceneObject()->name);
        // An animator that is already set is kept. Otherwise the search takes in the children,
        // which is how the one on Model is found.
        if (!m.animator) m.animator = m.GetComponentInChildren<Animator>();
    }
    void OnMoverEvent(WaypointMover& m, const MoverEventArgs& a) override {
        const MoverCue cue = WaypointMover::CueOf(a.event);
        // Events without a cue leave the running animation alone, but they are still recorded
        // below.
        if (cue != MoverCue::None && m.animator)
            m.animator->CrossFade(cue == MoverCue::Walk ? "walk" : "idle", 0.1f);
        seen.push_back(Name(a.event));
    }
    std::vector<std::string> seen;
};

TEST_F(WaypointMoverTest, HooksHearTheStartBeforeAMoveOnStartAndDriveTheAnimator) {
    RecordingHooks hooks;
    // The hooks are shared by all movers rather than set on one, so they have to be in place
    // before the scene's mover starts.
    WaypointMover::SetHooks(&hooks);
    const auto result = engine->LoadSceneNow("WaypointScene");
    ASSERT_FALSE(result.has_value()) << result->message;
    engine->RunFrame();  // OnStart
    engine->RunFor(2.5);
    WaypointMover::SetHooks(nullptr);
    auto* mover = engine->FindByPath("Farmer")->GetComponent<WaypointMover>();
    ASSERT_NE(mover, nullptr);
    // The start hook comes first, which gives it the chance to find the animator before the first
    // walk cue needs it.
    EXPECT_EQ(hooks.seen, (std::vector<std::string>{"start Farmer", "started", "reached", "waiting"}));
    ASSERT_TRUE(mover->animator);
    // The wait came after the walk cue, so the last cross-fade asked for was the one to idle.
    EXPECT_EQ(mover->animator->currentState(), "idle");
    EXPECT_EQ(mover->animator->sceneObject()->name, "Model");
}

}  // namespace
}  // namespace furrow

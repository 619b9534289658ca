/*
 * Checks which animator a path mover drives and which cross-fades it sends as it starts, waits,
 * pauses, stops or changes speed. The tests read the animator's history where the order or number
 * of cues matters, and its current state where only the latest one does. Each test opens the scene
 * afresh, so histories start empty.
 */
#include "game/level/LevelFixture.hpp"
#include "engine/anim/Animator.hpp"
#include "kit/waypoint/WaypointMover.hpp"

namespace furrow::leveltest {
namespace {

class CuesTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        Open("FieldMover");
        engine->RunFrame();
    }
    WaypointMover& Mover(const std::string& path) { return *Comp<WaypointMover>(path); }
    Animator& Anim(const std::string& path) { return *Comp<Animator>(path); }
    static std::vector<std::string> Lines(const Animator& a) { return a.history().Lines(); }
};

TEST_F(CuesTest, AMoverWithoutAnAnimatorTakesTheFirstOneBelowIt) {
    EXPECT_EQ(Mover("farmer").animator.get(), &Anim("farmer/body"));
    // One set in the scene is kept.
    EXPECT_EQ(Mover("worker").animator.get(), &Anim("workerAnim"));
    // With no animator on it or below it, the reference stays empty.
    EXPECT_FALSE(Mover("walker").animator);
}

TEST_F(CuesTest, WalkingAndWaitingCrossFadeBetweenWalkAndPick) {
    Animator& anim = Anim("farmer/body");
    Mover("farmer").StartMove();
    EXPECT_EQ(Lines(anim), std::vector<std::string>{"crossfade walkingm 0.1"});
    // About 0.1 s into the wait at p1. The later runs of 1.0 and 2.1 s likewise end shortly after
    // the next change, so each cue has already been sent when it is checked.
    engine->RunFor(2.1);  // at p1, waiting 1 s
    EXPECT_EQ(anim.currentState(), "pickCrop");
    engine->RunFor(1.0);
    EXPECT_EQ(anim.currentState(), "walkingm");
    engine->RunFor(2.1);  // the end of a once path
    EXPECT_EQ(Lines(anim), (std::vector<std::string>{"crossfade walkingm 0.1", "crossfade pickCrop 0.1",
                                                     "crossfade walkingm 0.1", "crossfade pickCrop 0.1"}));
    EXPECT_TRUE(Mover("farmer").hasEnded());
}

TEST_F(CuesTest, PauseStopAndResumeCue) {
    WaypointMover& m = Mover("worker");
    Animator& anim = Anim("workerAnim");
    m.StartMove();
    m.Pause();
    EXPECT_EQ(anim.currentState(), "pickCrop");
    m.Resume();
    EXPECT_EQ(anim.currentState(), "walkingm");
    m.Stop();
    EXPECT_EQ(anim.currentState(), "pickCrop");
    // The animator set in the scene takes all cues, and the one below the mover gets none.
    EXPECT_TRUE(Anim("worker/body").history().empty());
}

TEST_F(CuesTest, SettingOffAgainAtThePathEndCuesWalk) {
    WaypointMover& m = Mover("worker");
    Animator& anim = Anim("workerAnim");
    m.StartMove();
    m.ChangeSpeed(5);  // no cue
    // The path takes 8 / 5 = 1.6 s, so 1.75 s lies just after the restart. The second walk cue
    // comes with no pick cue before it.
    engine->RunFor(1.75);  // past p2 (8 units at 5 per second): the loop sets off again from p0
    EXPECT_EQ(Lines(anim), (std::vector<std::string>{"crossfade walkingm 0.1", "crossfade walkingm 0.1"}));
}

TEST_F(CuesTest, SpeedZeroCuesPickAndTwoCuesWalkBeforeTheChange) {
    WaypointMover& m = Mover("worker");
    Animator& anim = Anim("workerAnim");
    std::vector<std::string> seen;
    // The event arrives while mover.speed still holds the old value, so each entry pairs the new
    // cue with the speed before the change.
    m.AddListener([&](WaypointMover& mover, const MoverEventArgs& a) {
        if (a.event == MoverEvent::SpeedChanging) seen.push_back(anim.currentState() + " at speed " + std::to_string(static_cast<int>(mover.speed)));
    });
    m.StartMove();
    m.ChangeSpeed(0);
    EXPECT_EQ(anim.currentState(), "pickCrop");
    m.ChangeSpeed(2);
    EXPECT_EQ(anim.currentState(), "walkingm");
    const std::size_t before = anim.history().size();
    // Neither value is 0 or 2, so the history must not grow.
    m.ChangeSpeed(1.5f);
    m.ChangeSpeed(2.5f);
    EXPECT_EQ(anim.history().size(), before);
    // The cue comes before the new speed applies.
    EXPECT_EQ(seen[0], "pickCrop at speed 4");
    EXPECT_EQ(seen[1], "walkingm at speed 0");
}

TEST_F(CuesTest, AMoverWithNoAnimatorAnywhereJustMoves) {
    // The test does not call StartMove here; this mover sets off without it.
    engine->RunFor(3);
    EXPECT_GT(Find("walker")->transform()->position().z, 201);
    EXPECT_EQ(ErrorLines(), 0);
}

}  // namespace
}  // namespace furrow::leveltest

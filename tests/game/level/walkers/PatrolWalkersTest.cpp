/*
 * Runs patrolling figures frame by frame and checks where they stop, for how long and with which
 * animation clip. The walker reports an arrival only by logging "true", so the fixture counts
 * those log lines and compares positions around each frame to build a list of stops. Tests then
 * match the stops to scene points by distance. Walk switches a figure on first, while RunWalker
 * goes on observing one that is already active.
 */
#include <string>
#include <vector>

#include "game/level/LevelFixture.hpp"
#include "engine/anim/Animation.hpp"
#include "game/level/walkers/PatrolBehavior.hpp"

namespace furrow::leveltest {
namespace {

class WalkersTest : public LevelTest {
protected:
    // One arrival and the departure that follows it, in engine seconds. Length means something
    // only once left is set; for a figure still standing it comes out negative.
    struct Stop {
        double arrived = 0;
        double left = -1;  // -1 while still standing
        Vector3 where;
        double Length() const { return left - arrived; }
    };

    void SetUp() override {
        LevelTest::SetUp();
        Open("WalkersPatrol");
    }
    // Switches the walker on and runs it for that long, noting each arrival (a "true" line) and
    // the first frame in which it moves again.
    std::vector<Stop> Walk(const std::string& walker, double seconds) {
        Find(walker)->SetActive(true);
        return RunWalker(walker, seconds);
    }
    // Samples the log count and position before a frame and compares them after it, so times are
    // exact to one frame. The last stop may still be open when the time runs out, which is why the
    // tests on lengths loop only while i + 1 < size.
    std::vector<Stop> RunWalker(const std::string& walker, double seconds) {
        std::vector<Stop> stops;
        Transform* t = Find(walker)->transform();
        const double until = engine->now() + seconds;
        while (engine->now() < until) {
            const int before = TrueLines();
            const Vector3 from = t->position();
            engine->RunFrame();
            // This check comes before the new stop is added. In the other order, the movement of
            // the arriving frame itself would count as leaving, and the stop would have length 0.
            if (!stops.empty() && stops.back().left < 0 && t->position() != from)
                stops.back().left = engine->now();
            if (TrueLines() > before) stops.push_back({engine->now(), -1, t->position()});
        }
        return stops;
    }
    // Counts over the whole log, so callers compare two readings rather than rely on one. Other
    // levels and other texts are ignored.
    int TrueLines() const {
        int n = 0;
        for (const auto& l : engine->logLines()) n += l.level == LogLevel::Info && l.text == "true" ? 1 : 0;
        return n;
    }
    // Index of the nearest of the points, by path.
    int Nearest(Vector3 at, const std::vector<std::string>& points) const {
        int best = -1;
        float bestDistance = 1e9f;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const float d = Vector3::Distance(at, Find(points[i])->transform()->position());
            if (d < bestDistance) {
                bestDistance = d;
                best = static_cast<int>(i);
            }
        }
        return best;
    }
    const std::string& Clip(const std::string& walker) const {
        return Comp<Animation>(walker)->currentClip();
    }
    static bool IsWalk(const std::string& clip) { return clip == "walkA" || clip == "walkB"; }
    static bool IsIdle(const std::string& clip) { return clip == "idleA" || clip == "idleB"; }

    const std::vector<std::string> circuit{"circuit/p0", "circuit/p1", "circuit/p2"};
};

TEST_F(WalkersTest, WalksTheCircuitInOrderLoggingTrueAtEachPoint) {
    const auto stops = Walk("Walker", 42);
    ASSERT_EQ(stops.size(), 5u);
    EXPECT_EQ(TrueLines(), 5);
    std::vector<int> order;
    for (const Stop& s : stops) {
        // Records which point was nearest, then the distance check makes sure the figure really
        // was at it and not merely closer to it than to the others.
        order.push_back(Nearest(s.where, circuit));
        EXPECT_LT(
            Vector3::Distance(s.where,
                              Find(circuit[static_cast<std::size_t>(order.back())])->transform()->position()),
            0.5f);
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0, 1}));
}

TEST_F(WalkersTest, EqualShortestAndLongestStopsLastExactlyThatLong) {
    const auto stops = Walk("Walker", 30);
    ASSERT_GE(stops.size(), 3u);
    // Skips the last stop, which may not have ended yet.
    for (std::size_t i = 0; i + 1 < stops.size(); ++i) EXPECT_NEAR(stops[i].Length(), 3.0, 0.05) << i;
}

TEST_F(WalkersTest, DefaultStopsLastTwoToFiveSeconds) {
    const auto stops = Walk("DefaultWalker", 60);
    ASSERT_GE(stops.size(), 5u);
    double shortest = 1e9, longest = 0;
    for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
        EXPECT_GE(stops[i].Length(), 2.0) << i;
        // The extra 0.05 leaves room for a wait that ends on the first frame after its time is up.
        EXPECT_LE(stops[i].Length(), 5.05) << i;
        shortest = std::min(shortest, stops[i].Length());
        longest = std::max(longest, stops[i].Length());
    }
    EXPECT_GT(longest - shortest, 0.1);  // drawn afresh at each point
}

TEST_F(WalkersTest, OnlyAPointNamedExactlyTenIsPassedWithoutAStop) {
    // The near misses "010" and "10 " with a trailing space show that the name is compared as
    // text, neither parsed as a number nor trimmed.
    const std::vector<std::string> points{"pass/a", "pass/10", "pass/010", "pass/10 "};
    const auto stops = Walk("PassWalker", 30);
    ASSERT_GE(stops.size(), 5u);
    for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
        const int at = Nearest(stops[i].where, points);
        // Four points in a loop: stop 4 is back at index 0, stop 5 at index 1. The point named 10
        // still logs its line, so it takes its place in the list as a very short stop.
        EXPECT_EQ(at, static_cast<int>(i % 4)) << i;
        if (at == 1)
            EXPECT_LT(stops[i].Length(), 0.05) << "turns to the next point on the following frame";
        else
            EXPECT_NEAR(stops[i].Length(), 1.0, 0.05) << points[static_cast<std::size_t>(at)];
    }
}

TEST_F(WalkersTest, PlaysARandomWalkClipWhileWalkingAndAnIdleClipAtEachStop) {
    Find("Walker")->SetActive(true);
    engine->RunFrame();
    EXPECT_TRUE(IsWalk(Clip("Walker")));
    // The walker is already on, so RunWalker is used. Five seconds reach just past the first
    // arrival, at about 4.75 s, and end within the stop.
    const auto stops = RunWalker("Walker", 5.0);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_TRUE(IsIdle(Clip("Walker")));
    // Longer than the 3 s stop, so the figure has set off again whatever part of the stop was
    // already over.
    engine->RunFor(3.1);
    EXPECT_TRUE(IsWalk(Clip("Walker")));
    // Each clip plays on its own: playing one stops the others.
    for (const std::string& line : Comp<Animation>("Walker")->history().Lines())
        EXPECT_EQ(line.rfind("play ", 0), 0u) << line;
}

TEST_F(WalkersTest, EnabledAgainWhileWalkingItHeadsForThePointAfterNext) {
    auto stops = Walk("Walker", 5.5);  // at p0 after about 4.75 s, standing 3 s
    ASSERT_EQ(stops.size(), 1u);
    engine->RunFor(3.0 + 2.5);  // on its way to p1, halfway
    // Counted right before the toggle, so the difference of two below comes from enabling alone,
    // with no frame run in between.
    const std::size_t clipsBefore = Comp<Animation>("Walker")->history().size();
    Find("Walker")->SetActive(false);
    Find("Walker")->SetActive(true);
    // A walk clip on enabling, and another from the waiting step that sends it on.
    EXPECT_EQ(Comp<Animation>("Walker")->history().size(), clipsBefore + 2);
    EXPECT_TRUE(IsWalk(Clip("Walker")));
    stops = RunWalker("Walker", 6);
    ASSERT_FALSE(stops.empty());
    // It was heading for p1 when switched off, and the next arrival is at p2: enabling moves the
    // target on by one.
    EXPECT_EQ(Nearest(stops[0].where, circuit), 2);
}

TEST_F(WalkersTest, EnabledAgainDuringAStopItStandsOutTheRestWithAWalkClip) {
    auto stops = Walk("Walker", 5.5);
    ASSERT_EQ(stops.size(), 1u);
    ASSERT_LT(stops[0].left, 0);  // still standing, about 0.75 s into its 3 s
    Find("Walker")->SetActive(false);
    Find("Walker")->SetActive(true);
    EXPECT_TRUE(IsWalk(Clip("Walker")));
    const Vector3 standing = Find("Walker")->transform()->position();
    const std::size_t clips = Comp<Animation>("Walker")->history().size();
    // Runs to 2.9 s after the arrival, however much of the stop has passed. The 0.2 s that follow
    // then cross the 3 s mark, which shows that the wait was not started over.
    engine->RunFor(stops[0].arrived + 2.9 - engine->now());
    EXPECT_EQ(Find("Walker")->transform()->position(), standing);
    engine->RunFor(0.2);
    EXPECT_NE(Find("Walker")->transform()->position(), standing);
    EXPECT_EQ(Comp<Animation>("Walker")->history().size(), clips + 1);  // a new walk clip as it sets off
    EXPECT_TRUE(IsWalk(Clip("Walker")));
}

TEST_F(WalkersTest, APointAboveIsApproachedInAStraightLineThroughTheAir) {
    Find("ClimbWalker")->SetActive(true);
    engine->RunFor(1);
    Transform* t = Find("ClimbWalker")->transform();
    EXPECT_GT(t->position().y, 1.0f);
    // The direction (0, 6, 8) has length 10, so its unit vector has y = 6 / 10 = 0.6.
    EXPECT_NEAR(t->forward().y, 0.6f, 0.01f);  // tilted up towards (0, 6, 8)
    const auto stops = RunWalker("ClimbWalker", 2);
    ASSERT_EQ(stops.size(), 1u);
    const Vector3 up = Find("climb/up")->transform()->position();
    EXPECT_LT(Vector3::Distance(stops[0].where, up), 0.5f);
    EXPECT_GT(stops[0].where.y, 5.4f);
}

TEST_F(WalkersTest, AFigureWithNoPointsOrClipsStandsStill) {
    SceneObject* go = engine->CreateObject("Bare", nullptr);
    // Placed away from the origin, so that a move towards a zero position would show up.
    go->transform()->SetPosition({5, 0, 5});
    go->AddComponent<Animation>();
    go->AddComponent<PatrolBehavior>();
    engine->RunFor(1);
    EXPECT_EQ(go->transform()->position(), (Vector3{5, 0, 5}));
    EXPECT_EQ(TrueLines(), 0);
    EXPECT_EQ(ErrorLines(), 0);
}

}  // namespace
}  // namespace furrow::leveltest

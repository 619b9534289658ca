#include <gtest/gtest.h>

#include <string>

#include "engine/physics/PhysicsFixture.hpp"

namespace furrow::physics_test {
namespace {

class ContactTest : public PhysicsTest {};

// More contacts at once than the contact list first holds: each crate lands once, and the
// ground hears of them in the order of the crates' ids within the step they land in.
TEST_F(ContactTest, ManyCratesLandingTogetherReportOnceEachInIdOrder) {
    constexpr int kCrates = 700;
    SceneObject* ground = engine.CreateObject("Ground");
    ground->AddComponent<BoxCollider>()->size = {400, 1, 400};
    ground->transform()->localPosition = {0, -0.5f, 0};
    ground->AddComponent<ContactLog>();
    for (int i = 0; i < kCrates; ++i) {
        SceneObject* c = engine.CreateObject("Crate" + std::to_string(i));
        c->transform()->localPosition = {2.0f * static_cast<float>(i % 30) - 30, 1.0f + 0.3f * static_cast<float>(i % 3),
                                         2.0f * static_cast<float>(i / 30) - 24};
        c->AddComponent<Rigidbody>();
        c->AddComponent<BoxCollider>();
    }
    engine.RunFrames(80);

    const auto landings = Of("Ground", "Collision");
    ASSERT_EQ(landings.size(), static_cast<std::size_t>(kCrates));
    std::vector<int> seen(kCrates, 0);
    for (std::size_t k = 0; k < landings.size(); ++k) {
        const int i = std::stoi(landings[k].other.substr(5));
        ++seen[static_cast<std::size_t>(i)];
        if (k > 0 && landings[k - 1].step == landings[k].step) {
            EXPECT_LT(std::stoi(landings[k - 1].other.substr(5)), i) << "at " << k;
        }
    }
    for (int i = 0; i < kCrates; ++i) EXPECT_EQ(seen[static_cast<std::size_t>(i)], 1) << "Crate" << i;
    // Three heights: landings over several steps.
    EXPECT_LT(landings.front().step, landings.back().step);
}

// A body lifted clear and dropped again touches anew each time; a two-box body and a one-box body
// take turns, so the algorithm Bullet keeps for one pair serves the other's next.
TEST_F(ContactTest, BodiesDroppedAgainAndAgainLandLevelEachTime) {
    Open("Bodies");
    SceneObject* crate = Find("Crate");
    SceneObject* held = Find("Held");
    held->GetComponent<Rigidbody>()->isKinematic = false;
    for (int drop = 0; drop < 4; ++drop) {
        SceneObject* body = drop % 2 == 0 ? crate : held;
        body->transform()->localPosition = {body->transform()->localPosition.x, 3, 0};
        body->transform()->localRotation = Quaternion();
        engine.RunFrames(60);
        EXPECT_NEAR(body->transform()->position().y, 0.5f, 0.05f) << "drop " << drop;
        EXPECT_NEAR(body->transform()->rotation().w, 1.0f, 0.01f) << "drop " << drop;
    }
    // The crate's two drops; the held body falls once when released, then twice more.
    const auto ground = Of("Ground", "Collision");
    int crateLandings = 0, heldLandings = 0;
    for (const Contact& c : ground) {
        crateLandings += c.other == "Left" || c.other == "Right" ? 1 : 0;
        heldLandings += c.other == "Held" ? 1 : 0;
    }
    EXPECT_EQ(crateLandings, 2);
    EXPECT_EQ(heldLandings, 3);
}

}  // namespace
}  // namespace furrow::physics_test

/*
 * Drives a purchase handler through its callbacks and its purchase calls, then checks the text
 * buffer it builds, the engine log and the number of copies left in the scene. The fixture opens
 * the gateway scene and runs one frame before it takes the raw pointer that the tests use. The
 * static instance is cleared before the scene opens and again on teardown, so the pointer belongs
 * to the scene just opened.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/promo/PurchaseHandler.hpp"
#include "tests/game/promo/PromoFixture.hpp"

namespace furrow::promo_test {
namespace {

class PurchaseHandlerTest : public PromoTest {
protected:
    void SetUp() override {
        PurchaseHandler::instance.reset();
        Open("PromoGateway");
        engine->RunFrame();
        shop = PurchaseHandler::instance.get();
        ASSERT_NE(shop, nullptr);
    }
    void TearDown() override { PurchaseHandler::instance.reset(); }
    PurchaseHandler* shop = nullptr;
};

TEST_F(PurchaseHandlerTest, TheRollingLogKeepsTheLastFourMessages) {
    struct Row {
        int messages;
        const char* buffer;
    };
    const Row rows[] = {
        {1, "onRestoreComplete: m1\n"},
        {4, "onRestoreComplete: m1\nonRestoreComplete: m2\nonRestoreComplete: m3\nonRestoreComplete: m4\n"},
        {5, "onRestoreComplete: m2\nonRestoreComplete: m3\nonRestoreComplete: m4\nonRestoreComplete: m5\n"},
        {6, "onRestoreComplete: m3\nonRestoreComplete: m4\nonRestoreComplete: m5\nonRestoreComplete: m6\n"},
    };
    for (const Row& r : rows) {
        // A buffer of its own (no frame runs, so this object never starts).
        auto* fresh = engine->CreateObject("Log")->AddComponent<PurchaseHandler>();
        // With 5 messages, m1 falls out and m2 to m5 stay in order, so the oldest line goes first.
        for (int i = 1; i <= r.messages; ++i) fresh->onRestoreComplete("m" + std::to_string(i));
        EXPECT_EQ(fresh->logBuffer(), r.buffer) << r.messages;
    }
    EXPECT_EQ(LogCount(LogLevel::Info, "onRestoreComplete: m6"), 1u);
    // The engine log is not trimmed like the buffer: each of the four rows logs m1 once, while
    // only the last row gets as far as m6.
    EXPECT_EQ(LogCount(LogLevel::Info, "onRestoreComplete: m1"), 4u);
}

TEST_F(PurchaseHandlerTest, CallbacksLogTheirMessages) {
    shop->onInitialized(true);
    shop->onInitialized(false);
    shop->onProductRequestFailure("no network");
    EXPECT_EQ(shop->logBuffer(), "Init True\nInit False\nonProductRequestFailure: no network\n");
    EXPECT_EQ(LogCount(LogLevel::Info, "Init True"), 1u);
    EXPECT_EQ(LogCount(LogLevel::Info, "Init False"), 1u);
}

TEST_F(PurchaseHandlerTest, AMessageWithLineFeedsCountsAsSeveralLines) {
    // The limit counts lines, not calls. This message fills two of the four lines, so the buffer
    // is full after "d", and "e" pushes out only "onRestoreComplete: a" and leaves "b" behind.
    shop->onRestoreComplete("a\nb");
    shop->onRestoreComplete("c");
    shop->onRestoreComplete("d");
    EXPECT_EQ(shop->logBuffer(), "onRestoreComplete: a\nb\nonRestoreComplete: c\nonRestoreComplete: d\n");
    shop->onRestoreComplete("e");
    EXPECT_EQ(shop->logBuffer(), "b\nonRestoreComplete: c\nonRestoreComplete: d\nonRestoreComplete: e\n");
}

TEST_F(PurchaseHandlerTest, PurchasesDoNothing) {
    // Taken after set-up, so lines logged while the scene started do not count.
    const std::size_t lines = engine->logLines().size();
    for (const char* item : {"remove_ads", "bundle_one", "bundle_two", "bundle_three", "unlock_all_levels",
                             "crop_unlock", "", "unknown"})
        shop->Purchase(item);
    shop->getProducts();
    shop->Refresh();
    shop->Restore();
    EXPECT_EQ(engine->logLines().size(), lines);
    EXPECT_EQ(shop->logBuffer(), "");
}

TEST_F(PurchaseHandlerTest, ALaterCopyRemovesItselfWhenItStarts) {
    Open("PromoGatewaySecond");
    EXPECT_EQ(RootsNamed("PurchaseHandler"), 2u);  // both until the copy starts
    engine->RunFrame();
    EXPECT_EQ(RootsNamed("PurchaseHandler"), 1u);
    // The survivor must be the first handler, because other holders of the pointer, like this
    // fixture, would be left with a dead object otherwise.
    EXPECT_EQ(PurchaseHandler::instance.get(), shop);
    EXPECT_EQ(ErrorCount(), 0u);
}

}  // namespace
}  // namespace furrow::promo_test

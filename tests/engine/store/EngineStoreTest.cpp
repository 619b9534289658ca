/*
 * Checks how an Engine drives its store: problems met while opening the save are logged during
 * construction and traced later, and pending writes are committed by the frame. The fixture gives
 * each test a save path in its own StoreFolder. KeyStore's static calls are handed no engine, yet
 * must land in the store of the engine under test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#include "engine/core/Engine.hpp"
#include "engine/store/KeyStore.hpp"
#include "engine/store/Store.hpp"
#include "StoreTestSupport.hpp"

namespace furrow {
namespace {

namespace fs = std::filesystem;

class EngineStoreTest : public ::testing::Test {
protected:
    void SetUp() override { config.savePath = folder.path / "save.db"; }

    StoreFolder folder;
    EngineConfig config;
};

// The store opens before anyone can listen; what it said reaches the trace with the first frame.
TEST_F(EngineStoreTest, OpenMessagesReachTheLogAndTheTrace)
{
    struct Case {
        const char* name;
        void (*make)(const fs::path&);
        LogLevel level;
        const char* says;
    };
    const Case cases[] = {
        {"garbage", [](const fs::path& p) { std::ofstream(p) << std::string(5000, 'x'); }, LogLevel::Warning,
         "moved it to"},
        {"directory", [](const fs::path& p) { fs::create_directories(p / "inside"); }, LogLevel::Error,
         "progress will not be kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case leaves something at the same path, and create_directories would fail
        // where a plain file stands.
        fs::remove_all(config.savePath);
        c.make(config.savePath);
        Engine engine(config);
        ASSERT_EQ(engine.logLines().size(), 1u);
        EXPECT_EQ(engine.logLines()[0].level, c.level);
        EXPECT_NE(engine.logLines()[0].text.find(c.says), std::string::npos) << engine.logLines()[0].text;
        std::vector<std::string> traced;
        engine.trace().Subscribe([&](const TraceEvent& e) {
            if (e.kind == TraceKind::Log) traced.emplace_back(e.detail);
        });
        // The first frame delivers the message and the second shows that it is not delivered
        // again.
        engine.RunFrames(2);
        ASSERT_EQ(traced.size(), 1u);
        EXPECT_EQ(traced[0], engine.logLines()[0].text);
    }
}

// Writes of one frame are committed together when the frame ends.
TEST_F(EngineStoreTest, AFramesWritesAreCommittedAtItsEnd)
{
    Engine engine(config);
    KeyStore::SetInt("v_Cash", 9000);
    KeyStore::SetText("unLockGreen", "true");
    EXPECT_TRUE(engine.store().HasPending());
    engine.RunFrame();
    EXPECT_FALSE(engine.store().HasPending());
    // A second Store reads the file while the engine still runs, so the values must come from disk
    // and not from the engine's memory.
    Store other(config.savePath);
    EXPECT_EQ(other.GetInt("v_Cash"), 9000);
    EXPECT_EQ(other.GetText("unLockGreen"), "true");
}

} // namespace
} // namespace furrow

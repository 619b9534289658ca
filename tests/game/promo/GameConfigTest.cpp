/*
 * Checks how the promo settings are read, both from the shipped file through GameConfig::Current
 * and from small files written on the spot and handed to GameConfig::Load. A failed load still
 * returns a config, with the unread values left empty, and reports the problem as an error line in
 * the engine's log. That is why the tests look at values and log together, and why the base
 * fixture's engine has to exist before anything is loaded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/promo/GameConfig.hpp"
#include "tests/game/promo/PromoFixture.hpp"

namespace furrow::promo_test {
namespace {

class GameConfigTest : public PromoTest {
protected:
    // The error_code overload does not throw, so a test that never wrote a file, or a removal that
    // fails, cannot end the process from inside a destructor.
    ~GameConfigTest() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(dir);
        const auto p = dir / name;
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // text is on disk before the caller loads the path.
        std::ofstream(p) << text;
        return p;
    }
    std::string Errors() const {
        std::string all;
        for (const auto& l : engine->logLines())
            if (l.level == LogLevel::Error) all += l.text + "\n";
        return all;
    }
    // The process id keeps test processes that run at the same time out of each other's directory.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("furrow-config-" + std::to_string(::getpid()));
};

TEST_F(GameConfigTest, TheShippedFileHasEveryValueAndNoError) {
    const GameConfig& cfg = GameConfig::Current();
    for (const std::string* v :
         {&cfg.adUnitId, &cfg.adBannerId, &cfg.adVideoId, &cfg.videoAdsGameId, &cfg.gameStorePage,
          &cfg.developerPagePrefix, &cfg.developerName, &cfg.appDetailsPrefix})
        EXPECT_FALSE(v->empty());
    EXPECT_EQ(cfg.DeveloperPage(), cfg.developerPagePrefix + cfg.developerName);
    EXPECT_EQ(Errors(), "");
}

TEST_F(GameConfigTest, ABadFileGivesOneErrorLineNamingIt) {
    struct Row {
        const char* name;
        const char* text;
        const char* why;
    };
    for (const Row& r : {Row{"broken.json", "{ \"adUnitId\": ", "is not a JSON object"},
                         Row{"list.json", "[1, 2]", "is not a JSON object"}}) {
        const auto file = Write(r.name, r.text);
        // The log keeps growing from row to row, so the line count is taken just before the load.
        // before + 1 then proves one line per bad file, not one in total.
        const std::size_t before = engine->logLines().size();
        const GameConfig cfg = GameConfig::Load(file);
        EXPECT_TRUE(cfg.adUnitId.empty());
        ASSERT_EQ(engine->logLines().size(), before + 1);
        EXPECT_EQ(engine->logLines().back().level, LogLevel::Error);
        EXPECT_EQ(engine->logLines().back().text, file.string() + ": " + r.why);
    }
    const auto missing = dir / "absent.json";
    (void)GameConfig::Load(missing);
    EXPECT_EQ(engine->logLines().back().text, missing.string() + ": cannot be read");
}

TEST_F(GameConfigTest, MissingOrNonTextValuesAreNamedAndTheOthersRead) {
    const auto file =
        Write("partial.json", R"({"adUnitId": "unit-1", "adVideoId": 7, "developerName": "Some+Name"})");
    const GameConfig cfg = GameConfig::Load(file);
    EXPECT_EQ(cfg.adUnitId, "unit-1");
    EXPECT_EQ(cfg.developerName, "Some+Name");
    EXPECT_TRUE(cfg.adVideoId.empty());
    const std::string errors = Errors();
    // adVideoId is present but holds the number 7, so it is listed like the absent adBannerId. The
    // search text stops after the second name because further missing names may follow.
    EXPECT_NE(errors.find(file.string() + ": needs the text value(s) \"adBannerId\", \"adVideoId\""),
              std::string::npos)
        << errors;
    EXPECT_EQ(errors.find("\"adUnitId\""), std::string::npos);
}

}  // namespace
}  // namespace furrow::promo_test

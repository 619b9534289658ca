/*
 * Tests the language choice and the translation table, from fixture files up to the table the game
 * ships. The fixture starts engines on a save file of its own, and starting a second engine in one
 * test shows what survives through that file. A change of language goes from LocalizationManager
 * to the save and to the labels of the loaded scene. The table tests at the end need no engine:
 * they load broken JSON directly, or read the shipped file as plain JSON.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Core.hpp"
#include "engine/ui/Text.hpp"
#include "kit/KitTypes.hpp"
#include "kit/locale/LocaleTable.hpp"
#include "kit/locale/LocalizationManager.hpp"
#include "kit/locale/LocalizedText.hpp"

namespace furrow {
namespace {

const std::filesystem::path kFixtures = FURROW_SOURCE_DIR "/tests/fixtures/kit";

class LocalizationManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterLocaleTypes(Registry::Global());
        // The table is kept outside the engine, so one read by an earlier test would otherwise
        // stay. TearDown() does the same to keep the fixture tables from later tests.
        LocalizationManager::ReloadTable();
        // The process id keeps test processes running side by side from sharing a save file.
        save = std::filesystem::temp_directory_path() /
               ("furrow-locale-test-" + std::to_string(::getpid()) + ".db");
        Remove();
    }
    void TearDown() override {
        // The engine ends before its save file is deleted from under it.
        engine.reset();
        Remove();
        LocalizationManager::ReloadTable();
    }
    void Remove() {
        std::error_code ec;
        // SQLite keeps "-wal" and "-shm" files beside a database; one left behind could mix with
        // the next test's save. The error code overload keeps a missing file from throwing.
        for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(save.string() + s, ec);
    }
    // Leaves the save file alone, so a second Start() in one test finds what the first engine
    // stored.
    void Start(const std::filesystem::path& assets) {
        engine.reset();
        EngineConfig cfg;
        cfg.assetsDir = assets;
        cfg.extraAssetDirs = {kFixtures};
        cfg.savePath = save;
        engine = std::make_unique<Engine>(cfg);
    }
    // The path must lead to an object with a Text; neither lookup is checked.
    std::string TextOf(const std::string& path) const {
        return engine->FindByPath(path)->GetComponent<Text>()->text;
    }
    bool Logged(LogLevel level, const std::string& part) const {
        for (const auto& l : engine->logLines())
            if (l.level == level && l.text.find(part) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path save;
    std::unique_ptr<Engine> engine;
};

TEST_F(LocalizationManagerTest, WithoutASavedChoiceTheDefaultLanguageIsCurrent) {
    Start(kFixtures / "locale");
    EXPECT_EQ(LocalizationManager::currentLanguage(), "English");
    EXPECT_EQ(LocalizationManager::currentLanguageCode(), "en");
    // The order is the table's own, and the default need not come first: English is second here.
    EXPECT_EQ(LocalizationManager::languages(), (std::vector<std::string>{"Spanish", "English", "Hindi"}));
}

TEST_F(LocalizationManagerTest, SettingTheLanguageRelabelsTheLoadedTextsInactiveOnesToo) {
    Start(kFixtures / "locale");
    // LoadSceneNow() returns an error if there is one, so an empty optional is success.
    ASSERT_FALSE(engine->LoadSceneNow("LocaleScene").has_value());
    EXPECT_EQ(TextOf("Menu/PlayLabel"), "Play");
    EXPECT_EQ(TextOf("Menu/QuitLabel"), "?");  // never enabled yet
    EXPECT_TRUE(LocalizationManager::SetCurrentLanguage("Spanish"));
    EXPECT_EQ(TextOf("Menu/PlayLabel"), "Jugar");
    // This label was never enabled, so the change of language must have reached it directly.
    EXPECT_EQ(TextOf("Menu/QuitLabel"), "Salir");
    // The choice is stored by the language's name, not its code.
    EXPECT_EQ(KeyStore::GetText(LocalizationManager::kLanguageKey), "Spanish");
}

TEST_F(LocalizationManagerTest, TheChoiceHoldsInANewEngineOnTheSameSaveFile) {
    Start(kFixtures / "locale");
    ASSERT_TRUE(LocalizationManager::SetCurrentLanguage("Hindi"));
    Start(kFixtures / "locale");
    // Nothing sets the language in the second engine, so Hindi must come from the save file.
    EXPECT_EQ(LocalizationManager::currentLanguage(), "Hindi");
    ASSERT_FALSE(engine->LoadSceneNow("LocaleScene").has_value());
    EXPECT_EQ(TextOf("Menu/PlayLabel"), "खेलें");
}

TEST_F(LocalizationManagerTest, AnUnknownLanguageChangesNothing) {
    Start(kFixtures / "locale");
    ASSERT_TRUE(LocalizationManager::SetCurrentLanguage("Spanish"));
    // Names are matched with their case, so this differs from the "Spanish" set above.
    EXPECT_FALSE(LocalizationManager::SetCurrentLanguage("spanish"));
    EXPECT_EQ(LocalizationManager::currentLanguage(), "Spanish");
    EXPECT_TRUE(Logged(LogLevel::Warning, "unknown language \"spanish\""));
}

TEST_F(LocalizationManagerTest, ASavedNameTheTableNoLongerHasFallsBackToTheDefault) {
    Start(kFixtures / "locale");
    // Written straight to the store, because SetCurrentLanguage() would refuse a name that is not
    // in the table.
    KeyStore::SetText(LocalizationManager::kLanguageKey, "Urdu");
    EXPECT_EQ(LocalizationManager::currentLanguage(), "English");
}

TEST_F(LocalizationManagerTest, MissingTranslationsFallBackToTheDefaultLanguageThenToTheTerm) {
    Start(kFixtures / "locale");
    ASSERT_TRUE(LocalizationManager::SetCurrentLanguage("Hindi"));
    // Traces the fallback with Hindi current: "Play" has a Hindi text, "Quit" takes the English
    // one, and the last two end as the term itself, whether the table lists them or not.
    const std::pair<const char*, const char*> table[] = {
        {"Play", "खेलें"},
        {"Quit", "Quit"},                  // no Hindi: the default language's
        {"Untranslated", "Untranslated"},  // neither: the term itself
        {"Nowhere", "Nowhere"},
    };
    for (const auto& [term, shown] : table)
        EXPECT_EQ(LocalizationManager::GetTranslation(term), shown) << term;
    // A language given in the call wins over the current one, so the Spanish text comes back while
    // Hindi is set.
    EXPECT_EQ(LocalizationManager::GetTranslation("Untranslated", "Spanish"), "Sin traducir");
}

TEST_F(LocalizationManagerTest, ATermSetLaterIsShownAtOnce) {
    Start(kFixtures / "locale");
    ASSERT_TRUE(LocalizationManager::SetCurrentLanguage("Spanish"));
    SceneObject* go = engine->CreateObject("Label");
    auto* text = go->AddComponent<Text>();
    auto* lt = go->AddComponent<LocalizedText>();
    // With no term set the component leaves the text as it was.
    EXPECT_EQ(text->text, "");
    // No frame is run in between: SetTerm() itself writes the text in the current language.
    lt->SetTerm("Quit");
    EXPECT_EQ(text->text, "Salir");
}

// A bad entry is an error naming the file and the entry; the rest of the table still works.
TEST_F(LocalizationManagerTest, ABrokenEntryIsAnErrorAndTheGoodOnesStay) {
    Start(kFixtures / "locale-broken");
    EXPECT_EQ(LocalizationManager::GetTranslation("Play"), "Play");
    // The message walks down to the entry: file, section, term, language.
    EXPECT_TRUE(Logged(LogLevel::Error, "locale.json: terms: Play: Klingon: unknown language"));
    EXPECT_TRUE(LocalizationManager::SetCurrentLanguage("English"));
}

TEST(LocaleTableTest, BadEntriesAreReportedWithTheFileAndSkipped) {
    struct Case {
        const char* json;
        const char* error;  // after "file: "
        const char* keptTerm;  // translated into English by what is left
    };
    // Each table is broken in one place only, so one error is expected from each. List positions
    // in the messages count from 0: the second "Hindi" is languages[1].
    const Case cases[] = {
        {R"({"languages": [{"name": "English", "code": 5}, {"name": "Hindi"}], "terms": {"Play": {"Hindi": "x"}}})",
         "languages[0]: \"code\" expects a text", "Play"},
        {R"({"languages": [{"name": "Hindi"}, {"name": "Hindi"}, {"name": "English"}],
             "terms": {"Play": {"English": "Play!"}}})",
         "languages[1]: \"Hindi\" is listed twice", "Play"},
        {R"({"languages": [{"name": "English"}], "terms": {"Quit": 3, "Play": {"English": "Play!"}}})",
         "terms: Quit: expects an object of language: text", "Play"},
        {R"({"languages": [{"name": "English"}], "terms": {"Play": {"English": "Play!", "Elvish": "x"}}})",
         "terms: Play: Elvish: unknown language or not a text", "Play"},
        {R"({"languages": [{"name": "English"}], "default": "Elvish", "terms": {"Play": {"English": "Play!"}}})",
         "default: not one of the languages", "Play"},
    };
    const auto file = std::filesystem::temp_directory_path() / ("furrow-locale-" + std::to_string(::getpid()) + ".json");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before Load() reads it. Each pass replaces the content of the pass before.
        std::ofstream(file) << c.json;
        std::vector<std::string> errors;
        const LocaleTable t = LocaleTable::Load(file, errors);
        // An assert, since errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], file.string() + ": " + c.error);
        EXPECT_TRUE(t.HasTerm(c.keptTerm));
        // Holds in the last case too, where the default named is not in the list: the loaded table
        // still has a default that it knows.
        EXPECT_NE(t.Find(t.defaultLanguage()), nullptr);
    }
    std::filesystem::remove(file);
}

// The shipped table: every term is translated into every language it lists, and the menu's
// language names are among them.
TEST(LocaleAssetTest, TheShippedTableIsComplete) {
    // Read as plain JSON and not through LocaleTable, whose fallback to the default language or
    // the term would hide a gap.
    std::ifstream in(std::filesystem::path(FURROW_SOURCE_DIR) / "assets/text/locale.json");
    ASSERT_TRUE(in);
    const auto j = nlohmann::json::parse(in);
    std::vector<std::string> names;
    for (const auto& l : j.at("languages")) names.push_back(l.at("name").get<std::string>());
    for (const char* needed : {"English (United States)", "Hindi", "Arabic (Egypt)", "Urdu"})
        EXPECT_NE(std::find(names.begin(), names.end(), needed), names.end()) << needed;
    for (const auto& [term, row] : j.at("terms").items()) {
        for (const auto& n : names) {
            // Stops here with the term and language named; the at() below would only throw.
            ASSERT_TRUE(row.contains(n)) << term << " lacks " << n;
            // An empty text counts as a missing translation.
            EXPECT_FALSE(row.at(n).get<std::string>().empty()) << term << " in " << n;
        }
    }
}

}  // namespace
}  // namespace furrow

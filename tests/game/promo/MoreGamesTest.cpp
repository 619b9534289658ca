/*
 * Drives the catalogue of promoted games and the handlers of its panels in the PromoMoreGames
 * scene. A text asset set as gameInfo is split into lines by SetContents, which fills separate
 * lists of titles, package ids and descriptions. The click handlers use an index into the package
 * ids to open a store page and note it in KeyStore, and ShowLocalAd consults those notes. Results
 * are read from the lists, the panels' active flags, the opened addresses and the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/promo/GameConfig.hpp"
#include "game/promo/MoreGames.hpp"
#include "tests/game/promo/PromoFixture.hpp"

namespace furrow::promo_test {
namespace {

using Lines = std::vector<std::string>;

class MoreGamesTest : public PromoTest {
protected:
    // The frame after loading lets the scene's objects start, which hides the three panels. A
    // fatal failure here makes the framework skip the test body, so the tests use games without a
    // check.
    void SetUp() override {
        Open("PromoMoreGames");
        engine->RunFrame();
        games = MoreGames::Instance().get();
        ASSERT_NE(games, nullptr);
    }
    SceneObject* Panel(const char* name) const { return engine->FindByPath(std::string("MoreGames/") + name); }
    std::string StorePage(const std::string& packageId) const {
        return GameConfig::Current().appDetailsPrefix + packageId;
    }
    MoreGames* games = nullptr;
};

// One row: the raw text, the three lists expected from it, and the number of error lines that
// reading it adds.
struct Catalogue {
    const char* name;
    const char* text;
    Lines titles, packageIds, descriptions;
    std::size_t errors;
};

class CatalogueTest : public MoreGamesTest, public ::testing::WithParamInterface<Catalogue> {};

TEST_P(CatalogueTest, LinesTakeTheirRoleFromTheirPosition) {
    const Catalogue& c = GetParam();
    TextAsset asset;
    asset.text = c.text;
    games->gameInfo = &asset;
    // SetContents has already run for the scene's own catalogue, so the errors are counted as a
    // difference.
    const std::size_t errorsBefore = ErrorCount();
    games->SetContents();
    EXPECT_EQ(games->titles(), c.titles);
    EXPECT_EQ(games->packageIds(), c.packageIds);
    EXPECT_EQ(games->descriptions(), c.descriptions);
    EXPECT_EQ(ErrorCount() - errorsBefore, c.errors);
    EXPECT_EQ(LogCount(LogLevel::Error, "contents has error."), c.errors);
}

// Pieces are counted after splitting at line feeds, so "A\ncom.x.y\n" has three, the last one
// empty, and passes. With fewer than three, each piece that is not empty costs one error: two for
// "A\nB", one for "A\n", none for an empty text. Empty pieces are never stored, yet they still use
// up a position. An empty second title therefore leaves two titles beside three package ids, and
// from there on the same index no longer means the same entry in each list.
INSTANTIATE_TEST_SUITE_P(
    MoreGames, CatalogueTest,
    ::testing::Values(
        Catalogue{"OneEntry", "A\ncom.x.y\nDesc", {"A"}, {"com.x.y"}, {"Desc"}, 0},
        Catalogue{"FinalLineFeedMakesThreePieces", "A\ncom.x.y\n", {"A"}, {"com.x.y"}, {}, 0},
        Catalogue{"TwoPiecesAreAnError", "A\nB", {}, {}, {}, 2},
        Catalogue{"OneLineAndALineFeed", "A\n", {}, {}, {}, 1}, Catalogue{"EmptyText", "", {}, {}, {}, 0},
        Catalogue{"EmptyTitleKeepsTheOthersInPlace",
                  "T0\ncom.a\nD0\n\ncom.b\nD1\nT2\ncom.c\nD2",
                  {"T0", "T2"},
                  {"com.a", "com.b", "com.c"},
                  {"D0", "D1", "D2"},
                  0},
        Catalogue{"PackageWithoutComIsDropped",
                  "T0\ncom.a\nD0\nT1\norg.example\nD1\nT2\ncom.c\nD2",
                  {"T0", "T1", "T2"},
                  {"com.a", "com.c"},
                  {"D0", "D1", "D2"},
                  0},
        Catalogue{"CarriageReturnsStay", "A\r\ncom.x.y\r\nDesc\r\n", {"A\r"}, {"com.x.y\r"}, {"Desc\r"}, 0},
        Catalogue{"BlanksAreValues", "  \ncom.x\n ", {"  "}, {"com.x"}, {" "}, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(MoreGamesTest, ADroppedPackageLineIsAWarningNamingTheFileAndLine) {
    TextAsset asset;
    asset.name = "moregames";
    asset.text = "T0\ncom.a\nD0\nT1\norg.example\nD1";
    games->gameInfo = &asset;
    games->SetContents();
    EXPECT_EQ(LogCount(LogLevel::Warning,
                       "text/moregames.txt: line 5: package id without \"com.\", dropped: \"org.example\""),
              1u);
    EXPECT_EQ(games->packageIds(), Lines{"com.a"});
}

TEST_F(MoreGamesTest, TheShippedCatalogueIsReadAtCreationAndThePanelsStartHidden) {
    EXPECT_EQ(games->titles().size(), 4u);
    EXPECT_EQ(games->packageIds().size(), 4u);
    EXPECT_EQ(games->descriptions().size(), 4u);
    EXPECT_EQ(games->GetMoreGameTitle(1), games->titles()[1]);
    EXPECT_EQ(games->GetBannerTitle(1), games->titles()[1]);
    EXPECT_EQ(games->GetMoreGameDes(3), games->descriptions()[3]);
    EXPECT_EQ(games->GetNormalIconTexture(2)->name, "icon2");
    EXPECT_EQ(games->GetBannerIconTexture(2)->name, "icon2");
    EXPECT_EQ(games->GetBannerTexture(0)->name, "big0");
    // Four entries have the indexes 0 to 3, so 4 is just past the end. Indexes outside the range
    // give an empty texture or an empty string, not an error.
    EXPECT_FALSE(games->GetBannerIconTexture(4));
    EXPECT_EQ(games->GetMoreGameTitle(-1), "");
    for (const char* p : {"moreGameObj", "quitGameObj", "popAdObj"})
        EXPECT_FALSE(Panel(p)->activeSelf()) << p;
    EXPECT_EQ(ErrorCount(), 0u);
}

// count is shared by the class while the lists belong to each object. The copy's 0 therefore stays
// behind after the copy is gone, although the surviving object still holds four titles.
TEST_F(MoreGamesTest, ALaterCopyRemovesItselfAfterOverwritingTheCount) {
    EXPECT_EQ(engine->FindByPath("MoreGamesCopy"), nullptr);
    EXPECT_EQ(MoreGames::Instance().get(), games);
    EXPECT_EQ(games->sceneObject()->name, "MoreGames");
    EXPECT_EQ(MoreGames::count, 0);  // the copy had no catalogue
    EXPECT_EQ(games->titles().size(), 4u);
}

// Opening entry i stores i + 1 under "url_" followed by i, so entries 0, 1 and 2 leave 1, 2 and 3.
// Entry 3 opens its page but leaves no key. Once the first three keys are there, ShowLocalAd no
// longer shows the pop-up.
TEST_F(MoreGamesTest, OpeningTheFirstThreeEntriesIsRecordedAndThenThePopUpStaysAway) {
    // Switched on first to show that ShowLocalAd also hides the quit panel.
    Panel("quitGameObj")->SetActive(true);
    ASSERT_TRUE(Press("Buttons/ShowLocalAd"));
    EXPECT_TRUE(Panel("popAdObj")->activeSelf());
    EXPECT_FALSE(Panel("quitGameObj")->activeSelf());
    games->ClosePopAd();
    EXPECT_FALSE(Panel("popAdObj")->activeSelf());

    games->ClickUrl(0);
    ASSERT_TRUE(Press("Buttons/ClickSpecialUrl"));  // entry 1
    games->ClickUrl(3);
    EXPECT_EQ(engine->openedUrls(),
              (Lines{StorePage(games->packageIds()[0]), StorePage(games->packageIds()[1]),
                     StorePage(games->packageIds()[3])}));
    EXPECT_EQ(KeyStore::GetInt("url_0"), 1);
    EXPECT_EQ(KeyStore::GetInt("url_1"), 2);
    EXPECT_FALSE(KeyStore::Has("url_3"));
    ASSERT_TRUE(Press("Buttons/ShowLocalAd"));  // entry 2 not opened yet
    EXPECT_TRUE(Panel("popAdObj")->activeSelf());
    games->ClosePopAd();

    games->ClickSpecialUrl(2);
    EXPECT_EQ(KeyStore::GetInt("url_2"), 3);
    ASSERT_TRUE(Press("Buttons/ShowLocalAd"));
    EXPECT_FALSE(Panel("popAdObj")->activeSelf());
}

// Dropped ids leave no gap: "com.b" moves to index 0 and index 1 is out of range, even though the
// text has a second entry. Such an index, like a negative one, must neither open a page nor store
// a key.
TEST_F(MoreGamesTest, AnIndexBeyondTheKeptPackageIdsOpensAndRecordsNothing) {
    TextAsset asset;
    asset.text = "T0\norg.example\nD0\nT1\ncom.b\nD1";  // one package id kept
    games->gameInfo = &asset;
    games->SetContents();
    games->ClickUrl(1);
    games->ClickSpecialUrl(-1);
    EXPECT_TRUE(engine->openedUrls().empty());
    EXPECT_FALSE(KeyStore::Has("url_1"));
    games->ClickUrl(0);  // title T0, but the first kept package id is entry 1's
    EXPECT_EQ(engine->openedUrls(), (Lines{StorePage("com.b")}));
    EXPECT_EQ(KeyStore::GetInt("url_0"), 1);
}

TEST_F(MoreGamesTest, TheQuitHandlersOpenTheDeveloperPageAndLeaveTheQuitPanel) {
    Panel("quitGameObj")->SetActive(true);
    games->OpenQuitGame();
    games->OpenMoreGames();
    games->OpenMoreGamesFromQuit();
    // Three equal strings, one for each of the three handlers called above.
    EXPECT_EQ(engine->openedUrls(), Lines(3, GameConfig::Current().DeveloperPage()));
    EXPECT_TRUE(Panel("quitGameObj")->activeSelf());
    games->CloseMoreGames();
    games->CloseQuitGame();
    EXPECT_FALSE(Panel("quitGameObj")->activeSelf());
    games->DownloadForFree();
    games->DownGame();
    EXPECT_EQ(LogCount(LogLevel::Info, "download for free!"), 1u);
    EXPECT_EQ(LogCount(LogLevel::Info, "download game!"), 1u);
    // Quitting just raises a flag on the engine, so the test goes on and can read it.
    games->CloseApp();
    EXPECT_TRUE(engine->quitRequested());
}

}  // namespace
}  // namespace furrow::promo_test

/*
 * Parses the promoted-games text into three lists and serves them by index, along with store links
 * and panel switching. OnCreate reads the text, then either keeps this object across scenes or
 * destroys it as a surplus copy; OnStart hides the panels. A click opens the entry's store page,
 * using the address prefix from GameConfig, and records the click in KeyStore. ShowLocalAd
 * consults those records before it shows the pop-up.
 */
#include "game/promo/MoreGames.hpp"

#include <cstddef>
#include <optional>
#include <string_view>

#include "game/frontend/SavedState.hpp"
#include "game/promo/GameConfig.hpp"
#include "game/promo/TavmoSdk.hpp"
#include "kit/android/AndroidBridge.hpp"
#include "kit/android/JavaClass.hpp"

namespace furrow {

namespace {

constexpr int kRecordedEntries = 3;  // only the first three promoted entries are recorded

template <class T>
T At(const std::vector<T>& v, int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= v.size()) return T{};
    return v[static_cast<std::size_t>(i)];
}

}  // namespace

Ref<MoreGames> MoreGames::Instance() {
    // An empty result is not final: the search runs again on the next call, so asking before a
    // MoreGames is loaded does not block later calls.
    if (!_instance) _instance = FindAnyOfType<MoreGames>();
    return _instance;
}

void MoreGames::OnCreate() {
    // Parsed before the singleton check, so even a copy about to be destroyed updates the shared
    // count.
    SetContents();
    count = static_cast<int>(moregame_titles.size());
    if (_instance && _instance.get() != this) {
        Object::Destroy(sceneObject());
        return;
    }
    _instance = this;
    Object::KeepAcrossScenes(sceneObject());
}

void MoreGames::OnStart() {
    // Without this test a copy marked for destruction in OnCreate could replace the kept instance
    // here.
    if (sceneObject()->destroying()) return;
    _instance = this;
    HideAllObjs();
}

// Three lines "Farm", "com.farm" and "Grow corn", each ended by a line feed, split into four
// pieces: title, package id, description and an empty piece that is skipped. Callers use one index
// for all three lists, so each entry needs its three pieces filled for the lists to stay in step.
void MoreGames::SetContents() {
    moregame_titles.clear();
    moregame_des.clear();
    moregame_url.clear();
    const std::string text = gameInfo ? gameInfo->text : std::string();
    std::vector<std::string_view> pieces;
    // The pieces are views into the local text, which must outlive them; the lists receive copies.
    std::string_view rest = text;
    for (std::size_t at = rest.find('\n'); at != std::string_view::npos; at = rest.find('\n')) {
        pieces.push_back(rest.substr(0, at));
        rest.remove_prefix(at + 1);
    }
    pieces.push_back(rest);
    // Fewer than three pieces cannot hold one entry. Empty text gives a single empty piece, so the
    // lists stay empty without an error line.
    if (pieces.size() < 3) {
        for (std::string_view p : pieces) {
            if (!p.empty()) Log::Error("contents has error.");
        }
        return;
    }
    // A piece's role is its position mod 3; empty pieces keep their place but give no value.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string_view p = pieces[i];
        if (p.empty()) continue;
        switch (i % 3) {
            case 0:
                moregame_titles.emplace_back(p);
                break;
            case 1:
                if (p.find("com.") != std::string_view::npos)
                    moregame_url.emplace_back(p);
                else  // dropped; said for whoever edits the file, never shown to the player
                    Log::Warning("text/" + (gameInfo ? gameInfo->name : std::string()) + ".txt: line " +
                                 std::to_string(i + 1) + ": package id without \"com.\", dropped: \"" +
                                 std::string(p.substr(0, 40)) + (p.size() > 40 ? "...\"" : "\""));
                break;
            default:
                moregame_des.emplace_back(p);
                break;
        }
    }
}

void MoreGames::HideAllObjs() {
    moreGameObj->SetActive(false);
    quitGameObj->SetActive(false);
    popAdObj->SetActive(false);
}

void MoreGames::ShowLocalAd() {
    // Once the recorded entries have all been opened, the pop-up is no longer offered and the
    // panels stay as they are.
    if (AllClickUrl()) return;
    popAdObj->SetActive(true);
    moreGameObj->SetActive(false);
    quitGameObj->SetActive(false);
}

bool MoreGames::AllClickUrl() const {
    for (int i = 0; i < kRecordedEntries; ++i) {
        if (KeyStore::GetInt(SavedState::UrlKey(i), 0) < 1) return false;
    }
    return true;
}

void MoreGames::SaveClickUrlIdx(int _idx) {
    if (_idx < 0 || _idx >= kRecordedEntries) return;
    // Stored one higher than the index, so entry 0 saves 1 and passes the test in AllClickUrl,
    // where an absent key reads as 0.
    KeyStore::SetInt(SavedState::UrlKey(_idx), _idx + 1);
}

// The upper bound is the number of package ids, not of titles. Entries from index 3 on open too,
// but SaveClickUrlIdx ignores them.
void MoreGames::OpenEntry(int _idx) {
    if (_idx < 0 || static_cast<std::size_t>(_idx) >= moregame_url.size()) return;
    App::OpenUrl(GameConfig::Current().appDetailsPrefix +
                         moregame_url[static_cast<std::size_t>(_idx)]);
    SaveClickUrlIdx(_idx);
}

void MoreGames::ClickUrl(int _idx) { OpenEntry(_idx); }
void MoreGames::ClickSpecialUrl(int _idx) { OpenEntry(_idx); }

void MoreGames::RateCurApp() {
    if (App::Platform() != Platform::Android) return;
    // Every bridge handle is given back whether or not the calls went through.
    JavaClass player(AndroidBridge::kPlayerClass);
    JavaObject activity = player.GetStaticObject(AndroidBridge::kActivityField);
    JavaObject context = activity.CallObject("getApplicationContext");
    const std::optional<std::string> packageName = context.CallString("getPackageName");
    context.Release();
    activity.Release();
    player.Release();
    // The name is a std::string of its own, so it stays usable after the Java handles above are
    // released.
    if (!packageName) return;
    App::OpenUrl(GameConfig::Current().appDetailsPrefix + *packageName);
}

// Without a TavmoSdk instance the request is dropped. OpenMoreGamesFromQuit and OpenQuitGame end
// here as well.
void MoreGames::OpenMoreGames() {
    if (Ref<TavmoSdk> sdk = TavmoSdk::Instance) sdk->OpenMoreGame();
}

void MoreGames::CloseQuitGame() { quitGameObj->SetActive(false); }
void MoreGames::ClosePopAd() { popAdObj->SetActive(false); }
void MoreGames::CloseApp() { App::Quit(); }
void MoreGames::DownloadForFree() { Log::Info("download for free!"); }
void MoreGames::DownGame() { Log::Info("download game!"); }

Ref<Texture> MoreGames::GetBannerIconTexture(int _idx) const { return At(icon_sprite, _idx); }
Ref<Texture> MoreGames::GetNormalIconTexture(int _idx) const { return At(icon_sprite, _idx); }
Ref<Texture> MoreGames::GetBannerTexture(int _idx) const { return At(big_sprite, _idx); }
std::string MoreGames::GetBannerTitle(int _idx) const { return At(moregame_titles, _idx); }
std::string MoreGames::GetMoreGameTitle(int _idx) const { return At(moregame_titles, _idx); }
std::string MoreGames::GetMoreGameDes(int _idx) const { return At(moregame_des, _idx); }

// Of the catalogue's texts only the source, gameInfo, is registered; the lists are derived from it
// in SetContents.
void MoreGames::Register(Registry& r) {
    r.Type<MoreGames>("MoreGames")
        .Field("icon_sprite", &MoreGames::icon_sprite)
        .Field("big_sprite", &MoreGames::big_sprite)
        .Field("gameInfo", &MoreGames::gameInfo)
        .Field("moreGameObj", &MoreGames::moreGameObj)
        .Field("quitGameObj", &MoreGames::quitGameObj)
        .Field("popAdObj", &MoreGames::popAdObj)
        .Method("SetContents", &MoreGames::SetContents)
        .Method("HideAllObjs", &MoreGames::HideAllObjs)
        .Method("ShowLocalAd", &MoreGames::ShowLocalAd)
        .Method("ClickUrl", &MoreGames::ClickUrl)
        .Method("ClickSpecialUrl", &MoreGames::ClickSpecialUrl)
        .Method("RateApp", &MoreGames::RateApp)
        .Method("OpenMoreGames", &MoreGames::OpenMoreGames)
        .Method("OpenMoreGamesFromQuit", &MoreGames::OpenMoreGamesFromQuit)
        .Method("OpenQuitGame", &MoreGames::OpenQuitGame)
        .Method("CloseMoreGames", &MoreGames::CloseMoreGames)
        .Method("CloseQuitGame", &MoreGames::CloseQuitGame)
        .Method("ClosePopAd", &MoreGames::ClosePopAd)
        .Method("CloseApp", &MoreGames::CloseApp)
        .Method("DownloadForFree", &MoreGames::DownloadForFree)
        .Method("DownGame", &MoreGames::DownGame);
}

}  // namespace furrow

#pragma once
#include <string>
#include <vector>

#include "engine/core/Core.hpp"
#include "engine/render/Texture.hpp"

namespace furrow {

class Registry;

// The catalogue of promoted games (read once from a text asset) and the owner of the three
// promotion panels: the pop-up, the more-games grid and the quit panel. Opens promoted games'
// store pages and this app's own. A persistent singleton; a later copy removes itself.
class MoreGames : public Component {
public:
    // Number of titles in the catalogue of the newest copy created.
    static inline int count = 0;

    std::vector<Ref<Texture>> icon_sprite;
    std::vector<Ref<Texture>> big_sprite;
    Ref<TextAsset> gameInfo;
    Ref<SceneObject> moreGameObj;
    Ref<SceneObject> quitGameObj;
    Ref<SceneObject> popAdObj;

    // The kept instance; when gone, the first MoreGames of the loaded scenes (then kept).
    static Ref<MoreGames> Instance();

    void OnCreate() override;
    void OnStart() override;

    void SetContents();
    void HideAllObjs();
    void ShowLocalAd();
    void ClickUrl(int _idx);
    void ClickSpecialUrl(int _idx);
    // This app's store page; Android only.
    static void RateCurApp();
    void RateApp() { RateCurApp(); }
    void OpenMoreGames();
    void OpenMoreGamesFromQuit() { OpenMoreGames(); }
    void OpenQuitGame() { OpenMoreGames(); }
    void CloseMoreGames() {}
    void CloseQuitGame();
    void ClosePopAd();
    void CloseApp();
    void DownloadForFree();
    void DownGame();

    // Out of range: an empty texture or text.
    Ref<Texture> GetBannerIconTexture(int _idx) const;
    Ref<Texture> GetNormalIconTexture(int _idx) const;
    Ref<Texture> GetBannerTexture(int _idx) const;
    std::string GetBannerTitle(int _idx) const;
    std::string GetMoreGameTitle(int _idx) const;
    std::string GetMoreGameDes(int _idx) const;

    // The catalogue as read, in catalogue order (package ids only where they contain "com.").
    const std::vector<std::string>& titles() const { return moregame_titles; }
    const std::vector<std::string>& packageIds() const { return moregame_url; }
    const std::vector<std::string>& descriptions() const { return moregame_des; }

    static void Register(Registry& r);

private:
    static inline Ref<MoreGames> _instance;

    bool AllClickUrl() const;
    void SaveClickUrlIdx(int _idx);
    void OpenEntry(int _idx);

    std::vector<std::string> moregame_titles;
    std::vector<std::string> moregame_des;
    std::vector<std::string> moregame_url;
};

}  // namespace furrow

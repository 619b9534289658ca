#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Core.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/Text.hpp"

namespace furrow {

class Registry;

// The pop-up promo panel: a three-page carousel of the first three catalogue entries on a 9 s
// cycle of game time, sliding on unscaled time, with the current entry's icon, title and a
// random review count; also carries quit-confirmation handlers.
class UISdkInterstitial : public Component {
public:
    static constexpr float kPageWidth = 892;

    // The current page 0, 1 or 2: the catalogue entry shown and opened (both carousels write it).
    static inline int _index = 0;

    Ref<Transform> content;
    float distance = 0;  // content x: 892 page 0, 0 page 1, -892 page 2
    float time = 0;      // game seconds since the cycle began
    Ref<Image> dot1, dot2, dot3;
    std::vector<Ref<RawImage>> pop_image;
    Ref<RawImage> pop_icon;
    Ref<Text> pop_name;
    Ref<Text> pop_pinglun;

    static Ref<UISdkInterstitial> Instance() { return _instance; }

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    void UpdateScroll();
    void OpenBigURL();
    void QuitGame_BtnNo();
    void QuitGame_BtnYes();
    void QuitGame_BtnMoreGame();
    void OnBtnCloseClick(SceneObject* _obj);
    void OnDownloadClick() {}

    // "(" thousands "," remainder ")" for a count n, e.g. 1005 gives "(1,5)".
    static std::string PinglunText(int n);

    static void Register(Registry& r);

private:
    static inline Ref<UISdkInterstitial> _instance;

    void UpdateCurBanner() {}
    void CheckDot() {}
    void OpenCurBannerUrl(SceneObject* _obj);
    Routine Init();
    void UpdateCurGamePage();
    std::string GetPinglunNum() const;
    void ColourDots(int page);

    Vector3 contentVec;
    float bounceFri = 3000;  // slide speed, position units per unscaled second
    std::array<std::string, 3> pinglunNum;
};

}  // namespace furrow

/*
 * Slides a pop-up panel through three promoted games and shows the details of the current one.
 * OnEnable restarts the cycle and starts Init, which after a short wait fills the banners and puts
 * the content on page 0. Each frame UpdateScroll advances time, moves distance, sets _index and
 * refreshes icon, title and count. The banner click opens the entry at _index, so it follows the
 * page on show. MoreGames supplies the catalogue and must exist while the panel runs.
 */
#include "game/promo/UISdkInterstitial.hpp"

#include <cstddef>

#include "game/promo/MoreGames.hpp"
#include "game/promo/TavmoSdk.hpp"

namespace furrow {

namespace {
// Seconds into the cycle: page 0 holds until 3, page 1 until 6 and page 2 until 9, when the cycle
// restarts.
constexpr float kFirstThreshold = 3;
constexpr float kSecondThreshold = 6;
constexpr float kWrapTime = 9;
}  // namespace

void UISdkInterstitial::OnEnable() {
    time = 0;
    // Drawn once per opening, so each page keeps its number while the panel stays open.
    for (auto& text : pinglunNum) text = GetPinglunNum();
    StartRoutine(Init());
}

void UISdkInterstitial::OnStart() {
    _instance = this;
    CallEvery("UpdateCurBanner", 2, 2);
    CallEvery("CheckDot", 0, 0.5f);
}

void UISdkInterstitial::OnFrame() { UpdateScroll(); }

void UISdkInterstitial::OnDisable() {
    // _index is static and outlives this panel, so it is put back to the first page here.
    _index = 0;
    time = 0;
}

void UISdkInterstitial::UpdateScroll() {
    time += Time::Delta();
    // The slide itself runs on unscaled time, so one under way finishes while the game is paused.
    const float step = Time::UnscaledDelta() * bounceFri;
    // At 3000 units a second the 892 units take about 0.3 s; a frame of 0.02 s moves 60. The clamp
    // ends at 0, and the distance test then keeps this block idle.
    if (time > kFirstThreshold && distance > 0) {
        distance -= step;
        if (distance < 0) distance = 0;
        ColourDots(1);
        _index = 1;
    }
    // Placed after the first block, so a long frame that passes both thresholds still ends with
    // page 2's dots and index. The clamp holds the content at -892 until the wrap.
    if (time > kSecondThreshold && time < kWrapTime) {
        distance -= step;
        if (distance < -kPageWidth) distance = -kPageWidth;
        ColourDots(2);
        _index = 2;
    }
    // Jumps back to page 0 without a slide, and the time beyond 9 s is dropped.
    if (time > kWrapTime) {
        distance = kPageWidth;
        ColourDots(0);
        time = 0;
        _index = 0;
    }
    contentVec = Vector3(distance, 0, 0);
    content->localPosition = contentVec;
    UpdateCurGamePage();
}

void UISdkInterstitial::ColourDots(int page) {
    dot1->color = page == 0 ? Color::gray() : Color::white();
    dot2->color = page == 1 ? Color::gray() : Color::white();
    dot3->color = page == 2 ? Color::gray() : Color::white();
}

// _index must stay within 0 to 2, as pinglunNum has three entries.
void UISdkInterstitial::UpdateCurGamePage() {
    Ref<MoreGames> games = MoreGames::Instance();
    pop_icon->texture = games->GetBannerIconTexture(_index);
    pop_name->text = games->GetBannerTitle(_index);
    pop_pinglun->text = pinglunNum[static_cast<std::size_t>(_index)];
}

Routine UISdkInterstitial::Init() {
    co_await WaitForSeconds(0.1f);
    Ref<MoreGames> games = MoreGames::Instance();
    for (std::size_t i = 0; i < pop_image.size(); ++i)
        pop_image[i]->texture = games->GetBannerTexture(static_cast<int>(i));
    // Undoes the position left by an earlier opening, since OnEnable resets time but not distance.
    distance = kPageWidth;
    _index = 0;
    contentVec = Vector3(distance, 0, 0);
    content->localPosition = contentVec;
    ColourDots(0);
}

std::string UISdkInterstitial::PinglunText(int n) {
    return "(" + std::to_string(n / 1000) + "," + std::to_string(n % 1000) + ")";
}

std::string UISdkInterstitial::GetPinglunNum() const { return PinglunText(Random::Range(1000, 5000)); }

void UISdkInterstitial::OpenBigURL() { MoreGames::Instance()->ClickSpecialUrl(_index); }
void UISdkInterstitial::OpenCurBannerUrl(SceneObject* /*_obj*/) { OpenBigURL(); }
void UISdkInterstitial::QuitGame_BtnNo() { sceneObject()->SetActive(false); }
void UISdkInterstitial::QuitGame_BtnYes() { App::Quit(); }

void UISdkInterstitial::QuitGame_BtnMoreGame() {
    if (Ref<TavmoSdk> sdk = TavmoSdk::Instance) sdk->OpenMoreGame();
}

void UISdkInterstitial::OnBtnCloseClick(SceneObject* /*_obj*/) { sceneObject()->SetActive(false); }

// CallEvery in OnStart refers to UpdateCurBanner and CheckDot by text, so these names must match
// it.
void UISdkInterstitial::Register(Registry& r) {
    r.Type<UISdkInterstitial>("UISdkInterstitial")
        .Field("content", &UISdkInterstitial::content)
        .Field("distance", &UISdkInterstitial::distance)
        .Field("time", &UISdkInterstitial::time)
        .Field("dot1", &UISdkInterstitial::dot1)
        .Field("dot2", &UISdkInterstitial::dot2)
        .Field("dot3", &UISdkInterstitial::dot3)
        .Field("pop_image", &UISdkInterstitial::pop_image)
        .Field("pop_icon", &UISdkInterstitial::pop_icon)
        .Field("pop_name", &UISdkInterstitial::pop_name)
        .Field("pop_pinglun", &UISdkInterstitial::pop_pinglun)
        .Method("UpdateScroll", &UISdkInterstitial::UpdateScroll)
        .Method("OpenBigURL", &UISdkInterstitial::OpenBigURL)
        .Method("OpenCurBannerUrl", &UISdkInterstitial::OpenCurBannerUrl)
        .Method("QuitGame_BtnNo", &UISdkInterstitial::QuitGame_BtnNo)
        .Method("QuitGame_BtnYes", &UISdkInterstitial::QuitGame_BtnYes)
        .Method("QuitGame_BtnMoreGame", &UISdkInterstitial::QuitGame_BtnMoreGame)
        .Method("OnBtnCloseClick", &UISdkInterstitial::OnBtnCloseClick)
        .Method("OnDownloadClick", &UISdkInterstitial::OnDownloadClick)
        .Method("UpdateCurBanner", &UISdkInterstitial::UpdateCurBanner)
        .Method("CheckDot", &UISdkInterstitial::CheckDot);
}

}  // namespace furrow

#pragma once
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Core.hpp"
#include "game/frontend/SavedState.hpp"
#include "game/promo/AtomicEvent.hpp"
#include "kit/ads/InterstitialAd.hpp"
#include "kit/ads/RewardedVideoAd.hpp"
#include "kit/ads/ShowResult.hpp"
#include "kit/android/JavaObject.hpp"

namespace furrow {

class Registry;

// The game's one gateway to advertising, the toast, the store links and the native messages of
// the Android side. A persistent singleton: the first gateway lives for the run, later copies
// remove themselves. The ad start-up runs once per process.
class TavmoSdk : public Component {
public:
    using Action = std::function<void()>;

    // Banner positions and sizes.
    static constexpr int POS_TOP = 0;
    static constexpr int POS_BTOM = 1;
    static constexpr int TYPE_BIG = 0;
    static constexpr int TYPE_SMALL = 1;

    static constexpr std::string_view kRewardedPlacement = "rewardedVideo";
    static constexpr std::string_view kVideoNotReady = "Sorry,video is not ready ,please wait !";

    // The live gateway, empty when none exists. Callers check it before use:
    //   if (Ref<TavmoSdk> sdk = TavmoSdk::Instance) sdk->ShowInterstitial();
    static inline Ref<TavmoSdk> Instance;
    // The ad start-up has run in this process.
    static inline bool IsAdInitDone = false;
    // Rewarded-video unit of the ads plug-in; the empty text switches the plug-in's videos off.
    static inline std::string adVideoId;

    // --- scene fields ---------------------------------------------------------------------
    Ref<SceneObject> moregameObj;     // the more-games panel template; may be none
    Ref<SceneObject> curMoreGameObj;  // made from it by the start-up
    std::vector<std::string> iapItemIntegrateId;
    std::vector<std::string> iapItemOriginId;
    std::string OmbrelAppId;
    std::string OmbrelAppKey;
    std::vector<std::string> OmbrelIapItemOriginId;
    std::string curGamePackage;

    // --- configuration (config.json) ------------------------------------------------------
    std::string adUnitId;
    std::string adBannerId;
    std::string videoAdsGameId;
    float curTime = 0;  // game time of the last interstitial request on Android

    // --- life cycle -------------------------------------------------------------------------
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnInit();
    void InitVideoAd();

    // --- rewarded video ---------------------------------------------------------------------
    // handleFinished runs on the main thread only once the video earned its reward; when no
    // video is ready a load starts, the not-ready toast shows and the callback is dropped.
    static void ShowVideoAd(Action handleFinished);
    static void PlayVideo(Action _videoComplete) { ShowVideoAd(std::move(_videoComplete)); }
    // Readiness of the video-ads package's default placement; the zone is not passed on.
    static bool IsReady(std::string_view zoneID = {});
    // Shows a placement of the video-ads package (empty zone: its default) and routes the
    // result to the handlers, which replace those of the previous call.
    static void ShowAd(std::string_view zoneID = {}, Action handleFinished = {}, Action handleSkipped = {},
                       Action handleFailed = {}, Action onContinue = {});
    // The package's result, on the main thread; values other than the three run no handler.
    static void HandleShowResult(ShowResult result);
    static bool isShowing();
    static bool isSupported();
    static bool isInitialized();

    // --- interstitial -----------------------------------------------------------------------
    // Android only: shows a loaded interstitial, otherwise only starts loading it.
    void ShowInterstitial();
    void ShowInterstitialAndVideoAd();

    // --- toast and links --------------------------------------------------------------------
    // A long Android toast, posted to the UI thread; nothing elsewhere.
    static void showToast(const std::string& msg);
    // The publisher's developer page in the store, on every platform.
    void OpenMoreGame();
    void CloseMoreGame() {}
    // This game's own store page (Android only).
    void RateApp();
    // Opens the quit panel when one exists.
    void OnQuitGame();
    void CloseQuitGame() {}

    // --- banner and watch cooldown (no caller in the game) -----------------------------------
    void LoadBannerAd();
    void ShowBannerAd();
    void HideBannerAd();
    void CloseBanner() { HideBannerAd(); }
    static void SetLastWatchTime();
    static bool IsCoolingDownOver();
    static std::string GetCoolingDownTime();
    void ReleaseSdk();

    // --- payment hooks and native messages ----------------------------------------------------
    static inline bool IsInitSuc = false;
    // Raised with a product id when a purchase is reported; subscribe from any thread.
    static inline AtomicEvent<const std::string&> PaySuccess;
    static inline AtomicEvent<> VideoComplete;
    std::string logInfo() const { return {}; }

    void OnPaySuccess(const std::string& productId);
    void PaySuccessOmbrel(const std::string& goodsAndOrder);
    void InitPaySucess();
    void TestVideoSuc();
    void TestPaySuc(const std::string& unused);
    int GetItemIdx(const std::string& _itemName) const;
    std::string GetIteamName(int _idx) const;
    void PayFor(int _idx);
    void PayFor(const std::string& _pId);
    std::string GetProductId(int _idx) const;
    std::string GetProductIdentifier(const std::string& id) const { return id; }
    void OnExit();
    void DeleteOrderId(const std::string& _orderId);
    void ToastTextTest(const std::string& _text);
    std::string GetProductInfo(const std::string& _product_id, const std::string& _price);

    // The state a new process starts with, for hosts that run several engines in one process
    // (tests, the script player). Main thread, between engines or before the first gateway.
    static void ResetProcessState();
    static void Register(Registry& r);

private:
    static constexpr std::string_view watchVideoTimeTag = SavedState::Key::watchVideoTime;
    static constexpr float collingDownTime = 3600;

    void InitPay();
    void InitAd();
    void InitMoreGame();
    void CreateInterstitialAd();
    void VideoSuc();
    bool IsproIdLegal(const std::string& _id) const;
    static void CreateVideoAd();
    static void LoadRewardVideoAd();
    static void PlayRewardVideoAd();
    static void LoadInterstitialAd();
    static void PlayInterstitialAd();
    static void OnRewardedVideoComplete(const AdReward& reward);
    static void OnAdClosed();
    static std::string adTag() { return "default"; }
    // Plug-in events come on its callback thread; their work runs on the main thread, in order.
    static void HandOver(Action work);

    static inline std::unique_ptr<InterstitialAd> interstitialAd;
    static inline std::unique_ptr<RewardedVideoAd> videoAd;
    static inline int rewardedHandler = 0;
    static inline int closedHandler = 0;
    static inline Action adVideoComplete;
    static inline Action _handleFinished, _handleSkipped, _handleFailed, _onContinue;
    static inline std::chrono::sys_seconds nextWatchDateTime{};
    static inline int curCoin = 0;
    // The engine whose main thread takes the plug-in's events; read on the callback thread.
    static inline std::atomic<Engine*> eventTarget{nullptr};

    std::string pre_url;
    std::string dev_name;
    // The activity the payment calls address; nothing connects it.
    JavaObject currentActivity;
};

}  // namespace furrow

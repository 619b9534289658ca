/*
 * Runs adverts, toasts, store links and payment messages for the game through one object that
 * outlives scene changes. OnCreate claims Instance and copies the configuration, then OnStart
 * leads through OnInit to the ad objects, which are built once per process. Rewarded videos have
 * two sources, VideoAds first and the RewardedVideoAd object second, and both report to stored
 * callbacks. Events of the ad objects go through HandOver to the main thread of the engine in
 * eventTarget. The ads, callbacks and cooldown time are static, so they outlast a single component
 * until ResetProcessState clears them.
 */
#include "game/promo/TavmoSdk.hpp"

#include <ctime>
#include <iomanip>
#include <optional>
#include <sstream>

#include "game/frontend/DeviceClock.hpp"
#include "game/promo/GameConfig.hpp"
#include "game/promo/MoreGames.hpp"
#include "game/promo/QuitGameNormal.hpp"
#include "kit/ads/AdRequest.hpp"
#include "kit/ads/AdReward.hpp"
#include "kit/ads/InterstitialAd.hpp"
#include "kit/ads/RewardedVideoAd.hpp"
#include "kit/ads/VideoAds.hpp"
#include "kit/android/AndroidBridge.hpp"
#include "kit/android/JavaClass.hpp"

namespace furrow {

namespace {

// Writer and reader share this format. Changing it can make ParseLocal reject times saved earlier,
// and InitVideoAd then falls back to the current time.
constexpr const char* kLocalDateTime = "%Y-%m-%d %H:%M:%S";

bool OnAndroid() { return App::Platform() == Platform::Android; }

// The watch cooldown keeps local date-times, saved in this text form.
std::string FormatLocal(std::chrono::sys_seconds t) {
    // The count is already in whole seconds since 1970-01-01 UTC, the unit time_t has on POSIX
    // systems, so it needs no scaling.
    const std::time_t tt = static_cast<std::time_t>(t.time_since_epoch().count());
    std::tm local{};
    // Fills the caller's own struct, whereas localtime would share one static buffer between
    // threads.
    localtime_r(&tt, &local);
    std::ostringstream out;
    out << std::put_time(&local, kLocalDateTime);
    return out.str();
}

// Gives no value unless the whole text matches, so a caller needs a fallback. "2024-01-02
// 03:04:05" is accepted, also with spaces behind it, but with an "x" behind it the end-of-text
// test rejects it.
std::optional<std::chrono::sys_seconds> ParseLocal(const std::string& text) {
    std::tm local{};
    std::istringstream in(text);
    in >> std::get_time(&local, kLocalDateTime);
    // This test has to come before std::ws, which may itself set the fail bit on a stream already
    // at its end. After that, only eof() is a reliable answer.
    if (in.fail()) return std::nullopt;
    in >> std::ws;
    if (!in.eof()) return std::nullopt;
    // -1 makes mktime work out whether daylight saving applies. The zero left by the initialiser
    // would claim standard time and could shift summer times by an hour.
    local.tm_isdst = -1;
    const std::time_t tt = std::mktime(&local);
    // mktime reports failure as -1, so the single second before the epoch counts as a failure too.
    if (tt == static_cast<std::time_t>(-1)) return std::nullopt;
    return std::chrono::sys_seconds(std::chrono::seconds(tt));
}

// "{0:D2}": at least two digits, the sign in front.
std::string TwoDigits(long long v) {
    // The sign comes off first so that the padding counts digits only: -5 becomes "5", "05" and
    // then "-05", while 123 stays "123".
    const long long magnitude = v < 0 ? -v : v;
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 2) digits.insert(0, 1, '0');
    return v < 0 ? "-" + digits : digits;
}

}  // namespace

// --- life cycle -------------------------------------------------------------------------------

void TavmoSdk::OnCreate() {
    // The native messages of the Android side address the object by this name.
    sceneObject()->name = "TavmoSdk";
    // A second gateway leaves before it touches Instance or eventTarget, so the first one's state
    // stays as it was.
    if (Instance && Instance.get() != this) {
        Object::Destroy(sceneObject());
        return;
    }
    Instance = this;
    Object::KeepAcrossScenes(sceneObject());
    // The release store pairs with the acquire load in HandOver: a callback thread that sees this
    // pointer also sees the writes made before it.
    eventTarget.store(Engine::Current(), std::memory_order_release);

    // The ids have to be in place before OnStart, because InitVideoAd and CreateInterstitialAd
    // pass them on to the ad packages.
    const GameConfig& cfg = GameConfig::Current();
    adUnitId = cfg.adUnitId;
    adBannerId = cfg.adBannerId;
    videoAdsGameId = cfg.videoAdsGameId;
    pre_url = cfg.developerPagePrefix;
    dev_name = cfg.developerName;
}

void TavmoSdk::OnStart() {
    // A copy that removes itself takes no part: neither the start-up nor the more-games panel.
    if (Instance.get() != this) return;
    OnInit();
}

void TavmoSdk::OnDestroy() {
    // A copy being removed must not cut the living gateway off from its events.
    if (Instance.get() != this) return;
    Engine* mine = Engine::Current();
    // Clears the target only while it still names this engine. If another engine has stored itself
    // meanwhile, the exchange fails and that engine keeps receiving events.
    eventTarget.compare_exchange_strong(mine, nullptr, std::memory_order_acq_rel);
}

// The flag guards the ad set-up alone. The panel step runs on each call, so a later gateway in the
// same process gets its own panel but goes on using the existing ad objects.
void TavmoSdk::OnInit() {
    if (!IsAdInitDone) {
        IsAdInitDone = true;
        InitPay();
        InitVideoAd();
        InitAd();
    }
    InitMoreGame();
}

void TavmoSdk::InitPay() { Log::Info("Start InitSDK!"); }

void TavmoSdk::InitVideoAd() {
    VideoAds::Initialize(videoAdsGameId, /*testMode=*/false);
    const auto now = DeviceClock::UtcNow();
    // With nothing saved, the default is the present time, so the cooldown is over once the clock
    // moves past this second. Unreadable text ends the same way through value_or.
    const std::string saved = KeyStore::GetText(watchVideoTimeTag, FormatLocal(now));
    nextWatchDateTime = ParseLocal(saved).value_or(now);
    // Must be set before CreateVideoAd, which builds the ad object with this id.
    adVideoId = GameConfig::Current().adVideoId;
    CreateVideoAd();
}

// On other platforms interstitialAd stays null, and the load and play methods then do nothing.
void TavmoSdk::InitAd() {
    if (OnAndroid()) CreateInterstitialAd();
}

void TavmoSdk::InitMoreGame() {
    if (moregameObj) curMoreGameObj = SceneObject::Instantiate(moregameObj.get());
}

// Can run again through InitVideoAd. The ad object is then kept with the unit id it was built
// with, and the old handler is removed before the new one is added, so that one reward is not
// handed over twice.
void TavmoSdk::CreateVideoAd() {
    if (!videoAd) videoAd = std::make_unique<RewardedVideoAd>(adVideoId);
    videoAd->OnUserEarnedReward.Remove(rewardedHandler);
    // The reward is captured by value because the posted work runs later, when the event's
    // reference may no longer be valid.
    rewardedHandler = videoAd->OnUserEarnedReward.Add(
        [](const AdReward& reward) { HandOver([reward] { OnRewardedVideoComplete(reward); }); });
    LoadRewardVideoAd();
}

// Prepares the object but starts no load, unlike CreateVideoAd. The first load comes from a
// PlayInterstitialAd call that finds nothing ready.
void TavmoSdk::CreateInterstitialAd() {
    if (!interstitialAd) interstitialAd = std::make_unique<InterstitialAd>(adUnitId);
    interstitialAd->OnAdClosed.Remove(closedHandler);
    closedHandler = interstitialAd->OnAdClosed.Add([] { HandOver([] { OnAdClosed(); }); });
}

void TavmoSdk::HandOver(Action work) {
    // Work is dropped when no engine is set, as after OnDestroy or ResetProcessState has cleared
    // the target.
    if (Engine* e = eventTarget.load(std::memory_order_acquire)) e->mainThread().Post(std::move(work));
}

void TavmoSdk::ResetProcessState() {
    Instance.reset();
    IsAdInitDone = false;
    adVideoId.clear();
    // The handlers come off while the ad objects and the handler ids still exist; both are cleared
    // just below.
    if (videoAd) videoAd->OnUserEarnedReward.Remove(rewardedHandler);
    if (interstitialAd) interstitialAd->OnAdClosed.Remove(closedHandler);
    videoAd.reset();
    interstitialAd.reset();
    rewardedHandler = closedHandler = 0;
    adVideoComplete = nullptr;
    _handleFinished = _handleSkipped = _handleFailed = _onContinue = nullptr;
    nextWatchDateTime = {};
    curCoin = 0;
    IsInitSuc = false;
    eventTarget.store(nullptr, std::memory_order_release);
}

// --- rewarded video ---------------------------------------------------------------------------

void TavmoSdk::ShowVideoAd(Action handleFinished) {
    // The VideoAds package has priority and answers through HandleShowResult. The plug-in's own
    // video is tried only with a unit id set, and its reward arrives through
    // OnRewardedVideoComplete.
    if (IsReady(kRewardedPlacement)) {
        ShowAd(kRewardedPlacement, std::move(handleFinished));
        return;
    }
    if (!adVideoId.empty()) {
        if (videoAd && videoAd->IsLoaded()) {
            PlayRewardVideoAd();
            adVideoComplete = std::move(handleFinished);
            return;
        }
        // The load serves a later call; this one still ends with the toast.
        LoadRewardVideoAd();
    }
    showToast(std::string(kVideoNotReady));
}

bool TavmoSdk::IsReady(std::string_view /*zoneID*/) { return VideoAds::IsReady(); }

void TavmoSdk::ShowAd(std::string_view zoneID, Action handleFinished, Action handleSkipped,
                      Action handleFailed, Action onContinue) {
    // The handlers are stored before the readiness test, so a call that finds no ad still replaces
    // the earlier ones and runs none of its own.
    _handleFinished = std::move(handleFinished);
    _handleSkipped = std::move(handleSkipped);
    _handleFailed = std::move(handleFailed);
    _onContinue = std::move(onContinue);
    if (!IsReady(zoneID)) {
        Log::Warning("Unable to show ad. The ad placement zone " +
                          std::string(zoneID.empty() ? std::string_view("default") : zoneID) +
                          " is not ready.");
        return;
    }
    Log::Info("Showing ad now...");
    // The lambda captures nothing and the handlers are found through static fields, so one set of
    // them exists at a time.
    VideoAds::Show(zoneID, [](ShowResult result) { HandleShowResult(result); });
}

void TavmoSdk::HandleShowResult(ShowResult result) {
    // Copies: a handler may start the next show, which replaces the stored ones.
    Action handler;
    switch (result) {
        case ShowResult::Failed:
            Log::Error("The ad failed to be shown.");
            handler = _handleFailed;
            break;
        case ShowResult::Skipped:
            Log::Warning("The ad was skipped before reaching the end.");
            handler = _handleSkipped;
            break;
        case ShowResult::Finished:
            Log::Info("The ad was successfully shown.");
            handler = _handleFinished;
            break;
        default:
            break;
    }
    // Runs after the outcome's handler and for every result, including a value that matches none
    // of the three cases.
    Action then = _onContinue;
    if (handler) handler();
    if (then) then();
}

bool TavmoSdk::isShowing() { return VideoAds::isShowing(); }
bool TavmoSdk::isSupported() { return VideoAds::isSupported(); }
bool TavmoSdk::isInitialized() { return VideoAds::isInitialized(); }

void TavmoSdk::LoadRewardVideoAd() {
    if (videoAd) videoAd->LoadAd(AdRequest{});
}

void TavmoSdk::PlayRewardVideoAd() {
    if (videoAd && videoAd->IsLoaded()) {
        videoAd->Show();
        return;
    }
    LoadRewardVideoAd();
}

void TavmoSdk::OnRewardedVideoComplete(const AdReward& /*reward*/) {
    // The copy keeps the function alive while it runs, since it may call ShowVideoAd and so
    // overwrite adVideoComplete.
    Action callback = adVideoComplete;
    if (callback) callback();
}

// --- interstitial -----------------------------------------------------------------------------

void TavmoSdk::ShowInterstitial() {
    if (!OnAndroid()) return;
    PlayInterstitialAd();
    // Stamped even when PlayInterstitialAd found nothing loaded and only began a load.
    curTime = Time::Now();
}

void TavmoSdk::ShowInterstitialAndVideoAd() {
    // A ready video from either source takes precedence over the interstitial. The empty callback
    // is allowed, as both result paths test a callback before calling it.
    if (IsReady(kRewardedPlacement) || (videoAd && videoAd->IsLoaded())) {
        PlayVideo(nullptr);
        return;
    }
    ShowInterstitial();
}

void TavmoSdk::LoadInterstitialAd() {
    if (interstitialAd) interstitialAd->LoadAd(AdRequest{});
}

void TavmoSdk::PlayInterstitialAd() {
    if (interstitialAd && interstitialAd->IsLoaded()) {
        interstitialAd->Show();
        return;
    }
    LoadInterstitialAd();
}

// Fetches the next interstitial as soon as one closes, so that a later ShowInterstitial can find
// it loaded.
void TavmoSdk::OnAdClosed() { LoadInterstitialAd(); }

// --- toast and links --------------------------------------------------------------------------

void TavmoSdk::showToast(const std::string& msg) {
    if (!OnAndroid()) return;
    JavaClass player(AndroidBridge::kPlayerClass);
    JavaObject activity = player.GetStaticObject(AndroidBridge::kActivityField);
    player.Release();
    // The task owns its own handle of the activity and gives it back on the UI thread.
    JavaRunnable task([mContext = activity, msg]() mutable {
        JavaClass toastClass(AndroidBridge::kToastClass);
        JavaObject toast =
            toastClass.CallStaticObject("makeText", {mContext, msg, AndroidBridge::kLengthLong});
        // An empty toast is not shown, but the handles are still released.
        if (toast) toast.Call("show");
        toast.Release();
        toastClass.Release();
        mContext.Release();
    });
    activity.Call("runOnUiThread", {std::move(task)});
    activity.Release();
}

// The two configured parts are joined with nothing between them and no escaping, so together they
// must already form a complete address.
void TavmoSdk::OpenMoreGame() { App::OpenUrl(pre_url + dev_name); }

void TavmoSdk::RateApp() { MoreGames::RateCurApp(); }

void TavmoSdk::OnQuitGame() {
    if (QuitGameNormal* quit = QuitGameNormal::Instance.get()) quit->ShowUI();
}

// --- banner and watch cooldown ----------------------------------------------------------------

// The ads plug-in offers no banner client, so no banner view ever exists: these do nothing.
void TavmoSdk::LoadBannerAd() {}
void TavmoSdk::ShowBannerAd() {}
void TavmoSdk::HideBannerAd() {}

void TavmoSdk::SetLastWatchTime() {
    // Adds 3600 s: a video watched at 12:00:00 sets 13:00:00. The saved text lets InitVideoAd
    // restore the cooldown after a restart.
    nextWatchDateTime = DeviceClock::UtcNow() + std::chrono::seconds(static_cast<int>(collingDownTime));
    KeyStore::SetText(watchVideoTimeTag, FormatLocal(nextWatchDateTime));
}

// The comparison is strict, so the stored second itself still counts as cooling down.
bool TavmoSdk::IsCoolingDownOver() { return DeviceClock::UtcNow() > nextWatchDateTime; }

std::string TavmoSdk::GetCoolingDownTime() {
    // The remainder is split into minutes and seconds: 125 s left gives 2 and 5, shown as "02:05".
    const long long left = (nextWatchDateTime - DeviceClock::UtcNow()).count();
    return TwoDigits(left / 60 % 60) + ":" + TwoDigits(left % 60);
}

void TavmoSdk::ReleaseSdk() { Log::Info("OnDestroy!"); }

// --- payment hooks and native messages --------------------------------------------------------

void TavmoSdk::OnPaySuccess(const std::string& productId) {
    if (PaySuccess.HasHandlers()) PaySuccess.Raise(productId);
}

// Expects the product and the order parted by a semicolon: "a;b" raises "a" and deletes order "b".
// Text without a semicolon yields one piece and is ignored, and pieces after the second are not
// used.
void TavmoSdk::PaySuccessOmbrel(const std::string& goodsAndOrder) {
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (std::size_t at = goodsAndOrder.find(';'); at != std::string::npos;
         at = goodsAndOrder.find(';', from)) {
        pieces.push_back(goodsAndOrder.substr(from, at - from));
        from = at + 1;
    }
    pieces.push_back(goodsAndOrder.substr(from));
    if (pieces.size() < 2) return;
    if (PaySuccess.HasHandlers()) PaySuccess.Raise(pieces[0]);
    DeleteOrderId(pieces[1]);
}

void TavmoSdk::InitPaySucess() { IsInitSuc = true; }
void TavmoSdk::VideoSuc() { Log::Info("Video Suc!!!"); }
void TavmoSdk::TestVideoSuc() { Log::Info("watch video suc!!"); }

void TavmoSdk::TestPaySuc(const std::string& /*unused*/) {
    // The total is static and held in memory only: the first call shows 100, the next 200. Off
    // Android it still grows, but no toast appears.
    curCoin += 100;
    showToast("get total coin===" + std::to_string(curCoin));
}

// With duplicate names the first position wins. The -1 for an unknown name is outside the range
// GetIteamName accepts, which answers it with empty text.
int TavmoSdk::GetItemIdx(const std::string& _itemName) const {
    for (std::size_t i = 0; i < iapItemOriginId.size(); ++i) {
        if (iapItemOriginId[i] == _itemName) return static_cast<int>(i);
    }
    return -1;
}

std::string TavmoSdk::GetIteamName(int _idx) const {
    if (_idx < 0 || static_cast<std::size_t>(_idx) >= iapItemOriginId.size()) return {};
    return iapItemOriginId[static_cast<std::size_t>(_idx)];
}

void TavmoSdk::PayFor(int _idx) {
    // No payment service: the product name is looked up and nothing is bought.
    (void)GetIteamName(_idx);
}

void TavmoSdk::PayFor(const std::string& /*_pId*/) {}

// Searches iapItemIntegrateId, not the iapItemOriginId list that the two index look-ups above use.
bool TavmoSdk::IsproIdLegal(const std::string& _id) const {
    for (const auto& id : iapItemIntegrateId) {
        if (id == _id) return true;
    }
    return false;
}

std::string TavmoSdk::GetProductId(int /*_idx*/) const { return "id is null"; }

void TavmoSdk::OnExit() {
    // Without a connected activity there is no Java class to address, so this call and the three
    // below return early.
    if (currentActivity.IsNull()) return;
    JavaClass cls(currentActivity.className());
    cls.CallStatic("OnQuit");
}

void TavmoSdk::DeleteOrderId(const std::string& _orderId) {
    if (currentActivity.IsNull()) return;
    JavaClass cls(currentActivity.className());
    cls.CallStatic("deleteOrderId", {_orderId});
}

void TavmoSdk::ToastTextTest(const std::string& _text) {
    if (currentActivity.IsNull()) return;
    JavaClass cls(currentActivity.className());
    cls.CallStatic("ToastText", {_text});
}

std::string TavmoSdk::GetProductInfo(const std::string& _product_id, const std::string& _price) {
    if (currentActivity.IsNull()) return _price;
    JavaClass cls(currentActivity.className());
    const std::optional<std::string> info = cls.CallStaticString("getSkuInfo", {_product_id});
    // Text of one character or none counts as no information, and the caller's price is returned
    // instead.
    if (info && info->size() > 1) return *info;
    return _price;
}

// PayFor is overloaded, so the cast picks the version that takes an index; the text version is not
// registered.
void TavmoSdk::Register(Registry& r) {
    r.Type<TavmoSdk>("TavmoSdk")
        .Field("moregameObj", &TavmoSdk::moregameObj)
        .Field("curMoreGameObj", &TavmoSdk::curMoreGameObj)
        .Field("iapItemIntegrateId", &TavmoSdk::iapItemIntegrateId)
        .Field("iapItemOriginId", &TavmoSdk::iapItemOriginId)
        .Field("OmbrelAppId", &TavmoSdk::OmbrelAppId)
        .Field("OmbrelAppKey", &TavmoSdk::OmbrelAppKey)
        .Field("OmbrelIapItemOriginId", &TavmoSdk::OmbrelIapItemOriginId)
        .Field("curGamePackage", &TavmoSdk::curGamePackage)
        .Method("OnInit", &TavmoSdk::OnInit)
        .Method("InitVideoAd", &TavmoSdk::InitVideoAd)
        .Method("ShowInterstitial", &TavmoSdk::ShowInterstitial)
        .Method("ShowInterstitialAndVideoAd", &TavmoSdk::ShowInterstitialAndVideoAd)
        .Method("OpenMoreGame", &TavmoSdk::OpenMoreGame)
        .Method("CloseMoreGame", &TavmoSdk::CloseMoreGame)
        .Method("RateApp", &TavmoSdk::RateApp)
        .Method("OnQuitGame", &TavmoSdk::OnQuitGame)
        .Method("CloseQuitGame", &TavmoSdk::CloseQuitGame)
        .Method("LoadBannerAd", &TavmoSdk::LoadBannerAd)
        .Method("ShowBannerAd", &TavmoSdk::ShowBannerAd)
        .Method("HideBannerAd", &TavmoSdk::HideBannerAd)
        .Method("CloseBanner", &TavmoSdk::CloseBanner)
        .Method("ReleaseSdk", &TavmoSdk::ReleaseSdk)
        .Method("OnPaySuccess", &TavmoSdk::OnPaySuccess)
        .Method("PaySuccessOmbrel", &TavmoSdk::PaySuccessOmbrel)
        .Method("InitPaySucess", &TavmoSdk::InitPaySucess)
        .Method("VideoSuc", &TavmoSdk::VideoSuc)
        .Method("TestVideoSuc", &TavmoSdk::TestVideoSuc)
        .Method("TestPaySuc", &TavmoSdk::TestPaySuc)
        .Method("PayFor", static_cast<void (TavmoSdk::*)(int)>(&TavmoSdk::PayFor))
        .Method("OnExit", &TavmoSdk::OnExit)
        .Method("DeleteOrderId", &TavmoSdk::DeleteOrderId)
        .Method("ToastTextTest", &TavmoSdk::ToastTextTest);
}

}  // namespace furrow

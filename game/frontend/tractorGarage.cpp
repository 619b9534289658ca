/*
 * Runs the garage screen, where browsing and owning are kept apart. The arrows only change count,
 * which OnFrame turns into the one tractor model on show, while the select buttons work on the
 * saved colour, the unlock flags and the coin balance in the key store. A paid colour goes through
 * BuyOrChoose, which buys it if needed and then has Choose mark and save it. OnStart must bring
 * the saved colour, the glow and the locks into line before the player acts. The free-coins video
 * pays through a static callback.
 */
#include "game/frontend/tractorGarage.hpp"

#include <array>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/SavedState.hpp"
#include "game/frontend/ScreenRules.hpp"
#include "game/level/feedback/ButtonClick.hpp"
#include "game/promo/TavmoSdk.hpp"

namespace furrow {

using Key = SavedState::Key;
using Value = SavedState::Value;

namespace {

// The four tractor colours; `count` of a colour is its row + 1.
struct TractorColour {
    // Text stored under the tractor key when this colour is chosen; ColourOf compares against it
    // exactly.
    std::string_view saved;
    // Cost in coins, taken once from the balance, when the colour is bought.
    int price;
    std::string_view flag;  // empty: always open
};
// These are row numbers in kColours and also positions in Glows, so the three orders must change
// together.
constexpr int kRed = 0, kGreen = 1, kBlue = 2, kOrange = 3;
constexpr std::array<TractorColour, 4> kColours{{
    {Value::red, 0, {}},
    {Value::green, 6000, Key::unLockGreen},
    {Value::blue, 10000, Key::unLockBlue},
    {Value::orange, 15000, Key::unLockOrange},
}};
constexpr int kFreeCoins = 5000;
// The amount is written out here again, so a change to kFreeCoins needs the same change in this
// text.
constexpr std::string_view kFreeCoinsToast = "You Get 5000 coins !";

// Row of a saved "tractor" text; -1 for any other text.
int ColourOf(const std::string& saved) {
    for (std::size_t i = 0; i < kColours.size(); ++i)
        if (saved == kColours[i].saved) return static_cast<int>(i);
    return -1;
}

}  // namespace

// Same order as the rows of kColours, because ShowOnlyGlow is given a row number as the position.
std::array<Ref<SceneObject>, 4> tractorGarage::Glows() const { return {redGlow, GreenGlow, BlueGlow, OrangeGlow}; }

// Red has no lock and gets an empty reference, so callers deal with red before using the result.
Ref<SceneObject> tractorGarage::LockOf(int colour) const {
    switch (colour) {
        case kGreen: return greenLock;
        case kBlue: return blueLock;
        case kOrange: return orangeLock;
        default: return {};
    }
}

void tractorGarage::OnStart() {
    const int shown = ColourOf(KeyStore::GetText(Key::tractor));
    // Saved blue is row 2 and gives count 3. An unknown text gives 1, which agrees with the
    // fallback to red further down.
    count = shown < 0 ? 1 : shown + 1;

    instance = this;
    ScreenRules::NormalSpeed();

    int colour = ColourOf(KeyStore::GetText(Key::tractor));
    if (colour < 0) {
        // A missing or unknown colour is repaired in the store too, so later readers find a valid
        // one.
        KeyStore::SetText(Key::tractor, Value::red);
        colour = kRed;
    }
    // Red is handled first because it has neither an unlock flag to test nor a lock to hide.
    if (colour == kRed) {
        ScreenRules::ShowOnlyGlow(Glows(), kRed);
    } else if (ScreenRules::FlagSet(kColours[static_cast<std::size_t>(colour)].flag)) {
        LockOf(colour)->SetActive(false);
        ScreenRules::ShowOnlyGlow(Glows(), static_cast<std::size_t>(colour));
    }
    // A paid colour saved without its flag (the store changed from outside) keeps the scene's marks.

    if (ScreenRules::FlagSet(Key::unLockOrange)) orangeLock->SetActive(false);
    // Locks come off for each colour already bought, not just for the one in use.
    if (ScreenRules::FlagSet(Key::unLockBlue)) blueLock->SetActive(false);
    if (ScreenRules::FlagSet(Key::unLockGreen)) greenLock->SetActive(false);

    ScreenRules::ScheduleAnims(*this);
}

void tractorGarage::OnFrame() {
    // Set again on every frame: the waiting time stays hidden and the button stays usable, as the
    // offer has no wait.
    time_free->sceneObject()->SetActive(false);
    btn->SetEnabled(true);

    // Red also stands in for any count outside 2 to 4, so exactly one model is shown whatever the
    // value.
    redTractor->SetActive(count != 2 && count != 3 && count != 4);
    greenTractor->SetActive(count == 2);
    blueTractor->SetActive(count == 3);
    orangeTractor->SetActive(count == 4);

    // Back undoes one layer per press: the video dialog first, then the shop, and only with both
    // closed does it leave for the main menu.
    if (ScreenRules::BackReleased()) {
        if (ScreenRules::IsOpen(videoDlg)) watchVideoClose();
        else if (ScreenRules::IsOpen(inappDlg)) closeInappsDlg();
        else backBtnFtn();
    }

    ScreenRules::ShowCash(*myCash);
}

// Expects a colour that is already open; ownership is tested by BuyOrChoose, not here.
void tractorGarage::Choose(int colour) {
    if (colour != kRed) LockOf(colour)->SetActive(false);
    ScreenRules::ShowOnlyGlow(Glows(), static_cast<std::size_t>(colour));
    KeyStore::SetText(Key::tractor, kColours[static_cast<std::size_t>(colour)].saved);
}

// For the three paid colours only, since red's row has no flag to test or set. With 7000 coins,
// green at 6000 is bought and leaves 1000, while blue at 10000 ends in the no-cash note. A balance
// equal to the price is enough. An owned colour is chosen again without charge.
void tractorGarage::BuyOrChoose(int colour) {
    const TractorColour& c = kColours[static_cast<std::size_t>(colour)];
    if (ScreenRules::FlagSet(c.flag)) {
        Choose(colour);
    } else if (KeyStore::GetInt(Key::vCash) < c.price) {
        noCash();
    } else {
        KeyStore::SetInt(Key::vCash, KeyStore::GetInt(Key::vCash) - c.price);
        KeyStore::SetText(c.flag, Value::flagTrue);
        // The flag is read back, so the colour is chosen only once the store reports it as
        // unlocked.
        if (ScreenRules::FlagSet(c.flag)) Choose(colour);
    }
    ButtonClick::PlayClick();
}

void tractorGarage::RedTractorSelected() {
    ScreenRules::ShowOnlyGlow(Glows(), kRed);
    KeyStore::SetText(Key::tractor, Value::red);
    ButtonClick::PlayClick();
}

void tractorGarage::greenTractorSelected() { BuyOrChoose(kGreen); }
void tractorGarage::BlueTractorSelected() { BuyOrChoose(kBlue); }
void tractorGarage::OrangeTractorSelected() { BuyOrChoose(kOrange); }

void tractorGarage::nextButton() {
    // Wraps from 4 to 1. The saved colour does not change until a select button is pressed.
    count = count == 4 ? 1 : count + 1;
    ButtonClick::PlayClick();
}

void tractorGarage::PreButton() {
    // Wraps from 1 to 4, and a value below 1 would land on 4 as well.
    count = count <= 1 ? 4 : count - 1;
    ButtonClick::PlayClick();
}

void tractorGarage::nextBtnFtn() { Scenes::Load(SavedState::Scene::cropSel); }

void tractorGarage::backBtnFtn() {
    Scenes::Load(SavedState::Scene::mainMenu);
    ButtonClick::PlayClick();
}

// AddGolds is static, so the callback holds no pointer to this garage and needs none when the
// reward arrives.
void tractorGarage::freeGolds() { TavmoSdk::ShowVideoAd(&tractorGarage::AddGolds); }

void tractorGarage::AddGolds() {
    ScreenRules::PayCoins(kFreeCoins);
    TavmoSdk::showToast(std::string(kFreeCoinsToast));
    // A reward at 12:00:00 stores 12:02:00, two minutes ahead. The stamp does not hold back the
    // next video, because CanWatchVideo is constantly true.
    SetLastWatchTime(DeviceClock::UtcNow() + kBonusWait);
}

void tractorGarage::openInappsDlg() { ScreenRules::OpenShop(*inappDlg, *backBottom); }
void tractorGarage::closeInappsDlg() { ScreenRules::CloseShop(*inappDlg, *backBottom); }

void tractorGarage::watchVideoClose() {
    videoDlg->SetActive(false);
    ButtonClick::PlayClick();
}

void tractorGarage::noCash() {
    noCashNew->SetActive(true);
    // The note stays for one second; repeated calls each schedule their own hide.
    CallLater("CloseNoCash", 1.0f);
}

void tractorGarage::CloseNoCash() { noCashNew->SetActive(false); }

void tractorGarage::noVideoDlg() { ScreenRules::ShowNote(*this, *novideoText); }

void tractorGarage::makeitFalse() { novideoText->SetActive(false); }

void tractorGarage::redGreenTractor() { ButtonClick::PlayClick(); }
void tractorGarage::blueOrangeTractor() { ButtonClick::PlayClick(); }
void tractorGarage::PlayVideo() { ButtonClick::PlayClick(); }

// An unlock only closes the video dialog, with its click; flags and coins are left alone.
void tractorGarage::onTractorUnlocked() { watchVideoClose(); }

void tractorGarage::animsDelay() {
    // The screen's animations run by themselves; the list is only walked.
    for ([[maybe_unused]] const Ref<Animator>& a : uiAnims) {
    }
}

// Despite the name, this is the time of the next bonus, normally later than the last reward. The
// default text works as a marker for a value that was never saved.
DeviceClock::TimePoint tractorGarage::LastWatchTime() {
    std::string text = KeyStore::GetText(Key::nextBonusDate, Value::noBonusDate);
    if (text == Value::noBonusDate) {
        text = DeviceClock::Format(DeviceClock::UtcNow());
        KeyStore::SetText(Key::nextBonusDate, text);
    }
    // A text not in our form (changed from outside) counts as now rather than failing.
    return DeviceClock::Parse(text).value_or(DeviceClock::UtcNow());
}

void tractorGarage::SetLastWatchTime(DeviceClock::TimePoint t) {
    KeyStore::SetText(Key::nextBonusDate, DeviceClock::Format(t));
}

// Seconds left until the next bonus: 30 seconds after a reward it gives 90, and once the time has
// passed it turns negative.
std::chrono::seconds tractorGarage::CalculateTime() const { return LastWatchTime() - DeviceClock::UtcNow(); }

// Reads a different key from LastWatchTime and writes nothing. A missing text and an unreadable
// one both end at InitDateTime.
DeviceClock::TimePoint tractorGarage::GetLastDateTime() const {
    const std::string initial = DeviceClock::Format(InitDateTime());
    return DeviceClock::Parse(KeyStore::GetText(Key::lastWatchTime, initial)).value_or(InitDateTime());
}

// On 10 March this is 8 March at the start of the day, so it lies at least two days back.
DeviceClock::TimePoint tractorGarage::InitDateTime() { return GetToday() - std::chrono::days{2}; }

DeviceClock::TimePoint tractorGarage::GetToday() { return DeviceClock::StartOfDay(DeviceClock::UtcNow()); }

void tractorGarage::Register(Registry& r) {
    r.Type<tractorGarage>("tractorGarage")
        .Field("redTractor", &tractorGarage::redTractor)
        .Field("greenTractor", &tractorGarage::greenTractor)
        .Field("blueTractor", &tractorGarage::blueTractor)
        .Field("orangeTractor", &tractorGarage::orangeTractor)
        .Field("redGlow", &tractorGarage::redGlow)
        .Field("GreenGlow", &tractorGarage::GreenGlow)
        .Field("BlueGlow", &tractorGarage::BlueGlow)
        .Field("OrangeGlow", &tractorGarage::OrangeGlow)
        .Field("greenLock", &tractorGarage::greenLock)
        .Field("blueLock", &tractorGarage::blueLock)
        .Field("orangeLock", &tractorGarage::orangeLock)
        .Field("noCashNew", &tractorGarage::noCashNew)
        .Field("videoDlg", &tractorGarage::videoDlg)
        .Field("novideoText", &tractorGarage::novideoText)
        .Field("inappDlg", &tractorGarage::inappDlg)
        .Field("backBottom", &tractorGarage::backBottom)
        .Field("myCash", &tractorGarage::myCash)
        .Field("btn", &tractorGarage::btn)
        .Field("time_free", &tractorGarage::time_free)
        .Field("ani", &tractorGarage::ani)
        .Field("uiAnims", &tractorGarage::uiAnims)
        .Field("scrollview", &tractorGarage::scrollview)
        .Field("redtick", &tractorGarage::redtick)
        .Field("greentick", &tractorGarage::greentick)
        .Field("bluetick", &tractorGarage::bluetick)
        .Field("orangetick", &tractorGarage::orangetick)
        .Field("freeGoldsVideoImg", &tractorGarage::freeGoldsVideoImg)
        .Method("RedTractorSelected", &tractorGarage::RedTractorSelected)
        .Method("greenTractorSelected", &tractorGarage::greenTractorSelected)
        .Method("BlueTractorSelected", &tractorGarage::BlueTractorSelected)
        .Method("OrangeTractorSelected", &tractorGarage::OrangeTractorSelected)
        .Method("nextButton", &tractorGarage::nextButton)
        .Method("PreButton", &tractorGarage::PreButton)
        .Method("nextBtnFtn", &tractorGarage::nextBtnFtn)
        .Method("backBtnFtn", &tractorGarage::backBtnFtn)
        .Method("freeGolds", &tractorGarage::freeGolds)
        .Method("openInappsDlg", &tractorGarage::openInappsDlg)
        .Method("closeInappsDlg", &tractorGarage::closeInappsDlg)
        .Method("watchVideoClose", &tractorGarage::watchVideoClose)
        .Method("noCash", &tractorGarage::noCash)
        .Method("CloseNoCash", &tractorGarage::CloseNoCash)
        .Method("noVideoDlg", &tractorGarage::noVideoDlg)
        .Method("makeitFalse", &tractorGarage::makeitFalse)
        .Method("redGreenTractor", &tractorGarage::redGreenTractor)
        .Method("blueOrangeTractor", &tractorGarage::blueOrangeTractor)
        .Method("PlayVideo", &tractorGarage::PlayVideo)
        .Method("onTractorUnlocked", &tractorGarage::onTractorUnlocked)
        .Method("animsDelay", &tractorGarage::animsDelay);
}

}  // namespace furrow

/*
 * Turns trigger contacts into job progress and closes the job when it is done. The tag of the
 * touching collider selects a row of rules, and Work applies that row to the progress, the patches
 * and the effect. EndJob then darkens the screen, freezes the vehicle and schedules either the
 * return instructions or the seed purchase; a paid purchase leads to the same instructions. The
 * names given to CallLater match methods listed in Register, so rename both together.
 */
#include "game/level/field/LandChecker.hpp"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/physics/Collider.hpp"
#include "game/frontend/SavedState.hpp"
#include "game/level/feedback/ButtonClick.hpp"
#include "game/level/attach/CultvtrMove.hpp"
#include "game/level/vehicles/GameController.hpp"
#include "game/level/hud/GamePlayUI.hpp"
#include "game/level/vehicles/VehicleAdditions.hpp"
#include "game/level/feedback/fadeInOut.hpp"
#include "game/level/field/instCFields.hpp"
#include "game/level/field/seedEffect.hpp"
#include "game/level/field/sprayEffect.hpp"
#include "game/level/field/waterEffect.hpp"
#include "game/promo/TavmoSdk.hpp"

namespace furrow {

namespace {

using Key = SavedState::Key;

constexpr float kMovingAbove = 2;  // km/h, strictly
constexpr float kDone = 100;
constexpr float kTrollyDone = 10;
constexpr float kEndDelay = 1;
constexpr int kSeedPrice = 5000;
constexpr int kVideoCoins = 500;
constexpr float kNoCashShown = 1;
constexpr float kOldNoCashShown = 1.5f;
constexpr float kPausedTimeScale = 0.000001f;

enum class Kind { Work, Trolly, Harvest, Cart };
enum class Effect { None, Seed, Spray, Water };

bool CornPickingLevel() {
    return SavedState::NameHas(Scenes::Active().name, SavedState::Marker::harvester) &&
           KeyStore::GetText(Key::crop) == SavedState::Value::corn;
}

// The effect object of a kind, when its component exists.
SceneObject* EffectObject(Effect e) {
    switch (e) {
        case Effect::Seed:
            return seedEffect::instance ? &*seedEffect::instance->seedLand : nullptr;
        case Effect::Spray:
            return sprayEffect::instance ? &*sprayEffect::instance->sprayLand : nullptr;
        case Effect::Water:
            return waterEffect::instance ? &*waterEffect::instance->waterLand : nullptr;
        case Effect::None:
            break;
    }
    return nullptr;
}

// Acts only when the effect object's state differs from the wanted one, because Work asks on every
// counted contact. An effect whose component is absent is skipped.
void SwitchEffect(Effect e, bool on) {
    SceneObject* obj = EffectObject(e);
    if (obj == nullptr || obj->activeSelf() == on) return;
    switch (e) {
        case Effect::Seed:
            on ? seedEffect::instance->landSeedActive() : seedEffect::instance->landSeedDeactive();
            break;
        case Effect::Spray:
            on ? sprayEffect::instance->landSprayActive() : sprayEffect::instance->landSprayDeactive();
            break;
        case Effect::Water:
            on ? waterEffect::instance->landWaterActive() : waterEffect::instance->landWaterDeactive();
            break;
        case Effect::None:
            break;
    }
}

}  // namespace

// The rules for one implement. The step is in percent per contact call: at 0.025 a job to 100
// takes roughly 4000 calls, at 0.01 roughly 10000.
struct LandChecker::Row {
    std::string_view tag;
    Kind kind;
    bool showText;
    bool needsMoving;
    bool needsLowered;  // the cultivator works only when down
    float step;
    float patchEvery;  // a patch, then re-armed this over the speed in km/h seconds later; 0: none
    Effect effect;
};

const LandChecker::Row* LandChecker::FindRow(std::string_view tag) {
    // Compared in this order; the first match decides.
    static constexpr std::array<Row, 7> kRows{{
        {"landCultivate", Kind::Work, true, true, true, 0.025f, 0.5f, Effect::None},
        {"landSprayer", Kind::Work, true, true, false, 0.01f, 30, Effect::Spray},
        {"landSeedDrill", Kind::Work, true, true, false, 0.025f, 0, Effect::Seed},
        {"landTrolly", Kind::Trolly, false, false, false, 0.025f, 0, Effect::None},
        {"landWatering", Kind::Work, true, true, false, 0.01f, 30, Effect::Water},
        {"harvester", Kind::Harvest, true, true, false, 0, 0, Effect::None},
        {"landCart", Kind::Cart, false, false, false, 0, 0, Effect::None},
    }};
    for (const Row& row : kRows)
        if (row.tag == tag) return &row;
    // Colliders with an unlisted tag have no row, and OnTriggerStay ignores them.
    return nullptr;
}

// For example 7.2 gives 07% and 100 gives 100%. An exact 2.5 gives 03%, where fmt alone would
// round the half to the even 2.
std::string LandChecker::FormatProgress(float percent) {
    // std::round takes halves away from zero, as the "00" format does.
    return fmt::format("{:02.0f}%", std::round(static_cast<double>(percent)));
}

void LandChecker::OnStart() {
    ProgressImg->SetActive(false);
    cultLand = 0;
    // This flag is static and outlives the scene; left true, it would make EndJob return at once
    // in the next one.
    goBackToGarage = false;
    // True means that a patch may be laid now, so the first contact that counts lays one without
    // waiting.
    iscultivating = true;
    // Corn picking shows the progress label from the start; other jobs show it on the first
    // contact of a row with showText.
    if (CornPickingLevel()) ShowCult->SetActive(true);
}

void LandChecker::OnFrame() {
    if (Text* t = coinsText.get()) shownCoins_.Show(*t, KeyStore::GetInt(Key::vCash));
    // The picture follows the label every frame, so whoever shows or hides ShowCult need not touch
    // it.
    ProgressImg->SetActive(ShowCult->activeSelf());
}

void LandChecker::OnTriggerStay(Collider& other) {
    if (const Row* row = FindRow(other.tag())) Work(*row);
}

void LandChecker::Work(const Row& row) {
    if (row.showText && !ShowCult->activeSelf()) ShowCult->SetActive(true);
    // These two rows never show the label themselves. They remember it here, and instPanel
    // switches it on at the end.
    if (row.kind == Kind::Trolly || row.kind == Kind::Cart) tempBags = ShowCult;
    // km/h; only the rows that need it read the current vehicle.
    const float speed = row.needsMoving ? VehicleAdditions::instance->speed() : 0;
    // Exactly 2 km/h still counts as standing. The rows that lay patches all need movement, so the
    // division by speed below never sees zero.
    if (row.needsMoving && !(speed > kMovingAbove)) return;
    if (row.needsLowered && !CultvtrMove::isCultvtDown) return;
    // The cart does no field work: its contact goes straight to the seed purchase.
    if (row.kind == Kind::Cart) {
        EndJob(true);
        return;
    }
    const float limit = row.kind == Kind::Trolly ? kTrollyDone : kDone;
    if (cultLand < limit) {
        if (row.patchEvery > 0 && iscultivating) {
            instCFields::instance->intsCFieldsFTn();
            // The delay shrinks with speed, which keeps the gap between patches roughly even. At
            // 10 km/h the cultivator waits 0.5 / 10 = 0.05 s and the sprayer 30 / 10 = 3 s.
            CallLater("cultivateDelay", row.patchEvery / speed);
            iscultivating = false;
        }
        // Harvest progress is copied from the shared harvestCount, not stepped, so that row's step
        // of 0 plays no part.
        if (row.kind == Kind::Harvest)
            cultLand = harvestCount;
        else
            cultLand += row.step;
        if (row.showText) {
            Ref<Text> label = ShowCult->GetComponent<Text>();
            label->text = FormatProgress(cultLand);
        }
        SwitchEffect(row.effect, true);
        // The trolley's job ends on its first contact, when progress goes from 0 to 0.025. Further
        // contacts still add up towards 10, but EndJob ignores them.
        if (row.kind == Kind::Trolly) EndJob(false);
        return;
    }
    if (row.kind == Kind::Trolly) return;
    // The contact that brings progress to 100 only records it; the next one that passes the checks
    // above arrives here. Later contacts repeat both calls, which then change nothing.
    EndJob(false);
    SwitchEffect(row.effect, false);
}

void LandChecker::EndJob(bool cart) {
    // Contacts go on after the job is over, so this keeps the fade, the freeze and the delayed
    // panel from being started again.
    if (goBackToGarage) return;
    fadeInOut::instance->FadeOut();
    GameController::instance->deActivateUI();
    // From a clear overlay the fade takes about 11 frames, so at usual frame rates the screen is
    // dark before the panel opens.
    CallLater(cart ? "activeBuyDlg" : "instPanel", kEndDelay);
    VehicleAdditions::FreezeCurrent();
    goBackToGarage = true;
}

void LandChecker::cultivateDelay() { iscultivating = true; }

// Runs delayed after a field or trolley job, and directly from purSeedFtn once the seed is paid
// for.
void LandChecker::instPanel() {
    fadeInOut::instance->FadeIn();
    comeBackInstPanel->SetActive(true);
    GameController::instance->ActivateUI();
    // Null unless a trolley or cart contact has set it.
    if (tempBags) tempBags->SetActive(true);
}

// Swaps the field trigger for the detach trigger before the vehicle can move again, so driving on
// does not count as field work here.
void LandChecker::comeBackGotItBtnFtn() {
    comeBackInstPanel->SetActive(false);
    DetachTrig->SetActive(true);
    LandTrig->SetActive(false);
    VehicleAdditions::ReleaseCurrent();
    ButtonClick::PlayClick();
}

void LandChecker::activeBuyDlg() {
    fadeInOut::instance->FadeIn();
    BuyFuel->SetActive(true);
    GameController::instance->ActivateUI();
}

void LandChecker::purSeedFtn() {
    const int cash = KeyStore::GetInt(Key::vCash);
    // A balance equal to the price is enough: 5000 buys and leaves 0, while 4999 only opens the
    // video offer.
    if (cash < kSeedPrice) {
        NoCashWatchVideo->SetActive(true);
        return;
    }
    KeyStore::SetInt(Key::vCash, cash - kSeedPrice);
    BuyFuel->SetActive(false);
    instPanel();
}

void LandChecker::WatchToPurSeed() {
    // The reward may come after this scene is gone: it then pays nothing.
    Ref<LandChecker> self = this;
    TavmoSdk::ShowVideoAd([self] {
        if (LandChecker* l = self.get()) l->watchto();
    });
}

// Adds the coins without buying; the purchase has to be asked for again. From 4400 it takes two
// videos, 4900 and then 5400, to reach the price.
void LandChecker::watchto() {
    KeyStore::SetInt(Key::vCash, KeyStore::GetInt(Key::vCash) + kVideoCoins);
    Log::Info("你获得500金币");
    NoCashWatchVideo->SetActive(false);
}

// Shows the notice for one second, after which CloseNoCash closes the dialog and fails the level.
void LandChecker::noCash() {
    noCashNew->SetActive(true);
    CallLater("CloseNoCash", kNoCashShown);
}

void LandChecker::CloseNoCash() {
    noCashNew->SetActive(false);
    BuyFuel->SetActive(false);
    GamePlayUI::instance->LevelFailFtn();
}

void LandChecker::noCashDlg() {
    Time::SetScale(1);
    // Dropping the pending call makes a repeated press restart the 1.5 s, so an earlier call
    // cannot hide the text too soon.
    CancelCalls("makeitFalse");
    noCashText->SetActive(true);
    CallLater("makeitFalse", kOldNoCashShown);
}

void LandChecker::makeitFalse() {
    // Undoes the normal speed set by noCashDlg: time nearly stands still again while the player
    // chooses in the panel.
    Time::SetScale(kPausedTimeScale);
    noCashText->SetActive(false);
    inappPanel->SetActive(true);
    backnew->SetActive(true);
    backOld->SetActive(false);
}

void LandChecker::backnewBtnFtn() {
    noCashText->SetActive(false);
    inappPanel->SetActive(false);
    BuyFuel->SetActive(false);
    GamePlayUI::instance->LevelFailFtn();
}

void LandChecker::Register(Registry& r) {
    r.Type<LandChecker>("LandChecker")
        .Field("ShowCult", &LandChecker::ShowCult)
        .Field("comeBackInstPanel", &LandChecker::comeBackInstPanel)
        .Field("DetachTrig", &LandChecker::DetachTrig)
        .Field("LandTrig", &LandChecker::LandTrig)
        .Field("BuyFuel", &LandChecker::BuyFuel)
        .Field("noCashText", &LandChecker::noCashText)
        .Field("inappPanel", &LandChecker::inappPanel)
        .Field("backnew", &LandChecker::backnew)
        .Field("backOld", &LandChecker::backOld)
        .Field("coinsText", &LandChecker::coinsText)
        .Field("ProgressImg", &LandChecker::ProgressImg)
        .Field("NoCashWatchVideo", &LandChecker::NoCashWatchVideo)
        .Field("noCashNew", &LandChecker::noCashNew)
        .Method("cultivateDelay", &LandChecker::cultivateDelay)
        .Method("instPanel", &LandChecker::instPanel)
        .Method("comeBackGotItBtnFtn", &LandChecker::comeBackGotItBtnFtn)
        .Method("activeBuyDlg", &LandChecker::activeBuyDlg)
        .Method("purSeedFtn", &LandChecker::purSeedFtn)
        .Method("WatchToPurSeed", &LandChecker::WatchToPurSeed)
        .Method("noCash", &LandChecker::noCash)
        .Method("CloseNoCash", &LandChecker::CloseNoCash)
        .Method("noCashDlg", &LandChecker::noCashDlg)
        .Method("makeitFalse", &LandChecker::makeitFalse)
        .Method("backnewBtnFtn", &LandChecker::backnewBtnFtn);
}

}  // namespace furrow

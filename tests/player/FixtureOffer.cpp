/*
 * Pays a reward into the v_Cash key at the end of a timed routine, with one ads state shared by
 * all offers.
 */
#include "tests/player/FixtureOffer.hpp"

namespace furrow {

FixtureOffer::Ads& FixtureOffer::ads() {
    static Ads a;
    return a;
}

void FixtureOffer::WatchVideo() {
    if (!ads().ready) {
        Log::Warning("no video ready");
        return;
    }
    StartRoutine(Show());
}

Routine FixtureOffer::Show() {
    co_await WaitForSecondsRealtime(2);
    // Read after the wait, so a result set during those two seconds still decides the payout.
    if (ads().result == 2) {
        KeyStore::SetInt("v_Cash", KeyStore::GetInt("v_Cash") + reward);
        Rewarded->SetActive(true);
        Coins->Play();
    }
}

void FixtureOffer::Register(Registry& r) {
    r.Type<FixtureOffer>("FixtureOffer")
        .Field("reward", &FixtureOffer::reward)
        .Field("Rewarded", &FixtureOffer::Rewarded)
        .Field("Coins", &FixtureOffer::Coins)
        .Method("WatchVideo", &FixtureOffer::WatchVideo);
}

}  // namespace furrow

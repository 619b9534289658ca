#include "game/level/horse/horseControlChecker.hpp"

#include "game/frontend/SavedState.hpp"

namespace furrow {

namespace {
// Level indices of the third and sixth level, of either crop.
constexpr int kHorseCartLevel = 2;
constexpr int kHorseFeedLevel = 5;
}  // namespace

void horseControlChecker::OnStart() {
    const int level = KeyStore::GetInt(SavedState::Key::currentLevel);
    if (level == kHorseCartLevel || level == kHorseFeedLevel) steeringControl->SetActive(false);
}

void horseControlChecker::Register(Registry& r) {
    r.Type<horseControlChecker>("horseControlChecker")
        .Field("steeringControl", &horseControlChecker::steeringControl);
}

}  // namespace furrow

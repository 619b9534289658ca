/*
 * Shows one of two objects in turn, flipping a saved flag at each start so that the next start
 * shows the other.
 */
#include "game/level/secondText.hpp"

#include "game/frontend/SavedState.hpp"

namespace furrow {

void secondText::Start() {
    using Key = SavedState::Key;
    using Value = SavedState::Value;
    // Any saved value other than flagTrue selects myText1, so the flag needs no setting up
    // beforehand.
    if (PlayerPrefs::GetString(Key::secondTex) != Value::flagTrue) {
        PlayerPrefs::SetString(Key::secondTex, Value::flagTrue);
        myText1->SetActive(true);
        mytext2->SetActive(false);
    } else {
        myText1->SetActive(false);
        mytext2->SetActive(true);
        PlayerPrefs::SetString(Key::secondTex, Value::flagFalse);
    }
}

void secondText::Register(Registry& r) {
    r.Type<secondText>("secondText").Field("myText1", &secondText::myText1).Field("mytext2", &secondText::mytext2);
}

}  // namespace furrow

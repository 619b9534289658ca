/*
 * Shows one of two text objects and flips a saved flag, so successive starts alternate between
 * them.
 */
#include "game/level/dressing/secondText.hpp"

#include "game/frontend/SavedState.hpp"

namespace furrow {

void secondText::OnStart() {
    using Key = SavedState::Key;
    using Value = SavedState::Value;
    // Anything but flagTrue selects the first text; saving flagFalse in the other branch makes the
    // next start select it again.
    if (KeyStore::GetText(Key::secondTex) != Value::flagTrue) {
        KeyStore::SetText(Key::secondTex, Value::flagTrue);
        myText1->SetActive(true);
        mytext2->SetActive(false);
    } else {
        myText1->SetActive(false);
        mytext2->SetActive(true);
        KeyStore::SetText(Key::secondTex, Value::flagFalse);
    }
}

void secondText::Register(Registry& r) {
    r.Type<secondText>("secondText").Field("myText1", &secondText::myText1).Field("mytext2", &secondText::mytext2);
}

}  // namespace furrow

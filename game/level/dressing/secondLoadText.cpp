/*
 * Alternates between two wordings through a saved flag: a first start shows the first text and
 * saves true, the second shows the "remaining" text and saves false, and the third begins again.
 */
#include "game/level/dressing/secondLoadText.hpp"

#include <string>

#include "game/frontend/SavedState.hpp"

namespace furrow {

void secondLoadText::OnStart() {
    using Key = SavedState::Key;
    using Value = SavedState::Value;
    // Any stored text other than flagTrue counts as a first visit.
    const bool secondVisit = KeyStore::GetText(Key::secondloadTex) == Value::flagTrue;
    // Flipped before the crop is looked at, so the flag changes even when neither crop matches and
    // the text stays.
    KeyStore::SetText(Key::secondloadTex, secondVisit ? Value::flagFalse : Value::flagTrue);
    const std::string crop = KeyStore::GetText(Key::crop);
    if (crop == Value::wheat) {
        myText->text = secondVisit ? "Now go and Load\nthe remaining Wheat." : "Now Go and Load the\nWheat in Your Trolly.";
    } else if (crop == Value::corn) {
        myText->text = secondVisit ? "Now go and Load\nthe remaining Corn" : "Now Go and Load the\nCorn in Your Trolly.";
    }
}

void secondLoadText::Register(Registry& r) {
    r.Type<secondLoadText>("secondLoadText").Field("myText", &secondLoadText::myText);
}

}  // namespace furrow

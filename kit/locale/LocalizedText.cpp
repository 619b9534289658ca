/*
 * Puts the translation of a term into the Text on the same object. SetTerm, OnEnable and a
 * language switch all end in Apply, which asks LocalizationManager afresh and keeps no copy.
 */
#include "kit/locale/LocalizedText.hpp"

#include "engine/core/Registry.hpp"
#include "engine/ui/Text.hpp"
#include "kit/locale/LocalizationManager.hpp"

namespace furrow {

void LocalizedText::SetTerm(const std::string& newTerm) {
    term = newTerm;
    Apply();
}

void LocalizedText::Apply() {
    if (term.empty()) return;
    if (Text* t = GetComponent<Text>()) t->SetText(LocalizationManager::GetTranslation(term));
}

void LocalizedText::OnEnable() { Apply(); }

void LocalizedText::Register(Registry& r) {
    r.Type<LocalizedText>("LocalizedText")
        .Field("term", &LocalizedText::term)
        .Method("SetTerm", &LocalizedText::SetTerm)
        .Method("Apply", &LocalizedText::Apply);
}

}  // namespace furrow

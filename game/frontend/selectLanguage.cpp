/*
 * Shows the current language in the dropdown at start and passes the player's later choice to the
 * localisation kit. kEntries and gameLanguage must both follow the dropdown's order, since they
 * are matched to it by position alone.
 */
#include "game/frontend/selectLanguage.hpp"

#include <array>
#include <string_view>

#include "engine/ui/Dropdown.hpp"
#include "kit/locale/LocalizationManager.hpp"

namespace furrow {

namespace {
// The dropdown's entries as the scene lays them out, tested in this order.
constexpr std::array<std::string_view, 4> kEntries{"English (United States)", "Hindi", "Arabic (Egypt)", "Urdu"};
}  // namespace

void selectLanguage::OnStart() {
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
        // A partial match is enough and the first one wins; with no match the dropdown keeps its
        // value.
        if (LocalizationManager::currentLanguage().find(kEntries[i]) != std::string::npos) {
            langdropDown->SetValue(static_cast<int>(i));
            return;
        }
    }
}

void selectLanguage::ChooseLanguage() {
    const int choice = langdropDown->value();
    // An index outside the list, or an empty list, leaves the language unchanged.
    if (choice < 0 || static_cast<std::size_t>(choice) >= gameLanguage.size()) return;
    LocalizationManager::SetCurrentLanguage(gameLanguage[static_cast<std::size_t>(choice)]);
}

void selectLanguage::Register(Registry& r) {
    r.Type<selectLanguage>("selectLanguage")
        .Field("gameLanguage", &selectLanguage::gameLanguage)
        .Field("langdropDown", &selectLanguage::langdropDown)
        .Method("ChooseLanguage", &selectLanguage::ChooseLanguage);
}

}  // namespace furrow

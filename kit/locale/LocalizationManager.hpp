#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace furrow {

class LocaleTable;

// The current language of the running engine and the translations of text/locale.json. The
// choice is saved in the store under kLanguageKey, so it holds across launches; without a saved
// (or a known) choice the table's default language is current.
class LocalizationManager {
public:
    static constexpr std::string_view kLanguageKey = "kit.locale.language";
    static constexpr std::string_view kTableFile = "text/locale.json";

    static std::string currentLanguage();
    static std::string currentLanguageCode();
    // Saves the choice and applies it to every LocalizedText in the loaded scenes, inactive ones
    // included. An unknown name changes nothing (a warning is logged) and gives false.
    static bool SetCurrentLanguage(std::string_view name);
    static std::vector<std::string> languages();
    static bool HasLanguage(std::string_view name);

    // The term in the current (or the given) language, else in the default language, else the
    // term itself.
    static std::string GetTranslation(std::string_view term);
    static std::string GetTranslation(std::string_view term, std::string_view language);

    // Applies the current language to every LocalizedText in the loaded scenes.
    static void LocalizeAll();
    // Reads the table file again at next use.
    static void ReloadTable();

private:
    static const LocaleTable& Table();
};

}  // namespace furrow

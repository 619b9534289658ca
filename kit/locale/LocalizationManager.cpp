/*
 * Answers which language is current and what a term reads in it, from a table cached for the
 * process and a choice kept in the key store. Queries go through Table, which needs a current
 * engine and loads the file on first use or when its path changes. Setting a language checks the
 * name, saves it and has the texts apply themselves again.
 */
#include "kit/locale/LocalizationManager.hpp"

#include <filesystem>

#include "engine/app/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/store/KeyStore.hpp"
#include "kit/locale/LocaleTable.hpp"
#include "kit/locale/LocalizedText.hpp"

namespace furrow {

namespace {
// A failed load is cached like a good one, with its errors, so a broken file is not read again at
// each query.
struct TableCache {
    bool loaded = false;
    std::filesystem::path file;
    LocaleTable table;
    std::vector<std::string> errors;
    // The engine that was last told about a broken table; each engine's log hears of it once.
    const Engine* reportedTo = nullptr;
};
TableCache& Cache() {
    static TableCache c;
    return c;
}
}  // namespace

const LocaleTable& LocalizationManager::Table() {
    TableCache& c = Cache();
    Engine* e = Engine::Current();
    const std::filesystem::path file = e->FindAssetFile(std::string(kTableFile));
    if (!c.loaded || file != c.file) {
        // This also clears reportedTo, so the errors of a newly loaded table reach an engine that
        // has already been told of earlier ones.
        c = TableCache{};
        c.loaded = true;
        c.file = file;
        if (file.empty())
            c.errors.push_back(std::string(kTableFile) + ": file: no such asset");
        else
            c.table = LocaleTable::Load(file, c.errors);
    }
    if (!c.errors.empty() && c.reportedTo != e) {
        c.reportedTo = e;
        for (const std::string& error : c.errors) Log::Error("LocalizationManager: " + error);
    }
    return c.table;
}

void LocalizationManager::ReloadTable() { Cache() = TableCache{}; }

std::string LocalizationManager::currentLanguage() {
    const LocaleTable& t = Table();
    std::string saved = KeyStore::GetText(kLanguageKey, "");
    // A saved name the table does not list is passed over but stays in the store, so it counts
    // again once the table has it.
    if (!saved.empty() && t.Find(saved) != nullptr) return saved;
    return t.defaultLanguage();
}

std::string LocalizationManager::currentLanguageCode() {
    const LocaleTable& t = Table();
    const LocaleTable::Language* l = t.Find(currentLanguage());
    // Null only when the table has no languages, since the default is otherwise one of them.
    return l == nullptr ? std::string() : l->code;
}

bool LocalizationManager::SetCurrentLanguage(std::string_view name) {
    if (Table().Find(name) == nullptr) {
        Log::Warning("LocalizationManager: unknown language \"" + std::string(name) + "\"");
        return false;
    }
    // Saved before LocalizeAll, because Apply reads the choice back from the store.
    KeyStore::SetText(kLanguageKey, name);
    LocalizeAll();
    return true;
}

std::vector<std::string> LocalizationManager::languages() {
    std::vector<std::string> out;
    for (const auto& l : Table().languages()) out.push_back(l.name);
    return out;
}

bool LocalizationManager::HasLanguage(std::string_view name) { return Table().Find(name) != nullptr; }

std::string LocalizationManager::GetTranslation(std::string_view term) {
    return GetTranslation(term, currentLanguage());
}

std::string LocalizationManager::GetTranslation(std::string_view term, std::string_view language) {
    const LocaleTable& t = Table();
    if (auto s = t.Lookup(term, language)) return *s;
    if (auto s = t.Lookup(term, t.defaultLanguage())) return *s;
    return std::string(term);
}

void LocalizationManager::LocalizeAll() {
    for (LocalizedText* lt : FindAllOfType<LocalizedText>(/*includeInactive=*/true)) lt->Apply();
}

}  // namespace furrow

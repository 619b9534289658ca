#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace furrow {

// The languages and translated terms of text/locale.json:
//   {"default": "English (United States)",
//    "languages": [{"name": "English (United States)", "code": "en-US"}, ...],
//    "terms": {"Play": {"English (United States)": "Play", "Hindi": "...", ...}, ...}}
class LocaleTable {
public:
    struct Language {
        std::string name;
        std::string code;
    };

    // Each bad entry adds "file: entry: message" to errors and is left out; the good ones are kept. Empty when
    // the file is missing, malformed or has no good language.
    static LocaleTable Load(const std::filesystem::path& file, std::vector<std::string>& errors);

    const std::vector<Language>& languages() const { return languages_; }
    const std::string& defaultLanguage() const { return default_; }
    const Language* Find(std::string_view name) const;
    // The term in that language, if the table has it.
    std::optional<std::string> Lookup(std::string_view term, std::string_view language) const;
    bool HasTerm(std::string_view term) const { return terms_.find(term) != terms_.end(); }

private:
    std::vector<Language> languages_;
    std::string default_;
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> terms_;
};

}  // namespace furrow

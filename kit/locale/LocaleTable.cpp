#include "kit/locale/LocaleTable.hpp"

#include <fstream>
#include <nlohmann/json.hpp>

namespace furrow {

LocaleTable LocaleTable::Load(const std::filesystem::path& file, std::string& error) {
    LocaleTable t;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return t;
    }
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded() || !j.is_object()) {
        error = file.string() + ": not a JSON object";
        return t;
    }
    const auto langs = j.find("languages");
    if (langs == j.end() || !langs->is_array() || langs->empty()) {
        error = file.string() + ": languages: expects a non-empty list";
        return t;
    }
    LocaleTable out;
    for (const auto& l : *langs) {
        if (!l.is_object() || !l.contains("name") || !l["name"].is_string()) {
            error = file.string() + ": languages: each entry needs a \"name\" text";
            return t;
        }
        Language lang{l["name"].get<std::string>(), l.value("code", std::string())};
        if (out.Find(lang.name) != nullptr) {
            error = file.string() + ": languages: \"" + lang.name + "\" is listed twice";
            return t;
        }
        out.languages_.push_back(std::move(lang));
    }
    out.default_ = out.languages_.front().name;
    if (const auto d = j.find("default"); d != j.end()) {
        if (!d->is_string() || out.Find(d->get<std::string>()) == nullptr) {
            error = file.string() + ": default: not one of the languages";
            return t;
        }
        out.default_ = d->get<std::string>();
    }
    if (const auto terms = j.find("terms"); terms != j.end()) {
        if (!terms->is_object()) {
            error = file.string() + ": terms: expects an object";
            return t;
        }
        for (const auto& [term, byLang] : terms->items()) {
            if (!byLang.is_object()) {
                error = file.string() + ": terms: " + term + ": expects an object of language: text";
                return t;
            }
            auto& row = out.terms_[term];
            for (const auto& [lang, text] : byLang.items()) {
                if (out.Find(lang) == nullptr || !text.is_string()) {
                    error =
                        file.string() + ": terms: " + term + ": " + lang + ": unknown language or not a text";
                    return t;
                }
                row[lang] = text.get<std::string>();
            }
        }
    }
    return out;
}

const LocaleTable::Language* LocaleTable::Find(std::string_view name) const {
    for (const auto& l : languages_) {
        if (l.name == name) return &l;
    }
    return nullptr;
}

std::optional<std::string> LocaleTable::Lookup(std::string_view term, std::string_view language) const {
    const auto row = terms_.find(term);
    if (row == terms_.end()) return std::nullopt;
    const auto cell = row->second.find(language);
    if (cell == row->second.end()) return std::nullopt;
    return cell->second;
}

}  // namespace furrow

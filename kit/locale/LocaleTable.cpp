/*
 * Reads the languages and terms from a JSON file and answers lookups by exact name. Load goes
 * through languages, default and terms in that order, because the later sections are checked
 * against the languages already accepted. A fault in a section as a whole ends the load, while a
 * fault in one entry adds a message and the loop goes on. Lookup does no fallback of its own.
 */
#include "kit/locale/LocaleTable.hpp"

#include <fstream>
#include <nlohmann/json.hpp>

namespace furrow {

namespace {
// Names from a damaged file can be long; messages quote their start.
std::string Excerpt(const std::string& text) { return text.size() > 40 ? text.substr(0, 37) + "..." : text; }
}  // namespace

LocaleTable LocaleTable::Load(const std::filesystem::path& file, std::vector<std::string>& errors) {
    LocaleTable out;
    const std::string name = file.string();
    // A bad entry is reported and skipped; the good ones still translate.
    const auto bad = [&](const std::string& entry, const std::string& message) {
        errors.push_back(name + ": " + entry + ": " + message);
    };
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        bad("file", "cannot be read");
        return out;
    }
    // With exceptions off, a syntax error comes back as a discarded value, which the next check
    // catches.
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded() || !j.is_object()) {
        bad("file", "not a JSON object");
        return out;
    }
    const auto langs = j.find("languages");
    if (langs == j.end() || !langs->is_array()) {
        bad("languages", "expects a non-empty list");
        return out;
    }
    for (std::size_t i = 0; i < langs->size(); ++i) {
        const auto& l = (*langs)[i];
        const std::string entry = "languages[" + std::to_string(i) + "]";
        if (!l.is_object() || !l.contains("name") || !l["name"].is_string()) {
            bad(entry, "needs a \"name\" text");
            continue;
        }
        if (l.contains("code") && !l["code"].is_string()) {
            bad(entry, "\"code\" expects a text");
            continue;
        }
        // The code is optional and becomes empty when absent. One that is not a string was
        // rejected above, since value() would throw on it.
        Language lang{l["name"].get<std::string>(), l.value("code", std::string())};
        // The first entry with a name wins; a later one is dropped, even if its code differs.
        if (out.Find(lang.name) != nullptr) {
            bad(entry, "\"" + Excerpt(lang.name) + "\" is listed twice");
            continue;
        }
        out.languages_.push_back(std::move(lang));
    }
    if (out.languages_.empty()) {
        bad("languages", "expects a non-empty list");
        return out;
    }
    // The first good language stands in until a valid "default" replaces it, so a bad key still
    // leaves a usable default.
    out.default_ = out.languages_.front().name;
    if (const auto d = j.find("default"); d != j.end()) {
        if (!d->is_string() || out.Find(d->get<std::string>()) == nullptr)
            bad("default", "not one of the languages");
        else
            out.default_ = d->get<std::string>();
    }
    if (const auto terms = j.find("terms"); terms != j.end()) {
        if (!terms->is_object()) {
            bad("terms", "expects an object");
            return out;
        }
        for (const auto& [term, byLang] : terms->items()) {
            const std::string entry = "terms: " + Excerpt(term);
            if (!byLang.is_object()) {
                bad(entry, "expects an object of language: text");
                continue;
            }
            // The row is made before its texts are checked, so HasTerm is true even for a term
            // with no good text, while Lookup finds nothing in it.
            auto& row = out.terms_[term];
            for (const auto& [lang, text] : byLang.items()) {
                if (out.Find(lang) == nullptr || !text.is_string())
                    bad(entry + ": " + Excerpt(lang), "unknown language or not a text");
                else
                    row[lang] = text.get<std::string>();
            }
        }
    }
    return out;
}

// The result points into languages_, so it is valid only while this table lives and its list stays
// unchanged.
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

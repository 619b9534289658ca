#pragma once
#include <string>

#include "engine/core/Component.hpp"

namespace furrow {

class Registry;

// Shows `term` in the current language on its object's Text: when enabled, when the term is
// changed and whenever the language is set.
class LocalizedText : public Component {
public:
    std::string term;

    void SetTerm(const std::string& newTerm);
    // Writes the translation into the Text on this object; without a term or a Text, nothing.
    void Apply();

    void OnEnable() override;

    static void Register(Registry& r);
};

}  // namespace furrow

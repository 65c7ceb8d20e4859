#pragma once

#include <string>
#include <string_view>

#include "engine/localisation/localisation_params.h"
#include "engine/scene/behaviour.h"

namespace Engine {

// Shows a term's translation in the ui Text on the same object: when it becomes active,
// when the language changes, when its term is set and when the parameters on its object
// (LocalisationParams) change. The text written is the translation (or the missing-term
// result, the term itself), with parameters applied and, for a right-to-left language, the
// right-to-left fix (unless ignoreRightToLeft). An empty term leaves the Text alone.
// Setting the term or a parameter refreshes at once, even on an inactive object; a language
// change reaches inactive texts when they become active.
class LocalisedText : public Behaviour, public ILocalisationTarget {
public:
    const std::string& term() const { return term_; }
    void SetTerm(std::string_view term);
    bool ignoreRightToLeft = false;

    // The text last written (also kept when there is no Text to write to).
    const std::string& text() const { return text_; }

    void OnLocalize(bool force = false) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string term_;
    std::string text_;
    std::string localisedLanguage_;
    bool localisedOnce_ = false;
    bool warnedNoText_ = false;
};

}  // namespace Engine

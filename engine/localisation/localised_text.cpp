/*
 * Turns a term into text in the current language and writes it to the Text on the same object.
 * OnEnable subscribes to the language signal and then localises unforced, which catches a change
 * made while the text was disabled; OnDisable unsubscribes. Setting a term takes the same path
 * with force.
 */
#include "engine/localisation/localised_text.h"

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

namespace Engine {

namespace {
// Tags the language listener, so each text removes exactly its own.
constexpr uintptr_t kLanguageListener = 1;
}  // namespace

void LocalisedText::SetTerm(std::string_view term) {
    term_ = std::string(term);
    OnLocalize(true);
}

void LocalisedText::OnLocalize(bool force) {
    if (!force && !isActiveAndEnabled()) return;
    Localisation& localisation = Localisation::Main();
    const std::string& language = localisation.CurrentLanguage();
    // Enabling again in the same language stops here and keeps the text; localisedOnce_ lets the
    // first run through.
    if (!force && localisedOnce_ && language == localisedLanguage_) return;
    if (term_.empty()) return;
    localisedLanguage_ = language;
    localisedOnce_ = true;

    static const std::vector<LocalisationParameter> none;
    const LocalisationParams* params = gameObject() ? gameObject()->GetComponent<LocalisationParams>() : nullptr;
    text_ = localisation.Localise(term_, params ? params->parameters() : none, !ignoreRightToLeft);

    Text* target = gameObject() ? gameObject()->GetComponent<Text>() : nullptr;
    if (target) {
        target->SetText(text_);
        return;
    }
    if (!warnedNoText_) Log::Warning("LocalisedText on \"" + name() + "\" has no Text on its object to write to");
    warnedNoText_ = true;
}

void LocalisedText::OnEnable() {
    // OnDisable builds the same key from this and the tag to find the entry again.
    Localisation::Main().languageChanged.Add(this, [this] { OnLocalize(false); }, SignalKey{this, kLanguageListener});
    OnLocalize(false);
}

void LocalisedText::OnDisable() { Localisation::Main().languageChanged.RemoveFirst(SignalKey{this, kLanguageListener}); }

}  // namespace Engine

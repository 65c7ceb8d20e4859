/*
 * Both labels get the visually ordered name again at each enable, and a label that is not set is
 * skipped.
 */
#include "ui/scene_effects/arabic_language_fix.h"

#include "engine/localisation/right_to_left.h"

namespace Orvyn::UI {

void ArabicLanguageFix::OnEnable() {
    const std::string shown = Engine::FixRightToLeft(LanguageName());
    if (arbicSelectedText) arbicSelectedText->SetText(shown);
    if (arbicNotSelectedText) arbicNotSelectedText->SetText(shown);
}

}  // namespace Orvyn::UI

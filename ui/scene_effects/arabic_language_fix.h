#pragma once

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

// The Arabic entry of the language list names itself in Arabic, which the text renderer
// draws left to right: both of its labels get the name in visual order.
class ArabicLanguageFix : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::Text> arbicSelectedText;
    Engine::Ref<Engine::Text> arbicNotSelectedText;

    // The language's own name as the labels show it.
    static const char* LanguageName() { return "عربى"; }
    void OnEnable() override;
};

}  // namespace Orvyn::UI

#pragma once

#include <string>

#include "engine/localisation/localisation.h"
#include "engine/scene/behaviour.h"

namespace Engine {

// Names one language and applies it when asked: what a language button of a picker holds.
class SetLanguage : public Behaviour {
public:
    std::string language;

    // Makes `language` current (matched as Localisation does); false (logged) when it is not offered.
    bool ApplyLanguage() const { return Localisation::Main().SetCurrentLanguage(language); }
};

}  // namespace Engine

#pragma once

#include "engine/core/ref.h"
#include "engine/localisation/localised_text.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::MetaGame {

class AreaManager;

// The name of the area on the map, over the map screen: its term is the area's name term, so
// it reads in the player's language, and it follows every area placed on the map (the start's
// and each unlock's).
class AreaNameLabel : public KestrunFramework::CustomBehaviour {
public:
    // ---- Set by the scene ----
    Engine::Ref<AreaManager> areas;
    Engine::Ref<Engine::LocalisedText> nameText;

    void Start() override;
    void Refresh();
};

}  // namespace Orvyn::MetaGame

#pragma once

#include <cstdint>

#include "economy/offers/one_time_offer.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame::Economy {

// What a start does for the one-time offer while its popup waits to be made (see UI::LazyView):
// once the map screen has loaded, the home screen's button shows from the unlock level until
// the pack is bought, and on the first start of a day the popup is queued to open by itself,
// unmade until its turn. The popup, once made, keeps the button and the saved mark itself.
class OneTimeOfferStart : public KestrunFramework::CustomBehaviour {
public:
    std::int32_t unlockLevel = 0;
    Engine::Ref<Engine::GameObject> button;

    // When the map screen has loaded (the row the popup's own Init had).
    void Init();
};

}  // namespace Orvyn::CoreGame::Economy

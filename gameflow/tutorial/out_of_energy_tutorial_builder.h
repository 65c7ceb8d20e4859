#pragma once

#include "gameflow/tutorial/ftue_tutorial_builder.h"

namespace Orvyn::CoreGame {

class TapTutotialStep;

namespace Economy {
class EnergyPurchaseView;
class EnergyView;
}  // namespace Economy

// The tutorial of the first generator tap that finds too little energy: a tap on the top bar's
// energy counter opens the energy purchase popup, and a tap on its free pack hands out the
// tutorial's energy. Left inactive, like every tutorial: the tutorial manager starts it.
struct OutOfEnergyTutorialBuilder {
    // The English texts are under assets/localisation/tutorial/.
    static constexpr const char* kCounterTerm = "OOE_Energy";
    static constexpr const char* kFreeTerm = "OOE_Free";
    // How far below its target's centre the chat bubble's centre sits, in canvas units: both
    // targets stand high on the screen, where a bubble above them would leave it.
    static constexpr float kChatDrop = 300.0f;

    // A missing counter or popup is logged and its step points at nothing.
    static Tutorial* Build(Engine::Transform* parent, Economy::EnergyView* counter, Economy::EnergyPurchaseView* popup,
                           FtueTutorialBuilder::ChatHooks chat = {});
    // The same for a popup the scene makes late (see UI::LazyView): the free pack's step is
    // returned without its target, which AimAtFreePack gives it once the popup is made (the
    // counter's step opens it, before the free pack's step shows).
    static TapTutotialStep* BuildForLatePopup(Engine::Transform* parent, Economy::EnergyView* counter,
                                              FtueTutorialBuilder::ChatHooks chat = {});
    static void AimAtFreePack(TapTutotialStep* take, Economy::EnergyPurchaseView* popup,
                              const FtueTutorialBuilder::ChatHooks& chat);
};

}  // namespace Orvyn::CoreGame

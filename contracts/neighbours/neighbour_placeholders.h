#pragma once

#include <tuple>

#include "contracts/fan_out/fan_out.h"

#include "contracts/neighbours/account_services.h"
#include "contracts/neighbours/analytics_services.h"
#include "contracts/neighbours/board_services.h"
#include "contracts/neighbours/content_services.h"
#include "contracts/neighbours/daily_puzzle_services.h"
#include "contracts/neighbours/devtools_services.h"
#include "contracts/neighbours/dice_roll_services.h"
#include "contracts/neighbours/dig_board_services.h"
#include "contracts/neighbours/economy_services.h"
#include "contracts/neighbours/mini_grid_services.h"
#include "contracts/neighbours/multi_stage_board_services.h"
#include "contracts/neighbours/progression_services.h"
#include "contracts/neighbours/purchase_services.h"
#include "contracts/neighbours/race_event_services.h"
#include "contracts/neighbours/remote_services.h"
#include "contracts/neighbours/shell_services.h"
#include "contracts/neighbours/slot_machine_services.h"
#include "contracts/neighbours/tutorial_services.h"
#include "contracts/neighbours/weekly_event_services.h"
#include "contracts/seams/home_seams.h"
#include "contracts/seams/loading_seams.h"
#include "contracts/seams/popup_seams.h"
#include "engine/core/object.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

// One game manager's placeholders: what answers a neighbour interface while no component of
// the scene implements it. Each game manager has its own, so a restart starts afresh.
//
// They also answer their rows of the fan-out while no built component registered its own
// step there: each row reaches the interface's implementation in the scene, else its
// placeholder, as the manager's own calls do (Answering). A subsystem that lands registers
// its rows where it wakes and takes its placeholder and its rows out of here.
class NeighbourPlaceholders : public Engine::Object {
public:
    // Registers the placeholders' rows in the fan-out, bound to this set.
    explicit NeighbourPlaceholders(FanOut& steps);

    template <class Interface>
    typename PlaceholderOf<Interface>::type& Placeholder() {
        return std::get<typename PlaceholderOf<Interface>::type>(_all);
    }
    // The registered implementation of the interface, else its placeholder.
    template <class Interface>
    Interface& Answering() {
        if (Interface* found = KestrunFramework::CustomBehaviour::FindOneInLibrary<Interface>()) return *found;
        return Placeholder<Interface>();
    }

private:
    std::tuple<
        // events
        PlaceholderDailyPuzzleEventHandler, PlaceholderMiniGridEventManager,
        PlaceholderMineBoardEventManager, PlaceholderMSBEventManager,
        // developer tools
        PlaceholderUtilityManager,
        // views and queues built beside the game manager, for scenes without them
        LoadingViewStandIn, TransitionViewStandIn, HomeViewStandIn, TopViewStandIn, GameplayViewStandIn,
        AutoPopupHandlerStandIn, PopupLastOpenTrackerStandIn>
        _all;
};

}  // namespace Orvyn::CoreGame

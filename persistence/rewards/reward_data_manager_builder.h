#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/game_object.h"
#include "persistence/rewards/reward_data_manager.h"
#include "persistence/rewards/reward_handler_setup_so.h"

namespace Orvyn::Persistence {

// Builds the reward store of a scene from its set-up asset: one object holding the manager,
// with a child object per handler, in the set-up's order. Call it inside the scene builder
// (its construction scope and library scan register the components). Handler classes of
// other subsystems join with RegisterHandlerClass before the scene is built.
class RewardDataManagerBuilder {
public:
    using HandlerFactory = std::function<BaseDataHandler*(Engine::GameObject& owner)>;

    static constexpr const char* DefaultSetupAddress = "rewards/reward_handlers";
    static constexpr const char* ManagerId = "RewardDataManager";

    RewardDataManagerBuilder() = delete;

    // The data asset classes of the reward store (reward ids, set-up, chests).
    static void RegisterDataAssetTypes();
    // Makes a handler class known by name; the four of this library are known already.
    static void RegisterHandlerClass(const std::string& className, HandlerFactory factory);
    // Only the four of this library are known again, as in a new process: a test that builds
    // a store starts from what it registers itself, whatever an earlier test of its program
    // registered (the collection's packets, the gifts' queue).
    static void ForgetRegisteredClassesForTesting();

    // Handlers of an unknown class, or whose reward ids asset does not load, are left out
    // (logged); the rest of the store is built.
    static RewardDataManager* Build(const RewardHandlerSetupSO& setup, const std::string& managerId = ManagerId);
    // From the set-up asset at the address; none (logged) when it does not load.
    static RewardDataManager* BuildFromAsset(std::string_view address = DefaultSetupAddress,
                                             const std::string& managerId = ManagerId);
};

}  // namespace Orvyn::Persistence

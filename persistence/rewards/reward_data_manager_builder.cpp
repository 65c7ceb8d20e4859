/*
 * Builds the reward manager and its handlers from a set-up asset, using a table that maps class
 * names to factories. Other subsystems add their classes to that table, which is shared by the
 * whole process, and have to do so before a build looks them up. Each set-up entry passes through
 * class lookup, loading of its reward ids and creation of a child object, and ends in the
 * manager's handler list. The manager's Init is not called here, so it still has to run before
 * rewards are used.
 */
#include "persistence/rewards/reward_data_manager_builder.h"

#include <map>

#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "persistence/rewards/reward_data.h"
#include "persistence/rewards/reward_ids_so.h"
#include "persistence/rewards/time_boosters_data_handler.h"
#include "persistence/rewards/value_data_handlers.h"

namespace Orvyn::Persistence {

namespace {

// Gives AddComponent the signature of HandlerFactory, returning the new component as its base
// class.
template <class T>
BaseDataHandler* Make(Engine::GameObject& owner) {
    return owner.AddComponent<T>();
}

// The classes of this library.
std::map<std::string, RewardDataManagerBuilder::HandlerFactory> OwnFactories() {
    return {
        {"CurrencyDataHandler", &Make<CurrencyDataHandler>},
        {"EnergyDataHandler", &Make<EnergyDataHandler>},
        {"EventTicketDataHandler", &Make<EventTicketDataHandler>},
        {"TimeBoostersDataHandler", &Make<TimeBoostersDataHandler>},
    };
}

std::map<std::string, RewardDataManagerBuilder::HandlerFactory>& Factories() {
    // Created on first use, so a class can be registered from another file's static initialiser
    // whatever the initialisation order.
    static std::map<std::string, RewardDataManagerBuilder::HandlerFactory> factories = OwnFactories();
    return factories;
}

}  // namespace

void RewardDataManagerBuilder::RegisterDataAssetTypes() {
    Engine::DataAssets::Register<RewardIdsSO>();
    Engine::DataAssets::Register<RewardHandlerSetupSO>();
    Engine::DataAssets::Register<ChestDataSO>();
}

void RewardDataManagerBuilder::RegisterHandlerClass(const std::string& className, HandlerFactory factory) {
    // A name registered twice keeps the later factory, which also allows one of this library's own
    // classes to be replaced.
    Factories()[className] = std::move(factory);
}

// Assigns a fresh table, so replaced factories of the library's own classes are restored as well.
void RewardDataManagerBuilder::ForgetRegisteredClassesForTesting() { Factories() = OwnFactories(); }

RewardDataManager* RewardDataManagerBuilder::Build(const RewardHandlerSetupSO& setup, const std::string& managerId) {
    Engine::GameObject* root = Engine::GameObject::Create("RewardDataManager");
    auto* manager = root->AddComponent<RewardDataManager>();
    manager->id = KestrunFramework::ComponentId(managerId);
    for (const RewardHandlerSetup& entry : setup.handlers) {
        auto factory = Factories().find(entry.handlerClass);
        if (factory == Factories().end()) {
            // A bad entry costs only itself. Of three entries with the second unknown, the first
            // and third are built and keep their order.
            Engine::Log::Error("RewardDataManagerBuilder: unknown handler class \"" + entry.handlerClass + "\" for \"" +
                               entry.handlerKey + "\"; left out");
            continue;
        }
        // Loaded before the child object is created, so an entry without reward ids leaves no
        // empty object in the scene.
        Engine::Ref<RewardIdsSO> ids = Engine::DataAssets::Load<RewardIdsSO>(entry.rewardIds);
        if (!ids) {
            Engine::Log::Error("RewardDataManagerBuilder: no reward ids at \"" + entry.rewardIds + "\" for \"" +
                               entry.handlerKey + "\"; left out");
            continue;
        }
        Engine::GameObject* child = Engine::GameObject::Create(entry.handlerKey, root->transform());
        BaseDataHandler* handler = factory->second(*child);
        if (!handler) continue;
        // The two identifiers serve different ends: this one is what IsRewardManagedByEvent
        // compares with an event id, while the next is set from the handler key.
        handler->id = KestrunFramework::ComponentId(entry.componentId);
        handler->_prefsKeyString = KestrunFramework::ComponentId(entry.handlerKey);
        handler->isSyncWithCloud = entry.isSyncWithCloud;
        handler->rewardIdHelperSO = ids;
        // The list order follows the set-up, and Init and the default set-up later walk it in that
        // order.
        manager->_dataHandlers.emplace_back(handler);
    }
    return manager;
}

RewardDataManager* RewardDataManagerBuilder::BuildFromAsset(std::string_view address, const std::string& managerId) {
    // Build does not register the asset classes itself, so code that calls it directly has to see
    // to that.
    RegisterDataAssetTypes();
    Engine::Ref<RewardHandlerSetupSO> setup = Engine::DataAssets::Load<RewardHandlerSetupSO>(address);
    if (!setup) {
        Engine::Log::Error("RewardDataManagerBuilder: no reward handler set-up at \"" + std::string(address) + "\"");
        return nullptr;
    }
    return Build(*setup, managerId);
}

}  // namespace Orvyn::Persistence

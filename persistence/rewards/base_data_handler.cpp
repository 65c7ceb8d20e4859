/*
 * Gives the reward handlers their shared behaviour: do-nothing defaults for the optional
 * operations, the claiming of reward ids, and the way back to the manager for saving. Claiming
 * fills a map shared by the handlers, so the order in which they claim decides who gets a
 * contested id. Saving asks the manager to write the whole record, not just this handler's part.
 */
#include "persistence/rewards/base_data_handler.h"

#include <exception>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "persistence/rewards/reward_data_manager.h"

namespace Orvyn::Persistence {

// A handler that does not override one of these defaults drops the call without a log line, and
// the 0 from GetRewardValue looks the same as a real value of 0.
void BaseDataHandler::AddRewardWithDuration(const std::string&, std::int32_t, std::int32_t) {}
void BaseDataHandler::SubtractRewardById(const std::string&, std::int32_t) {}
std::int32_t BaseDataHandler::GetRewardValue(const std::string&) { return 0; }
void BaseDataHandler::AddDelegate(const std::string&, const Engine::Object*, Listener, Engine::SignalKey) {}
void BaseDataHandler::RemoveDelegate(const std::string&, Engine::SignalKey) {}
void BaseDataHandler::Raise(const std::string&, std::int32_t, std::int32_t) {}

void BaseDataHandler::AttachTo(RewardDataManager* manager) { _rewardDataManager = Engine::Ref<RewardDataManager>(manager); }

RewardDataManager* BaseDataHandler::Manager() const {
    if (RewardDataManager* manager = _rewardDataManager.get()) return manager;
    try {
        // The result is not kept in _rewardDataManager, so an unattached handler searches the
        // library on each call.
        return FindOneInLibrary<RewardDataManager>();
    } catch (const std::exception& e) {
        Engine::Log::Error(HandlerName() + ": no reward data manager: " + e.what());
        return nullptr;
    }
}

bool BaseDataHandler::SaveRewardDataManager() {
    RewardDataManager* manager = Manager();
    if (!manager) {
        Engine::Log::Error(HandlerName() + ": no reward data manager to save the reward record");
        return false;
    }
    return manager->SaveData();
}

void BaseDataHandler::ClaimRewardIds(RewardIdMap& rewardItemTargetMapperDict) {
    const RewardIdsSO* ids = rewardIdHelperSO.get();
    if (!ids) {
        Engine::Log::Error(HandlerName() + " \"" + DataHandlerPrefsKey() + "\" has no reward ids asset");
        return;
    }
    for (const KestrunFramework::ComponentId& rewardId : ids->rewardIds) {
        // insert leaves an existing entry untouched, which is what keeps the first claim.
        auto [entry, added] = rewardItemTargetMapperDict.insert({rewardId.stringId, Engine::Ref<BaseDataHandler>(this)});
        if (!added) {
            const BaseDataHandler* owner = entry->second.get();
            Engine::Log::Error("Reward id \"" + rewardId.stringId + "\" is claimed by two handlers: it stays with \"" +
                               (owner ? owner->DataHandlerPrefsKey() : std::string("?")) + "\", not \"" +
                               DataHandlerPrefsKey() + "\"");
        }
    }
}

std::string BaseDataHandler::HandlerName() const {
    // typeid on *this yields the derived class, and the cut keeps what follows the last "::", so
    // "A::B" becomes "B".
    std::string name = Engine::DemangledName(typeid(*this));
    const std::size_t cut = name.rfind("::");
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

}  // namespace Orvyn::Persistence

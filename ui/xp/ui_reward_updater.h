#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "foundation/component/custom_behaviour.h"
#include "persistence/rewards/i_ui_reward_updater.h"

namespace Orvyn::UI {

// Per reward id, the views that want its new value when the reward store or a landing reward
// flight announces it (counters, the experience bar, order and event views). Each id has its
// own signal; a listener joins it with its owner and is never called once the owner is gone.
//
// Raising reaches the listeners in the order they were added: a listener added while the id is
// raised is called in the same raise, after the others; one removed before its turn is not.
// A listener that removes itself or an earlier one does not make the next one skipped.
//
// An id that never had a listener goes, on the merge board, to the gift button when the gift
// character keeps it; an id whose listeners were all removed keeps its (empty) entry and
// reaches nobody.
class UIRewardUpdater : public KestrunFramework::CustomBehaviour, public Persistence::IUIRewardUpdater {
public:
    using Listener = std::function<void(std::int32_t)>;

    // Appends the owner's listener (the same key may be added twice); the key names it for
    // removal. The id gets its entry even when nothing is added (no listener, an owner gone).
    void RegisterOnRewardChangeAction(const std::string& rewardId, const Engine::Object* owner, Listener action,
                                      Engine::SignalKey key = {});
    // Removes the id's first listener added with the key; nothing when there is none.
    void DeregisterOnRewardChangeAction(const std::string& rewardId, Engine::SignalKey key);
    void RaiseOnRewardChangeAction(const std::string& rewardId, std::int32_t newValue) override;

    bool HasEntry(const std::string& rewardId) const { return uiUpdateAction.contains(rewardId); }
    // Listeners whose owners are gone do not count.
    std::size_t ListenerCount(const std::string& rewardId) const;

private:
    using RewardSignal = Engine::OwnedSignal<UIRewardUpdater, std::int32_t>;
    // The listeners one raise has called, held so that none is taken for a newcomer made at
    // the same address.
    using Called = std::vector<std::shared_ptr<const Listener>>;

    void TellGiftButton(const std::string& rewardId);

    // Only looked up, never iterated; entries are never erased, so a raise may add ids.
    std::unordered_map<std::string, RewardSignal> uiUpdateAction;
    // The innermost raise under way (a listener may raise again), else null.
    Called* raising_ = nullptr;
};

}  // namespace Orvyn::UI

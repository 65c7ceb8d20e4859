#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/signal.h"
#include "foundation/component/custom_behaviour.h"
#include "persistence/rewards/i_ui_reward_updater.h"

namespace Orvyn::UI {

// Per reward id, the views that want its new value when the reward store or a landing reward
// flight announces it (counters, the experience bar, order and event views).
//
// Raising walks the id's live list: a listener added while the id is raised is called in the
// same raise, one removed before its turn is not. A listener that removes itself or an
// earlier one does not make the next one skipped, as a plain index walk would.
//
// An id that never had a listener goes, on the merge board, to the gift button when the gift
// character keeps it; an id whose listeners were all removed keeps its (empty) entry and
// reaches nobody.
class UIRewardUpdater : public KestrunFramework::CustomBehaviour, public Persistence::IUIRewardUpdater {
public:
    using Listener = std::function<void(std::int32_t)>;
    using Token = std::uint64_t;

    // Appends the listener (the same key may be added twice). The key names it for removal.
    Token RegisterOnRewardChangeAction(const std::string& rewardId, Listener action, Engine::SignalKey key = {});
    // Removes the id's first listener added with the key; nothing when there is none.
    void DeregisterOnRewardChangeAction(const std::string& rewardId, Engine::SignalKey key);
    void DeregisterOnRewardChangeAction(const std::string& rewardId, Token token);
    void RaiseOnRewardChangeAction(const std::string& rewardId, std::int32_t newValue) override;

    bool HasEntry(const std::string& rewardId) const { return uiUpdateAction.contains(rewardId); }
    std::size_t ListenerCount(const std::string& rewardId) const;

private:
    struct Entry {
        Token token;
        Engine::SignalKey key;
        std::shared_ptr<Listener> listener;
    };

    void TellGiftButton(const std::string& rewardId);

    // Only looked up, never iterated.
    std::unordered_map<std::string, std::vector<Entry>> uiUpdateAction;
    Token _lastToken = 0;
};

}  // namespace Orvyn::UI

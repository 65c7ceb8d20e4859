#include "ui/xp/ui_reward_updater.h"

#include <algorithm>
#include <utility>

#include "persistence/gifts/i_character_gift_view.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::UI {

void UIRewardUpdater::RegisterOnRewardChangeAction(const std::string& rewardId, const Engine::Object* owner,
                                                   Listener action, Engine::SignalKey key) {
    RewardSignal& signal = uiUpdateAction[rewardId];
    if (!action) return;
    auto listener = std::make_shared<const Listener>(std::move(action));
    signal.Add(
        owner,
        [this, listener](std::int32_t newValue) {
            // The signal walks a snapshot and the raise walks it again for newcomers: a listener
            // the raise has called already sits this pass out.
            if (!raising_ || std::find(raising_->begin(), raising_->end(), listener) != raising_->end()) return;
            raising_->push_back(listener);
            (*listener)(newValue);
        },
        key);
}

void UIRewardUpdater::DeregisterOnRewardChangeAction(const std::string& rewardId, Engine::SignalKey key) {
    auto it = uiUpdateAction.find(rewardId);
    if (it != uiUpdateAction.end()) it->second.RemoveFirst(key);
}

std::size_t UIRewardUpdater::ListenerCount(const std::string& rewardId) const {
    auto it = uiUpdateAction.find(rewardId);
    return it == uiUpdateAction.end() ? 0 : it->second.Count();
}

void UIRewardUpdater::RaiseOnRewardChangeAction(const std::string& rewardId, std::int32_t newValue) {
    if (!uiUpdateAction.contains(rewardId)) {
        TellGiftButton(rewardId);
        return;
    }
    Called called;
    struct Restore {
        Called*& slot;
        Called* outer;
        ~Restore() { slot = outer; }
    } restore{raising_, std::exchange(raising_, &called)};
    // Newcomers are appended, so each pass reaches those added during the one before; the
    // signal is looked up afresh each pass, since a listener may register other ids.
    std::size_t reached = 0;
    do {
        reached = called.size();
        auto it = uiUpdateAction.find(rewardId);
        if (it == uiUpdateAction.end()) return;
        it->second.Invoke(newValue);
    } while (called.size() != reached);
}

void UIRewardUpdater::TellGiftButton(const std::string& rewardId) {
    if (!ml()) return;
    auto* gameManager = FindOne<IGameManagerPlayMode>();
    if (!gameManager || !gameManager->IsInCoreGame()) return;
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    if (!rewards || !rewards->IsIdManagedByCharacter(rewardId)) return;
    if (auto* giftView = FindOne<Persistence::ICharacterGiftView>()) giftView->SetLatestGiftReward(rewardId);
}

}  // namespace Orvyn::UI

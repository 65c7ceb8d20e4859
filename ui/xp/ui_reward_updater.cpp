#include "ui/xp/ui_reward_updater.h"

#include <algorithm>
#include <unordered_set>

#include "persistence/gifts/i_character_gift_view.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::UI {

UIRewardUpdater::Token UIRewardUpdater::RegisterOnRewardChangeAction(const std::string& rewardId, Listener action,
                                                                      Engine::SignalKey key) {
    std::vector<Entry>& list = uiUpdateAction[rewardId];
    if (!action) return 0;
    const Token token = ++_lastToken;
    list.push_back({token, key, std::make_shared<Listener>(std::move(action))});
    return token;
}

void UIRewardUpdater::DeregisterOnRewardChangeAction(const std::string& rewardId, Engine::SignalKey key) {
    auto it = uiUpdateAction.find(rewardId);
    if (it == uiUpdateAction.end()) return;
    auto& list = it->second;
    auto first = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.key == key; });
    if (first != list.end()) list.erase(first);
}

void UIRewardUpdater::DeregisterOnRewardChangeAction(const std::string& rewardId, Token token) {
    auto it = uiUpdateAction.find(rewardId);
    if (it == uiUpdateAction.end()) return;
    std::erase_if(it->second, [token](const Entry& e) { return e.token == token; });
}

std::size_t UIRewardUpdater::ListenerCount(const std::string& rewardId) const {
    auto it = uiUpdateAction.find(rewardId);
    return it == uiUpdateAction.end() ? 0 : it->second.size();
}

void UIRewardUpdater::RaiseOnRewardChangeAction(const std::string& rewardId, std::int32_t newValue) {
    if (!uiUpdateAction.contains(rewardId)) {
        TellGiftButton(rewardId);
        return;
    }
    // Each step reads the list afresh (a listener may change it, or register other ids and
    // so move the lists): the next listener is the first one not yet called in this raise.
    std::unordered_set<Token> called;
    while (true) {
        auto it = uiUpdateAction.find(rewardId);
        if (it == uiUpdateAction.end()) return;
        auto next = std::find_if(it->second.begin(), it->second.end(),
                                 [&](const Entry& e) { return !called.contains(e.token); });
        if (next == it->second.end()) return;
        called.insert(next->token);
        std::shared_ptr<Listener> listener = next->listener;
        (*listener)(newValue);
    }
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

/*
 * Offers the level-up popup when the collected points reach the level's need, then spends the
 * points and pays out the level's rewards one after another. Points and level live in the reward
 * store, while the level table gives the need and the rewards. LevelUp starts RewardRoutine, which
 * grants each reward, plays its flight, waits, and at the end closes the popup unless the points
 * suffice for another level.
 */
#include "persistence/levels/xp_data_handler.h"

#include "engine/core/log.h"
#include "engine/scene/transform.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "persistence/levels/i_fx_item_factory.h"
#include "persistence/levels/i_reputation_popup.h"
#include "persistence/rewards/currency_constants.h"
#include "persistence/rewards/currency_earn_type.h"
#include "persistence/rewards/reward_data_manager.h"

namespace Orvyn::Persistence {

namespace {

constexpr const char* kLogPrefix = "XpDataHandler: ";

}  // namespace

std::string XpDataHandler::NotEnoughPointsMessage(std::int32_t level, std::int32_t points, std::int32_t required) {
    return std::string(kLogPrefix) + "level " + std::to_string(level) + " needs " + std::to_string(required) +
           " points but " + std::to_string(points) + " are collected; the level-up is refused.";
}

// Looked up afresh on each call and logged when absent; callers must check for null.
RewardDataManager* XpDataHandler::Rewards() const {
    RewardDataManager* rewards = ml() ? FindOne<RewardDataManager>() : nullptr;
    if (!rewards) Engine::Log::Error(std::string(kLogPrefix) + "no RewardDataManager");
    return rewards;
}

IReputationPopup* XpDataHandler::Popup() const { return ml() ? FindOne<IReputationPopup>() : nullptr; }

void XpDataHandler::CheckAutoOpenPopup() {
    RewardDataManager* rewards = Rewards();
    const XpLevelSO* table = xpLevelSO.get();
    if (!rewards || !table) {
        if (!table) Engine::Log::Error(std::string(kLogPrefix) + "no level table");
        return;
    }
    const std::int32_t points = rewards->GetRewardValue(CurrencyConstants::XP_POINT);
    const std::int32_t level = rewards->GetRewardValue(CurrencyConstants::XP_LEVEL);
    IReputationPopup* popup = Popup();
    // Reaching the need exactly counts as complete: with 100 needed, 99 points return here and 100
    // go on. A popup already on screen is not queued again.
    if (points < table->GetXpPoints(level) || (popup && popup->IsShown())) return;
    if (!popup) {
        Engine::Log::Warning(std::string(kLogPrefix) + "the level is complete but there is no level-up popup");
        return;
    }
    auto* autoPopup = FindOne<IAutoPopupHandler>();
    if (!autoPopup) {
        Engine::Log::Warning(std::string(kLogPrefix) + "no automatic popup queue; the level-up popup is not offered");
        return;
    }
    if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(true);
    // The queue may run the action much later: the popup is looked up again through its handle.
    Engine::Ref<Engine::Behaviour> view(dynamic_cast<Engine::Behaviour*>(popup));
    autoPopup->AddInAutoPopupList(view, [view] {
        // When the handle gives no popup by then, the queued action does nothing.
        if (auto* shown = dynamic_cast<IReputationPopup*>(view.get())) shown->ShowView();
    });
}

bool XpDataHandler::LevelUp() {
    RewardDataManager* rewards = Rewards();
    const XpLevelSO* table = xpLevelSO.get();
    if (!rewards || !table) {
        if (!table) Engine::Log::Error(std::string(kLogPrefix) + "no level table; the level-up is refused.");
        return false;
    }
    // Need and rewards belong to the level being left, so both are read before the level is
    // raised. With 130 points and a need of 100, level 3 becomes 4 and 30 points carry over.
    const std::int32_t current = rewards->GetRewardValue(CurrencyConstants::XP_LEVEL);
    const std::int32_t required = table->GetXpPoints(current);
    const std::int32_t points = rewards->GetRewardValue(CurrencyConstants::XP_POINT);
    if (points < required) {
        Engine::Log::Warning(NotEnoughPointsMessage(current, points, required));
        return false;
    }
    // The first reward is granted right away, before the level changes.
    StartCoroutine(RewardRoutine(table->GetRewardIds(current)));
    rewards->AddRewardValue(CurrencyConstants::XP_LEVEL, 1, false);
    rewards->SubtractRewardValue(CurrencyConstants::XP_POINT, required, true);
    return true;
}

// The list is taken by value so that the coroutine owns it across its waits; a reference could
// outlive the caller's list.
Engine::Routine XpDataHandler::RewardRoutine(std::vector<RewardData> rewards) {
    for (const RewardData& reward : rewards) {
        // Store and popup are looked up again for each reward, since the scene may change during a
        // wait.
        if (RewardDataManager* store = Rewards()) {
            store->AddRewardValue(reward, false, CurrencyEarnType::FreeEarn);
            if (store->IsItCurrencyOrEnergy(reward.rewardId.stringId)) {
                if (auto* analytics = FindOne<Foundation::AnalyticsManager>())
                    analytics->ResourceEvent_Source(reward, AnalyticsItemType, AnalyticsItemId);
            }
        }
        IReputationPopup* popup = Popup();
        PlayRewardClaimAnimation(reward, popup ? popup->RewardImageTransform() : nullptr);
        // The wait follows the last reward too: three rewards take three intervals before the
        // closing check.
        co_await Engine::WaitForSecondsRealtime(RewardInterval);
    }
    RewardDataManager* store = Rewards();
    const XpLevelSO* table = xpLevelSO.get();
    if (!store || !table) co_return;
    // After a wait, LevelUp has raised the level and taken the points, so the leftover meets the
    // new need: 30 points against 150 close the popup, 160 keep it open.
    const std::int32_t points = store->GetRewardValue(CurrencyConstants::XP_POINT);
    const std::int32_t required = table->GetXpPoints(store->GetRewardValue(CurrencyConstants::XP_LEVEL));
    IReputationPopup* popup = Popup();
    // With points for another level the popup stays open for the next collect.
    if (points < required && popup && popup->IsShown()) popup->HideView();
}

void XpDataHandler::PlayRewardClaimAnimation(const RewardData& rewardData, Engine::Transform* startTransform) {
    auto* fx = ml() ? FindOne<IFxItemFactory>() : nullptr;
    RewardDataManager* store = Rewards();
    if (!fx || !store) {
        // Only the flight is lost here, as RewardRoutine grants the reward beforehand.
        if (!fx) Engine::Log::Warning(std::string(kLogPrefix) + "no reward fly factory; no flight for " +
                                      rewardData.rewardId.stringId);
        return;
    }
    const std::string& rewardId = rewardData.rewardId.stringId;
    if (store->IsIdManagedByCharacter(rewardId)) {
        fx->PlayRewardCollectionAnimation(rewardId, startTransform, nullptr);
    } else {
        // Without a start transform the icons start from a default Vector3. Their number is fixed
        // at five, whatever the reward's amount.
        const Engine::Vector3 start = startTransform ? startTransform->position() : Engine::Vector3{};
        fx->PlayCurrencyCollectAnimation(rewardId, start, 5, 0.0f, nullptr, nullptr);
    }
}

}  // namespace Orvyn::Persistence

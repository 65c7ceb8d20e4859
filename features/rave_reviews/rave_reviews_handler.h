#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "contracts/neighbours/progression_services.h"
#include "engine/core/ref.h"
#include "engine/random/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "features/rave_reviews/rave_reviews_data_so.h"
#include "features/rave_reviews/rave_reviews_rules.h"
#include "features/rave_reviews/rave_reviews_saved_data.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {
class BaseItem;
}

namespace Orvyn::Feature::RaveReviews {

class RaveReviewButton;
class RaveReviewsDataManager;

// Rave reviews: smileys on the main board's level orders. Each round asks for a number of
// smileys; serving an order that carries some counts them, and a complete round's claim puts a
// handful of items drawn from the chains the orders need on the board (granted as rewards when
// the board is full) and starts the next round at once. Round n uses the n-th entry of the
// round table, the last one repeating.
//
// Smileys are attached at a round's start (the round's requirement shared out in the strip's
// order) and at level changes within a round (what is still needed, on every other order from
// the easiest). The record is saved after every change; the order cards ask which orders carry
// smileys and hear each attachment. The board button (RaveReviewButton), the round popup and
// the flying smileys are found on use; without them the rounds still count and pay.
class RaveReviewsHandler : public KestrunFramework::CustomBehaviour, public CoreGame::IRaveReviewsHandler {
public:
    static constexpr const char* kRunningEventName = "HappyCustomer";
    static constexpr float kPlacedItemGap = 0.2f;
    static constexpr float kGrantedItemGap = 0.15f;
    static constexpr float kRewardAnimationTail = 1.0f;

    // Registers its fan-out rows.
    void Awake() override;

    // Set in the editor.
    Engine::Ref<RaveReviewsDataSO> raveReviewsDataSO;
    // Shown on each placed reward item until the items' arrival ends; none shows none.
    Engine::Prefab feedbackParticle;
    // Where the reward draw's numbers come from (tests script it).
    Engine::RandomSource* random = nullptr;

    // ---- Game flow ----
    void Init() override;
    void OnCoreGamePlayStart() override;
    void OnOrderServed(const std::string& orderId) override;
    void OnLevelChanged(std::int32_t level) override;

    // ---- What the order cards ask ----
    std::int32_t SmileyCountForOrder(const std::string& orderId) const override;
    void RegisterOnSmileyAssignedToOrder(const void* key,
                                         std::function<void(const std::string&, std::int32_t)> onAssigned) override;
    void UnRegisterOnSmileyAssignedToOrder(const void* key) override;
    Engine::Transform* SmileyTarget() const override;
    void OnSmileyLanded() override;

    // ---- Queries ----
    bool IsRaveReviewEnabled() const;
    bool IsRaveReviewsUnlocked() const;
    bool IsEventRunningRightNow() const { return isEventRunningRightNow_; }
    // The feedback effects of the round reward now playing.
    const std::vector<Engine::Ref<Engine::GameObject>>& FeedbackEffects() const { return effects_; }
    std::int32_t RaveReviewsCompletedCount() const;
    std::int32_t CurrentCollectedReviewsCount() const;
    std::int32_t GetTotalRequiredSmileyCount() const;
    bool IsSmileyCompleted() const;
    // Required − collected − the smileys waiting on orders.
    std::int32_t GetRequiredSmileyCount() const;
    bool IsThisOrderContainSmiley(const std::string& orderId) const;
    std::int32_t GetSmileyCountFromOrderId(const std::string& orderId) const;
    const std::optional<RaveReviewsSavedData>& Record() const { return record_; }

    // ---- Actions ----
    // The claim of a complete round (after the round popup closed): places or grants the drawn
    // items, ends the round and plays the reward's arrival.
    void GiveSmileyReward();
    // A reward item list drawn as the claim would, without granting.
    std::vector<std::string> GetRewardForCurrentRound() const;
    void EvaluateAndShowProgressTooltip();
    // Developer tools: adds smileys to the round's count.
    void AddSmileyTemp(std::int32_t pointsValue);

private:
    // The saved record's component, logged when the scene has none.
    RaveReviewsDataManager* Store() const;
    std::optional<RaveReviewsSavedData> SavedData() const;
    RaveReviewButton* Button() const;
    Engine::RandomSource& Random() const { return random ? *random : Engine::Random::Source(); }
    bool IsPayingUser() const;
    std::int32_t CurrentLevel() const;
    bool IsInCoreGame() const;
    void SetConfigToSO();
    void ApplyConfig(bool isPayingUser);
    void LoadData();
    void TakeRoundData();
    void SaveData();
    void AddSmileyToOrder(const std::string& orderId, std::int32_t smileyCount);
    std::vector<SmileyOrderFacts> CurrentOrderFacts() const;
    void GiveSmileyToAllCurrentOrders();
    void AssignSmileyOnLevelChange(std::int32_t level);
    void HandleNotAvailableOrdersFromSmileyList();
    void EvaluateAndShowProgressTooltipOnSessionStart();
    void ShowTooltip(const std::optional<std::string>& term);
    RewardDrawSources DrawSources() const;
    void OnSmileyRewardCollected();
    Engine::Routine PlayRewardAnimation(std::vector<Engine::Ref<CoreGame::BaseItem>> placed,
                                        std::vector<std::string> granted);
    void OnRewardAnimationEnd();
    void DestroyEffects();

    std::optional<RaveReviewsSavedData> record_;
    std::optional<RaveReviewsRoundWiseData> round_;
    std::int32_t lastProgressAddedSmileyCount_ = 0;
    bool isEventRunningRightNow_ = false;
    std::vector<Engine::Ref<Engine::GameObject>> effects_;
    std::map<const void*, std::function<void(const std::string&, std::int32_t)>> onSmileyAssigned_;
};

}  // namespace Orvyn::Feature::RaveReviews

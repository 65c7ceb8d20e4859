/*
 * Reads and changes the saved offer record in memory: packs bought and claimed, the window's start
 * and level, the counters, and the free-pack rewards still owed. Nothing here writes to storage,
 * so a caller that changes the record has to save it. Owed rewards form a plain list which
 * AddMissingRewards extends and RemoveMissingRewards shrinks entry by entry.
 */
#include "features/iap_offer/iap_offer_player_data.h"

#include <algorithm>

#include "foundation/component/custom_behaviour.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/time/custome_timer.h"

namespace Orvyn::Feature::IAPOffer {

namespace {

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

bool IAPOfferPlayerProgress::HasPurchasedPack(const std::string& packId) const {
    return Contains(purchasedPackIds, packId);
}

bool IAPOfferPlayerProgress::HasClaimedFreePack(const std::string& packId) const {
    return Contains(claimedFreePackIds, packId);
}

bool IAPOfferPlayerProgress::HasDurationStarted() const {
    return durationStartTime.Ticks() > Engine::DateTime::MinValue().Ticks();
}

void IAPOfferPlayerProgress::StartDuration() { durationStartTime = Foundation::CustomeTimer::GetCurrentTime(); }

void IAPOfferPlayerProgress::SetLevel() {
    const auto* levels = KestrunFramework::CustomBehaviour::FindOneInLibrary<Foundation::ICoreGameLevelSource>();
    // The 0 stored without a level source lies below 2, the lowest start level for which the
    // runtime handler applies a level cooldown, so no level wait follows from it.
    SetLevel(levels ? levels->CurrentCoreGameLevel() : 0);
}

void IAPOfferPlayerProgress::IncrementPurchaseLimit() {
    ++purchaseLimitDuration;
    ++purchaseLimitGlobal;
}

void IAPOfferPlayerProgress::ClearPurchaseState() {
    purchasedPackIds.clear();
    claimedFreePackIds.clear();
}

void IAPOfferPlayerProgress::ResetOfferRuntimeData() {
    StartDuration();
    SetLevel();
    autoOpenCount = 0;
    ClearPurchaseState();
    purchaseLimitDuration = 0;
}

IAPOfferPlayerProgress& IAPOfferPlayerData::GetOrCreateProgress(const std::string& offerId) {
    for (IAPOfferPlayerProgress& progress : offerProgress)
        if (progress.offerId == offerId) return progress;
    return offerProgress.emplace_back(offerId);
}

const IAPOfferPlayerProgress* IAPOfferPlayerData::FindProgress(const std::string& offerId) const {
    for (const IAPOfferPlayerProgress& progress : offerProgress)
        if (progress.offerId == offerId) return &progress;
    return nullptr;
}

std::vector<Foundation::RewardData> IAPOfferPlayerData::GetAllUnclaimedRewards() const {
    std::vector<Foundation::RewardData> rewards;
    rewards.reserve(unclaimedOfferRewards.size());
    for (const Foundation::RewardPlayerData& owed : unclaimedOfferRewards) rewards.emplace_back(owed);
    return rewards;
}

void IAPOfferPlayerData::AddMissingRewards(const std::vector<Foundation::RewardData>& rewards) {
    // Entries are appended without merging, so one reward id can be owed in several entries;
    // RemoveMissingRewards is written for that.
    for (const Foundation::RewardData& reward : rewards) unclaimedOfferRewards.emplace_back(reward);
}

void IAPOfferPlayerData::RemoveMissingRewards(const std::vector<Foundation::RewardData>& rewards) {
    // With 5 and then 3 owed of one id, taking off 6 erases the 3 (3 left to take), then lowers
    // the 5 to 2. An equal quantity erases the entry and ends the loop with left at 0. Whatever
    // exceeds the owed total is dropped.
    for (const Foundation::RewardData& reward : rewards) {
        std::int64_t left = reward.quantity;
        // From the last owed entry back to the first, so the newest debt is paid first.
        for (std::size_t i = unclaimedOfferRewards.size(); i-- > 0 && left > 0;) {
            Foundation::RewardPlayerData& owed = unclaimedOfferRewards[i];
            if (owed.rewardId != reward.rewardId.stringId) continue;
            if (left < owed.quantity) {
                owed.quantity -= static_cast<std::int32_t>(left);
                break;
            }
            left -= owed.quantity;
            // Walking backwards keeps the index valid: the erase shifts only entries already
            // visited.
            unclaimedOfferRewards.erase(unclaimedOfferRewards.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void IAPOfferPlayerData::ResetAllAutoOpenCounts() {
    for (IAPOfferPlayerProgress& progress : offerProgress) progress.ResetAutoOpenCount();
}

}  // namespace Orvyn::Feature::IAPOffer

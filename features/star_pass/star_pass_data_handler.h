#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "contracts/progression/star_pass_daily_task_links.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/time/date_time.h"
#include "features/star_pass/star_pass_card_data.h"
#include "features/star_pass/star_pass_data_so.h"
#include "features/star_pass/star_pass_player_data.h"
#include "foundation/component/custom_behaviour.h"
#include "persistence/data/i_cloud_sync_data_manager.h"
#include "persistence/data/i_legacy_data_migration.h"

namespace Orvyn::Feature::StarPass {

// Owns the star pass record (StarPassPlayerData) and every sum on it; a data manager of the
// save contract whose record goes to the cloud whole. Without a record (no pass ever started)
// it saves the JSON literal null. Every operation that changes the record saves it, unless its
// line says otherwise; the operations that read the record need one (a pass runs, or HasRecord
// was asked), and answer a default-made record's value without one.
//
// The sums count the levels of the record's ladder in the data asset; a pass id without one
// counts as a ladder of no levels.
//
// A first start without a save file takes the record of the older preferences key
// "StarPassPlayerData"; the key is deleted once the imported record is on its way to the disk.
class StarPassDataHandler : public KestrunFramework::CustomBehaviour,
                            public Persistence::ICloudSyncDataManager,
                            public Persistence::ILegacyDataMigration {
public:
    static constexpr const char* kId = "StarPassDataHandler";
    static constexpr const char* kLegacyKey = "StarPassPlayerData";
    using PointHandler = std::function<void(std::int32_t)>;

    StarPassDataHandler() { id = KestrunFramework::ComponentId(kId); }

    // Set by the scene builder.
    Engine::Ref<StarPassDataSO> starPassDataSO;

    // Raised with the points added (AddProgress) and with the level claimed (ClaimFree,
    // ClaimPremium), in registration order.
    Engine::OwnedSignal<StarPassDataHandler, std::int32_t> onStarPointAdded;
    Engine::OwnedSignal<StarPassDataHandler, std::int32_t> onClaimReward;

    // ---- Save contract ----
    std::string GetId() override { return id.stringId; }
    std::string GetSaveData() override;
    // Empty text: the legacy import, or no record. "null": no record. Unreadable: no record,
    // and false.
    bool SetSaveData(const std::string& data) override;
    bool SaveData() override;
    std::string GetCloudSyncData() override { return GetSaveData(); }
    // An empty text changes nothing; "null" clears the record; an unreadable one changes
    // nothing and gives false.
    bool SetCloudSyncData(const std::string& data) override;
    void SetLegacySyncData(const std::string& data) override;
    void SetLegacyNotSyncData(const std::string&) override {}

    // ---- The record ----
    bool HasRecord() const { return record_.has_value(); }
    // The record, or none.
    const StarPassPlayerData* PlayerData() const { return record_ ? &*record_ : nullptr; }
    // Calls the action with whether a record exists.
    void LoadData(const std::function<void(bool)>& onDataLoad) const;
    // The ladder of the record's pass; empty without a record or a ladder of its id.
    const std::vector<StarPassCardData>& Cards() const;

    bool IsStarPassPurchased() const { return Record().isPremiumPurchase; }
    bool IsPremiumPassPurchased() const { return Record().isPremiumPurchase; }
    bool IsDailyTaskPremiumPurchased() const { return Record().isdailyTaskPremiumPurchased; }
    bool IsTutorialComplete() const { return Record().isTutorialComplete; }
    std::string PassId() const { return Record().passId; }
    bool IsPassEnded() const { return Record().isPassEnded; }
    // The minimum date-time without a record.
    Engine::DateTime PlayerStartTime() const;
    // 0 without a record.
    std::int32_t VipPurchasesLifetime() const;
    std::int32_t PlusPurchasesLifetime() const;
    std::int32_t SupplementPurchasesLifetime() const;

    // A new record for the pass, started now on the game clock; the lifetime counters are
    // carried over (0 without an old record).
    void StartNewPass(const std::string& passId);
    void PurchasePremium();
    void PurchaseDailyTaskPremiumPass();
    // Creates an empty record when there is none; VIP, Plus or Supplement add 1 to their count.
    void IncrementPurchaseLifetime(DailyTask::SeasonPassPurchaseType purchaseType);
    // One more level applied; reported as the pass's progression.
    void IncrementLevel();
    // Not saved.
    void ResetCurrentPoint();
    void AddCurrentPoint(std::int32_t point);
    // Pending points grow; the point-added event fires.
    void AddProgress(std::int32_t progress);
    void RemoveProgress(std::int32_t progress);
    void ResetProgress();
    bool IsNeedToProgressAnimation() const { return Record().remainingPointToAdd > 0; }
    // The level joins the track's claimed list (no duplicate check); the claim event fires.
    void ClaimFree(std::int32_t level);
    void ClaimPremium(std::int32_t level);
    bool NeedToActiveClaimButtonForFree(std::int32_t level) const;
    bool NeedToActiveClaimButtonForPremium(std::int32_t level) const;
    bool NeedToActiveRightTickForFree(std::int32_t level) const;
    bool NeedToActiveRightTickForPremium(std::int32_t level) const;
    // The level the total points reach, pending points included.
    std::int32_t GetExpectedLevel() const;
    // Reached levels less the claimed list's size, per track (premium only when owned).
    std::int32_t GetUnClaimRewardCount() const;
    bool IsAnyRewardRemainClaim() const { return GetUnClaimRewardCount() > 0; }
    // Levels 0 .. reached - 1 not in the track's claimed list, ascending.
    std::vector<std::int32_t> GetUnClaimFreeRewardsIndex() const;
    std::vector<std::int32_t> GetUnClaimPremiumRewardsIndex() const;
    std::int32_t GetCurrentIndex() const { return Record().currentSlotIndex; }
    std::int32_t GetCurrentPoint() const { return Record().currentProgress; }
    std::int32_t GetRemainingPointToAdd() const { return Record().remainingPointToAdd; }
    std::int32_t GetTotalPoint() const { return Record().currentProgress + Record().remainingPointToAdd; }
    bool IsAllPassCompleted() const;
    void MakeTutorialComplete();
    // The end flow is over: flagged, saved and reported.
    void EndStarPass();

    // The listener is added unless one of the same key is listed.
    void RagisterOnStarPointAdded(const Engine::Object* owner, PointHandler action, Engine::SignalKey key);
    void RagisterOnClaimReward(const Engine::Object* owner, PointHandler action, Engine::SignalKey key);
    void DeRagisterOnStarPointAdded(Engine::SignalKey key) { onStarPointAdded.RemoveFirst(key); }
    void DeRagisterOnClaimReward(Engine::SignalKey key) { onClaimReward.RemoveFirst(key); }

private:
    const StarPassPlayerData& Record() const;
    StarPassPlayerData& Mutable();
    // The record of the text: nullopt for null; false for a text that does not read. A field
    // that does not read, or a count out of its range, is repaired alone; `fromFile`: told with
    // the save file named and copied aside, else as a warning.
    bool Read(const std::string& text, std::optional<StarPassPlayerData>& record, bool fromFile = false) const;
    void Save() { SaveData(); }
    void ImportLegacyPreference();
    std::vector<std::int32_t> Unclaimed(const std::vector<std::int32_t>& claimed) const;

    std::optional<StarPassPlayerData> record_;
};

}  // namespace Orvyn::Feature::StarPass

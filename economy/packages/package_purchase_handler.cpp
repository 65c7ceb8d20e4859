/*
 * Keeps today's package counts in a list in memory and writes the whole list back as JSON after
 * each change it makes. Init fills the list, either from the saved text or by a reset, and a day
 * change while the handler is enabled resets it again. Reads and purchases both go through
 * RecordOf, which creates a missing record, so a package added to the shop later needs no setup of
 * its own.
 */
#include "economy/packages/package_purchase_handler.h"

#include <algorithm>
#include <limits>

#include "contracts/fan_out/fan_out.h"
#include "engine/core/log.h"
#include "engine/json/json_full_profile.h"
#include "engine/prefs/preference_repairs.h"
#include "foundation/time/time_handler.h"

namespace Orvyn::CoreGame::Economy {

void PackagePurchaseHandler::Awake() {
    CoreGame::RegisterFanOutStep(*this, CoreGame::FanOutOrder::kPackagePurchaseHandlerInit,
                                 [this](const CoreGame::FanOutContext&) { Init(); });
}

void PackagePurchaseHandler::OnEnable() {
    dayChange_ = Foundation::TimeHandler::onDayChanged.Connect(this, [this] { OnDayChange(); });
}

// Assigning an empty connection drops the old one, so a disabled handler no longer hears day
// changes.
void PackagePurchaseHandler::OnDisable() { dayChange_ = Engine::ScopedConnection(); }

void PackagePurchaseHandler::Init() {
    const auto* time = FindOne<Foundation::TimeHandler>();
    const std::string saved = _currentPurchaseData.Value();
    // On a new day the saved counts belong to an earlier one and are not even parsed. Without a
    // time handler the day counts as unchanged and the saved counts stay.
    if ((time && time->IsDayChanged) || saved.empty()) {
        ResetPlayerData();
        return;
    }
    auto parsed = Engine::FullJson::FromJson<std::vector<PackagePurchasePlayerData>>(saved);
    if (!parsed) {
        Engine::Log::Error("[PackagePurchaseHandler] The saved package counts cannot be read; today's counts start again");
        ResetPlayerData();
        return;
    }
    _packagePlayerDatasList = std::move(*parsed);
    // A count outside 0 and the package's daily limit would sell beyond the limit (a negative
    // count raises it); it is held within them.
    bool repaired = false;
    for (PackagePurchasePlayerData& record : _packagePlayerDatasList) {
        // A record whose package is not in the list keeps this maximum, so only a negative count
        // is corrected there. With a daily limit of 3, a saved 5 becomes 3 and a saved -2 becomes
        // 0.
        std::int32_t limit = std::numeric_limits<std::int32_t>::max();
        if (_packagePurchaseDataSO)
            for (const PackagePurchaseData& data : _packagePurchaseDataSO->normalPackagePurchaseDatas)
                if (data.packageId.stringId == record.itemId) limit = std::max(0, data.purchaseCount);
        if (record.purchaseCount >= 0 && record.purchaseCount <= limit) continue;
        const std::int32_t was = record.purchaseCount;
        record.purchaseCount = std::clamp(record.purchaseCount, 0, limit);
        Engine::ReportRepairedPreference(
            PrefsKey, "holds " + std::to_string(was) + " bought today of \"" + record.itemId + "\"; it is set to " +
                          std::to_string(record.purchaseCount) + ", within the package's daily limit");
        repaired = true;
    }
    if (repaired) SaveData();
}

void PackagePurchaseHandler::ResetPlayerData() {
    _packagePlayerDatasList.clear();
    if (_packagePurchaseDataSO)
        for (const PackagePurchaseData& data : _packagePurchaseDataSO->normalPackagePurchaseDatas)
            _packagePlayerDatasList.push_back({data.packageId.stringId, 0});
    SaveData();
}

// The reference points into the list, so use it at once: adding another record or resetting can
// leave it dangling.
PackagePurchasePlayerData& PackagePurchaseHandler::RecordOf(const std::string& itemId) {
    for (PackagePurchasePlayerData& record : _packagePlayerDatasList)
        if (record.itemId == itemId) return record;
    _packagePlayerDatasList.push_back({itemId, 0});
    SaveData();
    return _packagePlayerDatasList.back();
}

PackagePurchasePlayerData PackagePurchaseHandler::GetPlayerDataAccordingToItem(const std::string& itemId) {
    return RecordOf(itemId);
}

void PackagePurchaseHandler::AddPurchase(const std::string& itemId) {
    ++RecordOf(itemId).purchaseCount;
    SaveData();
}

void PackagePurchaseHandler::SaveData() { _currentPurchaseData.SetValue(Engine::FullJson::ToJson(_packagePlayerDatasList)); }

}  // namespace Orvyn::CoreGame::Economy

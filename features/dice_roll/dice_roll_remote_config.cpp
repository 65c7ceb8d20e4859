/*
 * Reads the event's remote configuration and settles on the one row that applies to this player.
 * Init parses all rows into configDataList, lets the A/B selection choose one, corrects it and
 * stores it in configData. GetABTestType then lists the variants from the same rows, so it
 * reflects the last Init.
 */
#include "features/dice_roll/dice_roll_remote_config.h"

#include "engine/core/log.h"
#include "features/event_kit/ab_row_selector.h"
#include "features/event_kit/event_remote_value.h"

namespace Orvyn::Feature::DiceRollEvent {

namespace {

using MetaGame::EventKit::EventRemoteValue;
using MetaGame::EventKit::RemoteRow;

}  // namespace

void DiceRollRemoteConfig::Init(const std::string& configString) {
    std::string failure;
    const std::optional<std::vector<RemoteRow<DiceRollRemoteDataConfig>>> rows =
        EventRemoteValue::ReadRows<DiceRollRemoteDataConfig>(configString, failure);
    // Both are cleared before the result is looked at, so a failed read leaves no rows from an
    // earlier one behind.
    configDataList.clear();
    configData.reset();
    if (rows)
        for (const RemoteRow<DiceRollRemoteDataConfig>& row : *rows) configDataList.push_back(row.value);
    // Covers two cases, told apart in the message: the text parsed but held no row, or it did not
    // parse.
    if (configDataList.empty()) {
        EventRemoteValue::KeepAuthored(kFeature, rows ? "holds no row" : "does not parse (" + failure + ")");
        return;
    }
    const std::optional<RemoteRow<DiceRollRemoteDataConfig>> chosen =
        EventRemoteValue::ChooseRow<DiceRollRemoteDataConfig>(
            configString, kFeature, ABTestHandler(), ABTestId, GetABTestConfigIDType(),
            MetaGame::EventKit::VariantFallback::FirstRow,
            [](const DiceRollRemoteDataConfig& row) { return row.ABTestType; });
    // Without a chosen row configData stays empty, though configDataList keeps the rows read.
    if (!chosen) return;
    DiceRollRemoteDataConfig row = chosen->value;
    for (const std::string& field : chosen->unreadFields)
        Engine::Log::Warning(std::string(kFeature) + ": the remote " + field + " of the row \"" + row.ABTestType +
                             "\" does not read; it counts as not given");
    // A negative level is raised to 0 with a warning: -3 becomes 0, and the rest of the row is
    // kept.
    if (row.unlockLevel < 0) {
        Engine::Log::Warning(std::string(kFeature) + ": the remote unlockLevel is " + std::to_string(row.unlockLevel) +
                             " (below 0); it reads 0");
        row.unlockLevel = 0;
    }
    // Done on the local copy, so configData only ever receives a row whose dates have been through
    // ReadDates.
    for (DiceRollRemoteDate& date : row.dateConfigs) date.ReadDates(kFeature);
    configData = std::move(row);
}

std::vector<KestrunFramework::ComponentId> DiceRollRemoteConfig::GetABTestType() const {
    std::vector<std::string> variants;
    for (const DiceRollRemoteDataConfig& row : configDataList) variants.push_back(row.ABTestType);
    return MetaGame::EventKit::ABRowSelector::VariantList(variants);
}

}  // namespace Orvyn::Feature::DiceRollEvent

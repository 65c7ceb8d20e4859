/*
 * Turns the remote JSON into hot plate settings and copies them over the data asset field by
 * field. Init reads the rows, picks the one for the player's variant and hands it to
 * SetEventConfigData, which skips the keys listed as unread and the values out of range. The
 * remaining methods move the same settings between JSON text, the row list and the asset for
 * authoring.
 */
#include "features/hot_plate/hot_plate_config.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/json/json_full_profile.h"
#include "features/event_kit/event_remote_value.h"

namespace Orvyn::Feature::HotPlate {

namespace {

void Warn(const std::string& key, const std::string& what) {
    Engine::Log::Warning(std::string(HotPlateConfig::kFeature) + ": \"" + key + "\" " + what +
                         "; the data asset's value is kept");
}

}  // namespace

void HotPlateConfig::Init(const std::string& configString) {
    std::string failure;
    // The list is replaced only when the text reads as rows, so a failed read keeps the earlier
    // list.
    if (const auto rows = MetaGame::EventKit::EventRemoteValue::ReadRows<HotPlateConfigData>(configString, failure)) {
        configDataList.clear();
        for (const auto& row : *rows) configDataList.push_back(row.value);
    }
    const auto chosen = MetaGame::EventKit::EventRemoteValue::ChooseRow<HotPlateConfigData>(
        configString, kFeature, ABTestHandler(), ABTestId, GetABTestConfigIDType(),
        MetaGame::EventKit::VariantFallback::NoRow, [](const HotPlateConfigData& row) { return row.ABTestType; });
    // Without a chosen row nothing below runs, so the asset and any earlier configData stay
    // untouched.
    if (!chosen) return;
    configData = chosen->value;
    unread_ = chosen->unreadFields;
    SetEventConfigData();
}

void HotPlateConfig::SetEventConfigData() {
    if (!configData) return;
    if (!_hotPlateDataSO) {
        Engine::Log::Warning(std::string(kFeature) + ": no data asset to configure; hot plate keeps no configuration");
        return;
    }
    const HotPlateConfigData& row = *configData;
    HotPlateDataSO& asset = *_hotPlateDataSO;
    // A key that did not read leaves the struct's default in the row, for example 10 for
    // replayGemPrice. Asking here first keeps that default from replacing the authored value.
    const auto read = [this](const char* key) {
        return std::find(unread_.begin(), unread_.end(), key) == unread_.end();
    };
    const auto atLeastZero = [&](const char* key, std::int32_t value, std::int32_t& into) {
        if (!read(key)) return;
        if (value < 0)
            Warn(key, "is " + std::to_string(value) + ", below 0");
        else
            into = value;
    };
    if (read("isEnable")) asset.isEnable = row.isEnable;
    atLeastZero("unlockAtLevel", row.unlockAtLevel, asset.unlockAtLevel);
    atLeastZero("replayTicketPrice", row.replayTicketPrice, asset.replayTicketPrice);
    atLeastZero("replayGemPrice", row.replayGemPrice, asset.replayGemPrice);
    if (read("dayResetHour")) {
        // todayResetTime in the manager adds this hour to midnight, so 24 would already fall on
        // the next day.
        if (row.dayResetHour < 0 || row.dayResetHour > 23)
            Warn("dayResetHour", "is " + std::to_string(row.dayResetHour) + ", outside 0 to 23");
        else
            asset.hotplateDayResetHour = row.dayResetHour;
    }
    if (read("gemRevivePriceList")) {
        const bool negative = std::any_of(row.gemRevivePriceList.begin(), row.gemRevivePriceList.end(),
                                          [](std::int32_t price) { return price < 0; });
        // The list is taken whole or not at all: 10, -1, 30 is rejected entirely. An empty list
        // would make the manager's GetGemRevivePrice return 0.
        if (row.gemRevivePriceList.empty())
            Warn("gemRevivePriceList", "is empty");
        else if (negative)
            Warn("gemRevivePriceList", "holds a negative price");
        else
            asset.gemRevivePriceList = row.gemRevivePriceList;
    }
}

void HotPlateConfig::GenerateJSON() {
    defaultConfigString = Engine::FullJson::ToJson(configDataList);
    Engine::Log::Info(defaultConfigString);
}

void HotPlateConfig::LoadFromJSON() {
    // Cleared before the read, unlike in Init, so text that fails to read leaves the list empty.
    configDataList.clear();
    std::string failure;
    if (const auto rows = MetaGame::EventKit::EventRemoteValue::ReadRows<HotPlateConfigData>(defaultConfigString, failure))
        for (const auto& row : *rows) configDataList.push_back(row.value);
}

void HotPlateConfig::LoadFromSO() {
    if (!_hotPlateDataSO) return;
    // A row made here has an empty ABTestType; an existing one keeps its variant, as the asset
    // holds none to copy.
    if (!configData) configData.emplace();
    const HotPlateDataSO& asset = *_hotPlateDataSO;
    configData->isEnable = asset.isEnable;
    configData->unlockAtLevel = asset.unlockAtLevel;
    configData->replayTicketPrice = asset.replayTicketPrice;
    configData->replayGemPrice = asset.replayGemPrice;
    configData->dayResetHour = asset.hotplateDayResetHour;
    configData->gemRevivePriceList = asset.gemRevivePriceList;
}

}  // namespace Orvyn::Feature::HotPlate

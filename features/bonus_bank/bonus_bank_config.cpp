/*
 * Turns the remote JSON text into the tunables of the bonus bank's data asset. Init parses the
 * text over a record copied from the asset, lets the range checks put asset values back where the
 * text is out of bounds, and writes the result into the asset through Apply. The asset is thus
 * both the source of the fallbacks and the target, so Init has to run before a vault takes its
 * numbers from it. The Load and Generate helpers move the same record between the asset and the
 * default text without applying it.
 */
#include "features/bonus_bank/bonus_bank_config.h"

#include <limits>
#include <utility>

#include "engine/core/log.h"
#include "engine/json/json_detail.h"
#include "engine/json/json_full_profile.h"
#include "foundation/remote_config/over_shipped_default.h"

namespace Orvyn::CoreGame::RemoteConfig {

namespace {

using Feature::BonusBank::BonusBankDataSO;
using Feature::BonusBank::IAPTradeData;
using Feature::BonusBank::TradeData;

constexpr const char* kLog = "[BonusBankConfig] ";

// Copies the fields that free and paid trades share; the paid trade's claim window is added by the
// caller. A new shared field belongs both here and in Write, or it would be read from the asset
// but not written back.
void Fill(TradeDataConfigData& config, const TradeData& trade) {
    config.maxRewardCount = trade.maxRewardCount;
    config.maxRewardCountShopAB1 = trade.maxRewardCountShopAB1;
    config.maxRewardCountShopAB2 = trade.maxRewardCountShopAB2;
    config.maxRewardCountShopAB3 = trade.maxRewardCountShopAB3;
    config.taskConfigData = Foundation::TaskConfigData(trade.taskData);
}

// A null asset gives the record's defaults: bank off, sizes 0, no paid trades. Paid entries keep
// the asset's order, because the checks and Apply match them by index.
BonusBankConfigData FromAsset(const BonusBankDataSO* asset) {
    BonusBankConfigData data;
    if (!asset) return data;
    data.isBonusBankEnabled = asset->isBonusBankEnabled;
    data.unlockLevel = asset->unlockLevel;
    Fill(data.freeRewardData, asset->freeRewardData);
    for (const IAPTradeData& trade : asset->iapTradeData) {
        IAPTradeDataConfigData entry;
        Fill(entry, trade);
        entry.claimTimeInSeconds = trade.claimTimeInSeconds;
        data.iapRewardData.push_back(std::move(entry));
    }
    return data;
}

// A claim window of under a second closes before a player could pay; one past 30 days keeps
// the vault's paid trade waiting for a month.
constexpr Foundation::RemoteValueRange kClaimTimeInSeconds{1, 30 * 24 * 3600};
// The upper bound is the type's own limit, so this turns away just 0 and negatives.
constexpr Foundation::RemoteValueRange kAtLeastOne{1, std::numeric_limits<std::int32_t>::max()};

// Each count of a trade held to its range over the asset's trade: a vault of nothing, a task
// that fills on every event or a step that grants nothing (or hands out the economy) keeps the
// asset's value of that field.
void CheckTrade(TradeDataConfigData& trade, const TradeDataConfigData& own, const std::string& where,
                const Foundation::ShippedDefaultChecks& checks) {
    // Member pointers let one loop run the same check on the four sizes; the name completes the
    // path, such as iapRewardData[1].maxRewardCountShopAB2.
    const std::pair<std::int32_t TradeDataConfigData::*, const char*> sizes[] = {
        {&TradeDataConfigData::maxRewardCount, "maxRewardCount"},
        {&TradeDataConfigData::maxRewardCountShopAB1, "maxRewardCountShopAB1"},
        {&TradeDataConfigData::maxRewardCountShopAB2, "maxRewardCountShopAB2"},
        {&TradeDataConfigData::maxRewardCountShopAB3, "maxRewardCountShopAB3"},
    };
    for (const auto& [member, name] : sizes)
        checks.KeepInRange(trade.*member, own.*member, where + "." + name, Foundation::kGrantedAmountRange);
    // A total below 1 would stop the vault from filling, since the handler ignores fill events for
    // such a task.
    checks.KeepInRange(trade.taskConfigData.taskTotalProgress, own.taskConfigData.taskTotalProgress,
                       where + ".taskConfigData.taskTotalProgress", kAtLeastOne);
    checks.KeepInRange(trade.taskConfigData.rewardPlayerData.quantity, own.taskConfigData.rewardPlayerData.quantity,
                       where + ".taskConfigData.rewardPlayerData.quantity", Foundation::kGrantedAmountRange);
}

// The inverse of Fill. A paid trade's product is not part of the record, so it stays as the asset
// has it.
void Write(TradeData& trade, const TradeDataConfigData& config) {
    trade.maxRewardCount = config.maxRewardCount;
    trade.maxRewardCountShopAB1 = config.maxRewardCountShopAB1;
    trade.maxRewardCountShopAB2 = config.maxRewardCountShopAB2;
    trade.maxRewardCountShopAB3 = config.maxRewardCountShopAB3;
    trade.taskData = Foundation::TaskData(config.taskConfigData);
}

}  // namespace

std::optional<BonusBankConfigData> BonusBankConfig::Parse(const std::string& text) const {
    const auto check = [](BonusBankConfigData& data, const BonusBankConfigData& own,
                          const Foundation::ShippedDefaultChecks& checks) {
        checks.KeepIf(data.unlockLevel < 0, data.unlockLevel, own.unlockLevel, "unlockLevel", "below 0");
        CheckTrade(data.freeRewardData, own.freeRewardData, "freeRewardData", checks);
        if (data.iapRewardData.empty() && !own.iapRewardData.empty()) {
            // Without paid trades a full vault could never be bought.
            checks.Warn("iapRewardData is empty; the data asset's " + std::to_string(own.iapRewardData.size()) +
                        " paid trades are kept");
            data.iapRewardData = own.iapRewardData;
        }
        // Bounded by both lists: an entry past the asset's trades has no value to fall back on, so
        // it goes unchecked and Apply drops it.
        for (std::size_t i = 0; i < data.iapRewardData.size() && i < own.iapRewardData.size(); ++i) {
            const std::string where = "iapRewardData[" + std::to_string(i) + "]";
            CheckTrade(data.iapRewardData[i], own.iapRewardData[i], where, checks);
            checks.KeepInRange(data.iapRewardData[i].claimTimeInSeconds, own.iapRewardData[i].claimTimeInSeconds,
                               where + ".claimTimeInSeconds", kClaimTimeInSeconds);
        }
    };
    return Foundation::ReadObjectOver(text, FromAsset(_bonusBankDataSO.get()), kLog, true, check,
                                      "the data asset's value");
}

void BonusBankConfig::Init(const std::string& configString) {
    // Having no remote value is a normal case, so it is tested before the asset and logged as
    // information.
    if (Engine::JsonDetail::IsBlank(configString)) {
        Engine::Log::Info(std::string(kLog) + "no remote value; the bonus bank keeps its own values");
        return;
    }
    if (!_bonusBankDataSO) {
        Engine::Log::Warning(std::string(kLog) + "no bonus bank data asset to configure");
        return;
    }
    std::optional<BonusBankConfigData> data = Parse(configString);
    if (!data) {
        Engine::Log::Error(std::string(kLog) + "the configuration cannot be read; the bonus bank keeps its own values");
        return;
    }
    // Stored just after a successful parse, so an unreadable text leaves both the previous record
    // and the asset as they were.
    configData = std::move(data);
    Apply(*configData);
}

void BonusBankConfig::Apply(const BonusBankConfigData& data) {
    BonusBankDataSO* asset = _bonusBankDataSO.get();
    if (!asset) return;
    asset->isBonusBankEnabled = data.isBonusBankEnabled;
    asset->unlockLevel = data.unlockLevel;
    Write(asset->freeRewardData, data.freeRewardData);
    if (data.iapRewardData.size() > asset->iapTradeData.size())
        Engine::Log::Warning(std::string(kLog) + "iapRewardData has " + std::to_string(data.iapRewardData.size()) +
                             " entries for " + std::to_string(asset->iapTradeData.size()) +
                             " paid trades; the entries without a product are left out");
    // Pairs by position: with 5 entries and 3 paid trades the first 3 are written; with 2 entries
    // the third trade keeps its values.
    for (std::size_t i = 0; i < data.iapRewardData.size() && i < asset->iapTradeData.size(); ++i) {
        const IAPTradeDataConfigData& entry = data.iapRewardData[i];
        IAPTradeData& trade = asset->iapTradeData[i];
        Write(trade, entry);
        trade.claimTimeInSeconds = entry.claimTimeInSeconds;
    }
}

// Runs the same checks as Init, so the record can differ from the default text where a value is
// out of range.
void BonusBankConfig::LoadFromJSON() {
    if (auto data = Parse(defaultConfigString))
        configData = std::move(*data);
    else
        Engine::Log::Warning(std::string(kLog) + "the default configuration cannot be read");
}

// Replaces the record; without an asset it becomes the default record, not none.
void BonusBankConfig::LoadFromSO() { configData = FromAsset(_bonusBankDataSO.get()); }

// Uses up the record: after the reset a second call does nothing until one of the loaders or Init
// has set it again.
void BonusBankConfig::GenerateJSON() {
    if (!configData) return;
    defaultConfigString = Engine::FullJson::ToJson(*configData);
    Engine::Log::Info(std::string(kLog) + defaultConfigString);
    configData.reset();
}

}  // namespace Orvyn::CoreGame::RemoteConfig

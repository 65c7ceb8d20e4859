#include "features/bonus_bank/bonus_bank_config.h"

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

void Fill(TradeDataConfigData& config, const TradeData& trade) {
    config.maxRewardCount = trade.maxRewardCount;
    config.maxRewardCountShopAB1 = trade.maxRewardCountShopAB1;
    config.maxRewardCountShopAB2 = trade.maxRewardCountShopAB2;
    config.maxRewardCountShopAB3 = trade.maxRewardCountShopAB3;
    config.taskConfigData = Foundation::TaskConfigData(trade.taskData);
}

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

// A trade that would make a vault of nothing, or fill it on every event, is refused.
bool IsSound(const TradeDataConfigData& trade, const std::string& where) {
    const bool sizes = trade.maxRewardCount >= 1 && trade.maxRewardCountShopAB1 >= 1 &&
                       trade.maxRewardCountShopAB2 >= 1 && trade.maxRewardCountShopAB3 >= 1;
    const bool task =
        trade.taskConfigData.taskTotalProgress >= 1 && trade.taskConfigData.rewardPlayerData.quantity >= 1;
    if (sizes && task) return true;
    Engine::Log::Warning(std::string(kLog) + where +
                         (sizes ? " has a task total or step below 1" : " has a size below 1") +
                         "; the data asset's trade is kept");
    return false;
}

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
        if (data.unlockLevel >= 0) return;
        checks.Warn("unlockLevel is " + std::to_string(data.unlockLevel) + "; the data asset's value is kept");
        data.unlockLevel = own.unlockLevel;
    };
    return Foundation::ReadObjectOver(text, FromAsset(_bonusBankDataSO.get()), kLog, true, check,
                                      "the data asset's value");
}

void BonusBankConfig::Init(const std::string& configString) {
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
    configData = std::move(data);
    Apply(*configData);
}

void BonusBankConfig::Apply(const BonusBankConfigData& data) {
    BonusBankDataSO* asset = _bonusBankDataSO.get();
    if (!asset) return;
    asset->isBonusBankEnabled = data.isBonusBankEnabled;
    asset->unlockLevel = data.unlockLevel;
    if (IsSound(data.freeRewardData, "freeRewardData")) Write(asset->freeRewardData, data.freeRewardData);
    if (data.iapRewardData.size() > asset->iapTradeData.size())
        Engine::Log::Warning(std::string(kLog) + "iapRewardData has " + std::to_string(data.iapRewardData.size()) +
                             " entries for " + std::to_string(asset->iapTradeData.size()) +
                             " paid trades; the entries without a product are left out");
    for (std::size_t i = 0; i < data.iapRewardData.size() && i < asset->iapTradeData.size(); ++i) {
        const IAPTradeDataConfigData& entry = data.iapRewardData[i];
        if (!IsSound(entry, "iapRewardData entry " + std::to_string(i))) continue;
        IAPTradeData& trade = asset->iapTradeData[i];
        Write(trade, entry);
        trade.claimTimeInSeconds = entry.claimTimeInSeconds;
    }
}

void BonusBankConfig::LoadFromJSON() {
    if (auto data = Parse(defaultConfigString))
        configData = std::move(*data);
    else
        Engine::Log::Warning(std::string(kLog) + "the default configuration cannot be read");
}

void BonusBankConfig::LoadFromSO() { configData = FromAsset(_bonusBankDataSO.get()); }

void BonusBankConfig::GenerateJSON() {
    if (!configData) return;
    defaultConfigString = Engine::FullJson::ToJson(*configData);
    Engine::Log::Info(std::string(kLog) + defaultConfigString);
    configData.reset();
}

}  // namespace Orvyn::CoreGame::RemoteConfig

#include "features/rave_reviews/rave_reviews_remote_config.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/json/json_detail.h"
#include "engine/json/json_field_reader.h"
#include "engine/json/json_full_profile.h"

namespace Orvyn::CoreGame::RemoteConfig {

namespace {

constexpr const char* kLog = "[RaveReviewsRemoteConfig] ";
constexpr const char* kAuthoredVariant = "AB1";

RaveReviewsPayerWiseData FromAsset(const Feature::RaveReviews::RaveReviewsDataSO& asset, bool isPayingUser) {
    RaveReviewsPayerWiseData block;
    block.isPayingUser = isPayingUser;
    block.isEnable = asset.isEnable;
    block.unlockAtLevel = asset.unlockAtLevel;
    block.unlockAtDay = asset.unlockAtDay;
    block.happyCustomerRoundWiseDataList = asset.raveReviewsRoundWiseDataList;
    block.smileyDataForResetRounds = asset.smileyDataForResetRounds;
    block.smileyDataForLevelChange = asset.smileyDataForLevelChange;
    block.happyCustomerRewardConfig = asset.raveReviewsRewardConfig;
    return block;
}

}  // namespace

std::optional<std::vector<RaveReviewsConfigData>> RaveReviewsRemoteConfig::Parse(const std::string& text,
                                                                                 std::string& failure) {
    const std::optional<Engine::JsonDetail::Json> parsed = Engine::JsonDetail::TryParse(text, false, failure);
    if (!parsed) return std::nullopt;
    if (!parsed->is_array()) {
        failure = "the value is no list of rows";
        return std::nullopt;
    }
    std::vector<RaveReviewsConfigData> rows;
    for (std::size_t i = 0; i < parsed->size(); ++i) {
        const Engine::JsonDetail::Json& rowJson = (*parsed)[i];
        if (!rowJson.is_object()) {
            Engine::Log::Warning(std::string(kLog) + "row " + std::to_string(i) + " is no object; it is left out");
            continue;
        }
        RaveReviewsConfigData row;
        for (const Engine::FieldReadFailure& bad : Engine::ReadFieldByField(rowJson, row))
            Engine::Log::Warning(std::string(kLog) + "row " + std::to_string(i) + "'s " + bad.field +
                                 " does not read (" + bad.reason + "); it stays empty");
        rows.push_back(std::move(row));
    }
    return rows;
}

void RaveReviewsRemoteConfig::Init(const std::string& configString) {
    const std::string& text = Engine::JsonDetail::IsBlank(configString) ? defaultConfigString : configString;
    std::string failure;
    std::optional<std::vector<RaveReviewsConfigData>> rows = Parse(text, failure);
    parsed_ = rows.has_value();
    if (!rows) {
        // Thrown at the manager this would only cost the same default; the asset's shipped
        // values stay in force instead.
        if (!failureLogged_)
            Engine::Log::Error(std::string(kLog) + "the configuration cannot be read (" + failure +
                               "); the data asset's values are kept");
        failureLogged_ = true;
        return;
    }
    raveReviewsConfigDataList = std::move(*rows);
    aBTestType = KestrunFramework::ComponentId::None;
    Foundation::IABTestHandler* handler = ABTestHandler();
    if (!handler) {
        Engine::Log::Warning(std::string(kLog) + "no A/B test handler; the control group applies");
        aBTestType = "CONTROL";
        return;
    }
    if (!handler->HasABTest(ABTestId)) handler->AddABTest(Foundation::ABTest{ABTestId, GetABTestType()});
    aBTestType = handler->GetABTestType(ABTestId, _ABTestConfigIDType);
}

const RaveReviewsPayerWiseData* RaveReviewsRemoteConfig::GetConfigData(bool isPayingUser) const {
    for (const RaveReviewsConfigData& row : raveReviewsConfigDataList) {
        if (row.ABTestType != aBTestType) continue;
        for (const RaveReviewsPayerWiseData& block : row.happpyCustomerPayerWiseDataList)
            if (block.isPayingUser == isPayingUser) return &block;
        return nullptr;
    }
    return nullptr;
}

void RaveReviewsRemoteConfig::SetDataToSO(bool isPayingUser) {
    Feature::RaveReviews::RaveReviewsDataSO* asset = raveReviewsDataSO.get();
    if (!asset) {
        Engine::Log::Warning(std::string(kLog) + "no rave reviews data asset to configure");
        return;
    }
    if (!parsed_) return;
    const RaveReviewsPayerWiseData* block = GetConfigData(isPayingUser);
    if (!block) {
        Engine::Log::Warning(std::string(kLog) + "no " + (isPayingUser ? "paying" : "non-paying") +
                             " block for the variant " + aBTestType + "; rave reviews are off");
        asset->isEnable = false;
        return;
    }
    asset->isEnable = block->isEnable;
    asset->unlockAtLevel = block->unlockAtLevel;
    asset->unlockAtDay = block->unlockAtDay;
    asset->raveReviewsRoundWiseDataList = block->happyCustomerRoundWiseDataList;
    asset->smileyDataForResetRounds = block->smileyDataForResetRounds;
    asset->smileyDataForLevelChange = block->smileyDataForLevelChange;
    asset->raveReviewsRewardConfig = block->happyCustomerRewardConfig;
}

const RaveReviewsConfigData* RaveReviewsRemoteConfig::GetConfigData(const std::string& variant) const {
    for (const RaveReviewsConfigData& row : raveReviewsConfigDataList)
        if (row.ABTestType == variant) return &row;
    return raveReviewsConfigDataList.empty() ? nullptr : &raveReviewsConfigDataList.front();
}

std::vector<KestrunFramework::ComponentId> RaveReviewsRemoteConfig::GetABTestType() const {
    std::vector<KestrunFramework::ComponentId> types{
        KestrunFramework::ComponentId(KestrunFramework::ComponentId::None)};
    for (const RaveReviewsConfigData& row : raveReviewsConfigDataList) types.emplace_back(row.ABTestType);
    return types;
}

void RaveReviewsRemoteConfig::LoadFromSO() {
    raveReviewsConfigDataList.clear();
    if (!raveReviewsDataSO) return;
    RaveReviewsConfigData control;
    control.ABTestType = "CONTROL";
    RaveReviewsConfigData authored;
    authored.ABTestType = kAuthoredVariant;
    authored.happpyCustomerPayerWiseDataList.push_back(FromAsset(*raveReviewsDataSO, true));
    authored.happpyCustomerPayerWiseDataList.push_back(FromAsset(*raveReviewsDataSO, false));
    raveReviewsConfigDataList = {std::move(control), std::move(authored)};
}

void RaveReviewsRemoteConfig::GetStringData() {
    defaultConfigString = Engine::FullJson::ToJson(raveReviewsConfigDataList);
}

void RaveReviewsRemoteConfig::SetStringData(const std::string& configString) {
    std::string failure;
    if (auto rows = Parse(configString, failure))
        raveReviewsConfigDataList = std::move(*rows);
    else
        Engine::Log::Warning(std::string(kLog) + "the text cannot be read (" + failure + ")");
}

}  // namespace Orvyn::CoreGame::RemoteConfig

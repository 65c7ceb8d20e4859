#include "features/iap_offer/iap_offer_config.h"

#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/json/json_detail.h"
#include "engine/json/json_field_reader.h"

namespace Orvyn::Feature::IAPOffer {

namespace {

constexpr const char* kLog = "[IAPOfferConfig] ";

}  // namespace

const OfferConfigData* IAPOffersConfigData::FindOfferConfigData(const std::string& offerId) const {
    for (const OfferConfigData& offer : offers)
        if (offer.offerId == offerId) return &offer;
    return nullptr;
}

bool IAPOffersConfigData::TryGetOfferConfigData(const std::string& offerId, OfferConfigData& config) const {
    const OfferConfigData* found = FindOfferConfigData(offerId);
    if (found) config = *found;
    return found != nullptr;
}

std::vector<IAPOffersConfigData> IAPOfferConfig::Parse(const std::string& text, bool& readable) {
    std::vector<IAPOffersConfigData> rows;
    std::string failure;
    const std::optional<Engine::JsonDetail::Json> parsed = Engine::JsonDetail::TryParse(text, false, failure);
    readable = parsed && parsed->is_array();
    if (!readable) {
        Engine::Log::Error(std::string(kLog) + "the configuration is no JSON array of rows (" +
                           (parsed ? std::string("another kind of value") : failure) + "); the offers stay off");
        return rows;
    }
    for (std::size_t i = 0; i < parsed->size(); ++i) {
        const Engine::JsonDetail::Json& rowJson = (*parsed)[i];
        IAPOffersConfigData& row = rows.emplace_back();
        if (!rowJson.is_object()) {
            Engine::Log::Warning(std::string(kLog) + "row " + std::to_string(i) + " is no object; it reads as empty");
            continue;
        }
        // One value that does not fit costs only that field of the row.
        for (const Engine::FieldReadFailure& bad : Engine::ReadFieldByField(rowJson, row))
            Engine::Log::Warning(std::string(kLog) + "row " + std::to_string(i) + "'s " + bad.field +
                                 " does not read (" + bad.reason + "); it keeps its default");
    }
    return rows;
}

void IAPOfferConfig::Init(const std::string& configString) {
    configData = IAPOffersConfigData{};
    bool readable = false;
    _configDataList = Parse(configString, readable);
    if (_configDataList.empty()) {
        if (readable) Engine::Log::Warning(std::string(kLog) + "no variant rows; the offers stay off");
        return;
    }
    std::vector<std::string> variants;
    for (const IAPOffersConfigData& row : _configDataList) variants.push_back(row.ABTestType);
    configData = _configDataList[ChooseVariantRow(variants)];
}

std::vector<KestrunFramework::ComponentId> IAPOfferConfig::GetAllABTestTypes() const {
    std::vector<KestrunFramework::ComponentId> types{
        KestrunFramework::ComponentId(KestrunFramework::ComponentId::None)};
    for (const IAPOffersConfigData& row : _configDataList) types.push_back(row.aBTestType());
    return types;
}

const IAPOffersConfigData* IAPOfferConfig::GetConfigData(const std::string& aBTestType) const {
    if (_configDataList.empty()) return nullptr;
    for (const IAPOffersConfigData& row : _configDataList)
        if (row.ABTestType == aBTestType) return &row;
    return &_configDataList.front();
}

}  // namespace Orvyn::Feature::IAPOffer

/*
 * Turns the remote configuration text into variant rows and picks the one the feature runs on.
 * Init drives it: Parse builds the rows, CheckOffsets corrects their download offsets, and the
 * chosen row is copied into configData. The lookups search the stored rows by variant name, or one
 * row's offers by offer id, and return pointers into those vectors, so a pointer must not be kept
 * across the next Init.
 */
#include "features/iap_offer/iap_offer_config.h"

#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/json/json_detail.h"
#include "engine/json/json_field_reader.h"
#include "foundation/remote_config/over_shipped_default.h"

namespace Orvyn::Feature::IAPOffer {

namespace {

constexpr const char* kLog = "[IAPOfferConfig] ";

// The key under which the object holds the value (its spelling may differ in case).
std::string KeyOf(const Engine::JsonDetail::Json& object, const Engine::JsonDetail::Json* value) {
    // Compares addresses, not contents, so `value` must point into this very object; a pointer
    // into a copy would give the empty key.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (&*it == value) return it.key();
    return {};
}

// The offers one by one: an entry that is no object is left out, a field that does not fit
// keeps its default; a missing list is an empty one.
void ReadOffers(const Engine::JsonDetail::Json& json, const std::string& where, std::vector<OfferConfigData>& offers,
                bool log) {
    if (json.is_null()) return;
    if (!json.is_array()) {
        if (log) Engine::Log::Warning(std::string(kLog) + where + "'s offers are no list; the row has no offers");
        return;
    }
    for (std::size_t i = 0; i < json.size(); ++i) {
        // The number is the entry's place in the JSON list: with entry 0 left out, entry 1 is
        // logged as offer 1 but stored at index 0.
        const std::string entry = where + " offer " + std::to_string(i);
        if (!json[i].is_object()) {
            if (log) Engine::Log::Warning(std::string(kLog) + entry + " is no object; it is left out");
            continue;
        }
        OfferConfigData& offer = offers.emplace_back();
        for (const Engine::FieldReadFailure& bad : Engine::ReadFieldByField(json[i], offer)) {
            // IAPOfferDataSO::UpdateOfferData looks these names up to keep the asset's own value;
            // without them the default left here would pass for a value the row had sent.
            offer.unreadFields.push_back(bad.field);
            if (log)
                Engine::Log::Warning(std::string(kLog) + entry + " (" + offer.offerId + ")'s " + bad.field +
                                     " does not read (" + bad.reason + "); the offer keeps its own value");
        }
    }
}

}  // namespace

const OfferConfigData* IAPOffersConfigData::FindOfferConfigData(const std::string& offerId) const {
    for (const OfferConfigData& offer : offers)
        if (offer.offerId == offerId) return &offer;
    return nullptr;
}

bool IAPOffersConfigData::TryGetOfferConfigData(const std::string& offerId, OfferConfigData& config) const {
    const OfferConfigData* found = FindOfferConfigData(offerId);
    // `config` is written on a hit only; a miss leaves the caller's record as it was.
    if (found) config = *found;
    return found != nullptr;
}

std::vector<IAPOffersConfigData> IAPOfferConfig::Parse(const std::string& text, bool& readable, bool log) {
    std::vector<IAPOffersConfigData> rows;
    std::string failure;
    const std::optional<Engine::JsonDetail::Json> parsed = Engine::JsonDetail::TryParse(text, false, failure);
    readable = parsed && parsed->is_array();
    if (!readable) {
        if (log)
            Engine::Log::Error(std::string(kLog) + "the configuration is no JSON array of rows (" +
                               (parsed ? std::string("another kind of value") : failure) + "); the offers stay off");
        return rows;
    }
    for (std::size_t i = 0; i < parsed->size(); ++i) {
        const Engine::JsonDetail::Json& rowJson = (*parsed)[i];
        // Added before its kind is checked, so a bad row still holds its place and the logged row
        // numbers match the list's indexes.
        IAPOffersConfigData& row = rows.emplace_back();
        if (!rowJson.is_object()) {
            if (log)
                Engine::Log::Warning(std::string(kLog) + "row " + std::to_string(i) +
                                     " is no object; it reads as empty");
            continue;
        }
        const std::string where = "row " + std::to_string(i);
        // One value that does not fit costs only that field of the row, or of that offer.
        Engine::JsonDetail::Json plain = rowJson;
        // ReadOffers takes the list entry by entry, so it is removed from what the row's own field
        // reading sees. The erase works on the copy, since `offers` points into rowJson, and needs
        // the key as it is really spelled, such as "Offers".
        if (const Engine::JsonDetail::Json* offers = Engine::JsonDetail::FindKey(rowJson, "offers", true)) {
            ReadOffers(*offers, where, row.offers, log);
            plain.erase(KeyOf(rowJson, offers));
        }
        for (const Engine::FieldReadFailure& bad : Engine::ReadFieldByField(plain, row))
            if (log)
                Engine::Log::Warning(std::string(kLog) + where + "'s " + bad.field + " does not read (" + bad.reason +
                                     "); it keeps its default");
    }
    return rows;
}

void IAPOfferConfig::CheckOffsets(std::vector<IAPOffersConfigData>& rows) const {
    if (rows.empty()) return;
    // The shipped rows are the fallbacks: the row of the same variant, else the first.
    std::vector<IAPOffersConfigData> shipped;
    bool readable = false;
    shipped = Parse(defaultConfigString, readable, false);
    // An offer downloaded before it could be needed is fetched too early by at most this much.
    constexpr Foundation::RemoteValueRange kOffset{0, 100};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        IAPOffersConfigData fallback;
        // Weakest fallback first: the record's defaults without shipped rows, then shipped row 0,
        // then the first shipped row of the same variant.
        if (!shipped.empty()) fallback = shipped.front();
        for (const IAPOffersConfigData& row : shipped)
            if (row.ABTestType == rows[i].ABTestType) {
                fallback = row;
                break;
            }
        const std::string prefix = std::string(kLog) + "row " + std::to_string(i) + "'s ";
        const Foundation::ShippedDefaultChecks checks(prefix, true);
        // With a shipped offset of 2, a remote 150 becomes 2, while a remote 40 stays.
        checks.KeepInRange(rows[i].levelDownloadOffset, fallback.levelDownloadOffset, "levelDownloadOffset", kOffset);
        checks.KeepInRange(rows[i].dayDownloadOffset, fallback.dayDownloadOffset, "dayDownloadOffset", kOffset);
    }
}

void IAPOfferConfig::Init(const std::string& configString) {
    // Cleared first, so a later Init with an unreadable or empty value cannot leave the previous
    // row active.
    configData = IAPOffersConfigData{};
    bool readable = false;
    _configDataList = Parse(configString, readable);
    // Has to run before the choice: configData receives a copy, which later corrections to the
    // list would not reach.
    CheckOffsets(_configDataList);
    if (_configDataList.empty()) {
        if (readable) Engine::Log::Warning(std::string(kLog) + "no variant rows; the offers stay off");
        return;
    }
    // Names go in row by row, duplicates included, so the chosen index fits _configDataList
    // directly.
    std::vector<std::string> variants;
    for (const IAPOffersConfigData& row : _configDataList) variants.push_back(row.ABTestType);
    configData = _configDataList[ChooseVariantRow(variants)];
}

std::vector<KestrunFramework::ComponentId> IAPOfferConfig::GetAllABTestTypes() const {
    // Row k's name ends up at index k + 1; without rows only None remains.
    std::vector<KestrunFramework::ComponentId> types{
        KestrunFramework::ComponentId(KestrunFramework::ComponentId::None)};
    for (const IAPOffersConfigData& row : _configDataList) types.push_back(row.aBTestType());
    return types;
}

const IAPOffersConfigData* IAPOfferConfig::GetConfigData(const std::string& aBTestType) const {
    if (_configDataList.empty()) return nullptr;
    // An unknown name falls through to row 0, so a non-null result does not prove that the variant
    // exists.
    for (const IAPOffersConfigData& row : _configDataList)
        if (row.ABTestType == aBTestType) return &row;
    return &_configDataList.front();
}

}  // namespace Orvyn::Feature::IAPOffer

#pragma once

#include <cstdint>
#include <memory>

#include "engine/assets/data_asset.h"
#include "engine/json/json_full_profile.h"
#include "features/iap_offer/offer_config_data.h"
#include "features/iap_offer/offer_trigger_type.h"

namespace Orvyn::Feature::IAPOffer {

// What opens an offer by itself: authored in the offer's data asset, written in place with
// its "$type" tag ({"$type": "LevelTriggerSO", "triggerLevel": 10}). The checks read the game's
// state through the component library at the moment they are asked; without the collaborator
// a check is false.
class BaseTriggerSO : public Engine::DataAsset {
public:
    virtual OfferTriggerType TriggerType() const = 0;
    // Takes the trigger's values from the offer's remote row.
    virtual void UpdateTriggerData(const OfferConfigData& configData) = 0;
    virtual bool IsTriggered() const = 0;
    // The level, day or area number that opens the offer.
    virtual std::int32_t GetTriggerValue() const = 0;
};

// Registers the three trigger classes and the offer data asset under their class names; safe
// to call again.
void RegisterIAPOfferDataAssets();

// A trigger written in place, by its tag; null when it names no trigger class or a field does
// not fit (logged).
std::shared_ptr<BaseTriggerSO> ReadTrigger(const Engine::JsonDetail::Json& json);
Engine::JsonDetail::Json WriteTrigger(const std::shared_ptr<BaseTriggerSO>& trigger);

}  // namespace Orvyn::Feature::IAPOffer

// An offer's trigger field: an object with a "$type" tag, or null for none. A trigger that does
// not read leaves the field empty rather than failing the whole offer, which then never opens.
template <>
struct Engine::FullJsonAdapter<std::shared_ptr<Orvyn::Feature::IAPOffer::BaseTriggerSO>> {
    static JsonDetail::Json Write(const std::shared_ptr<Orvyn::Feature::IAPOffer::BaseTriggerSO>& trigger) {
        return Orvyn::Feature::IAPOffer::WriteTrigger(trigger);
    }
    static bool Read(const JsonDetail::Json& json, std::shared_ptr<Orvyn::Feature::IAPOffer::BaseTriggerSO>& trigger) {
        if (!json.is_null() && !json.is_object()) return false;
        trigger = json.is_null() ? nullptr : Orvyn::Feature::IAPOffer::ReadTrigger(json);
        return true;
    }
};

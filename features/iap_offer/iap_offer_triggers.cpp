/*
 * Turns an offer's polymorphic trigger into JSON and back, and decides for each trigger kind
 * whether it has fired. A type name stored under kTypeKey selects the class on reading, and
 * writing puts that key beside the trigger's own fields. UpdateTriggerData overwrites the
 * thresholds with the remote settings, while IsTriggered compares them with live values looked up
 * on each call, so no result is cached here.
 */
#include <string>
#include <typeinfo>

#include "contracts/neighbours/meta_services.h"
#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "features/iap_offer/area_trigger_so.h"
#include "features/iap_offer/base_trigger_so.h"
#include "features/iap_offer/iap_offer_data_so.h"
#include "features/iap_offer/level_day_trigger_so.h"
#include "features/iap_offer/level_trigger_so.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/time/time_handler.h"
#include "meta/downloads/area_utility.h"

namespace Orvyn::Feature::IAPOffer {

namespace {

using Json = Engine::JsonDetail::Json;
using KestrunFramework::CustomBehaviour;

// Without a level source the level counts as 0: a threshold of 1 or more stays unmet, but a
// threshold of 0 is still met.
std::int32_t CurrentCoreGameLevel() {
    const auto* levels = CustomBehaviour::FindOneInLibrary<Foundation::ICoreGameLevelSource>();
    return levels ? levels->CurrentCoreGameLevel() : 0;
}

// Returns false and leaves object untouched when the trigger is not a T, so the caller can go on
// to the next type.
template <class T>
bool WriteIf(const BaseTriggerSO& trigger, Json& object) {
    const auto* typed = dynamic_cast<const T*>(&trigger);
    if (!typed) return false;
    // Held by name: items() of the temporary would outlive it in the loop.
    const Json fields = Engine::FullJsonDetail::Write(*typed);
    // Merged key by key because object already holds the type key; assigning the whole record
    // would erase it.
    for (const auto& [key, value] : fields.items()) object[key] = value;
    return true;
}

}  // namespace

void RegisterIAPOfferDataAssets() {
    Engine::DataAssets::Register<LevelDayTriggerSO>();
    Engine::DataAssets::Register<LevelTriggerSO>();
    Engine::DataAssets::Register<AreaTriggerSO>();
    Engine::DataAssets::Register<IAPOfferDataSO>();
}

// Returns null for a missing type key, a failed build or an asset that is no trigger, so the
// result needs a null check.
std::shared_ptr<BaseTriggerSO> ReadTrigger(const Json& json) {
    RegisterIAPOfferDataAssets();
    if (!json.contains(Engine::DataAssets::kTypeKey)) {
        Engine::Log::Warning("[IAPOfferDataSO] a trigger names no \"$type\"; the offer never opens");
        return nullptr;
    }
    std::unique_ptr<Engine::DataAsset> built = Engine::detail::BuildDataAsset(json.dump(), "", "trigger", nullptr);
    if (!built) return nullptr;
    auto* trigger = dynamic_cast<BaseTriggerSO*>(built.get());
    if (!trigger) {
        const Engine::DataAsset& other = *built;
        Engine::Log::Warning("[IAPOfferDataSO] the trigger is a " + Engine::detail::UnqualifiedTypeName(typeid(other)) +
                             ", not a trigger; the offer never opens");
        return nullptr;
    }
    // Until the cast has succeeded, built frees the asset on an early return. It must let go
    // before the shared pointer takes over, or both would delete the same object.
    built.release();
    return std::shared_ptr<BaseTriggerSO>(trigger);
}

Json WriteTrigger(const std::shared_ptr<BaseTriggerSO>& trigger) {
    if (!trigger) return Json(nullptr);
    const BaseTriggerSO& asset = *trigger;
    Json object = Json::object();
    object[Engine::DataAssets::kTypeKey] = Engine::detail::UnqualifiedTypeName(typeid(asset));
    // Stops at the first type that matches. A trigger class not listed here would be written with
    // its type key alone and lose its thresholds.
    WriteIf<LevelDayTriggerSO>(asset, object) || WriteIf<LevelTriggerSO>(asset, object) ||
        WriteIf<AreaTriggerSO>(asset, object);
    return object;
}

void LevelDayTriggerSO::UpdateTriggerData(const OfferConfigData& configData) {
    triggerLevel = configData.unlockAtLevel;
    triggerDay = configData.unlockAtDay;
}

bool LevelDayTriggerSO::IsTriggered() const {
    const auto* time = CustomBehaviour::FindOneInLibrary<Foundation::TimeHandler>();
    const int calendarDay = time ? time->CalendarDayCount : 0;
    // Without a time handler the day count is 0, so even triggerDay 0 fails, as 0 < 0 is false.
    return CurrentCoreGameLevel() >= triggerLevel && triggerDay < calendarDay;
}

void LevelTriggerSO::UpdateTriggerData(const OfferConfigData& configData) { triggerLevel = configData.unlockAtLevel; }

bool LevelTriggerSO::IsTriggered() const { return CurrentCoreGameLevel() >= triggerLevel; }

void AreaTriggerSO::UpdateTriggerData(const OfferConfigData& configData) { triggerArea = configData.unlockAtLevel; }

bool AreaTriggerSO::IsTriggered() const {
    const auto* areas = CustomBehaviour::FindOneInLibrary<CoreGame::IAreaManager>();
    const std::string areaId = areas ? areas->CurrentAreaId() : std::string();
    // No area on the map yet: not reached, and no warning about an empty id.
    if (areaId.empty()) return false;
    // The comparison is inclusive: with triggerArea 3, area number 3 passes and 2 does not.
    return MetaGame::AreaUtility::AreaIdToAreaNo(areaId) >= triggerArea;
}

}  // namespace Orvyn::Feature::IAPOffer

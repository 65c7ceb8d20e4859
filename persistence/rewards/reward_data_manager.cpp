/*
 * Routes each reward id to the handler that claimed it, and gathers the handlers' data into one
 * save record with a cloud part and a device part. Init has to run first, because it fills the id
 * map and the key map used for lookups. Adding and spending go through the id map to a handler,
 * then on to the screen counters and analytics. Saving and loading go through the key map: handler
 * texts are refreshed into the two part maps before writing and handed back to the handlers when a
 * record is applied. A depth counter holds saves back while that applying runs.
 */
#include "persistence/rewards/reward_data_manager.h"

#include <set>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/culture/culture.h"
#include "engine/json/json_detail.h"
#include "persistence/rewards/i_analytics_data_handler.h"
#include "persistence/rewards/i_currency_shortage_popup_handler.h"
#include "persistence/rewards/i_ui_reward_updater.h"
#include "persistence/rewards/reward_data_manager_data_migrator.h"
#include "persistence/storage/game_data_storage.h"

namespace Orvyn::Persistence {

namespace {

// These texts are compared with the handlers' C++ class names at run time. Renaming a handler
// class without changing its text here still compiles, but the classification then answers false
// for its ids.
constexpr std::string_view kCurrencyHandler = "CurrencyDataHandler";
constexpr std::string_view kEnergyHandler = "EnergyDataHandler";
constexpr std::string_view kTimeBoostersHandler = "TimeBoostersDataHandler";
constexpr std::string_view kCharacterHandler = "CharacterDataHandler";
constexpr std::string_view kCollectionHandler = "CollectionPacketDataHandler";
constexpr std::string_view kMsbHandler = "MSBDataHandler";
constexpr std::string_view kMineBoardHandler = "MineBoardDataHandler";
constexpr std::string_view kTileBreakerHandler = "TileBreakerDataHandler";
constexpr std::string_view kMiniGridHandler = "MiniGridCharacterDataHandler";

// Because the handler is passed by reference, typeid gives its most derived class. The name is cut
// after the last "::", so "Orvyn::Persistence::CurrencyDataHandler" becomes "CurrencyDataHandler";
// a name without "::" is returned whole.
std::string UnqualifiedClassName(const BaseDataHandler& handler) {
    std::string name = Engine::DemangledName(typeid(handler));
    const std::size_t cut = name.rfind("::");
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

}  // namespace

// Raises the depth for the length of a block, and the destructor lowers it on early returns and
// exceptions too. A count rather than a flag lets scopes nest: the inner one ending takes 2 to 1,
// and saves stay held. Copying is deleted because a copy would lower the depth twice for one
// raise.
struct RewardDataManager::ApplyingScope {
    RewardDataManager& manager;
    explicit ApplyingScope(RewardDataManager& owner) : manager(owner) { ++manager._applyingDepth; }
    ~ApplyingScope() { --manager._applyingDepth; }
    ApplyingScope(const ApplyingScope&) = delete;
    ApplyingScope& operator=(const ApplyingScope&) = delete;
};

// ---- Set-up ----------------------------------------------------------------------------------

void RewardDataManager::Init() {
    // The maps are rebuilt from the list, so a repeated call leaves no entry of a handler that has
    // been taken out of it.
    _rewardItemTargetMapperDict.clear();
    handlerDict.clear();
    _handlerClassNames.clear();
    for (const Engine::Ref<BaseDataHandler>& entry : _dataHandlers) {
        BaseDataHandler* handler = entry.get();
        if (!handler) {
            Engine::Log::Error("RewardDataManager: a listed data handler is missing; its rewards are unavailable");
            continue;
        }
        handler->AttachTo(this);
        // The handler enters its reward ids in the shared map here. An id that no handler enters
        // is unknown to every lookup by reward id.
        handler->Init(_rewardItemTargetMapperDict);
        // Kept by handler address, so the class checks made on each add and spend compare stored
        // text instead of demangling again.
        _handlerClassNames[handler] = UnqualifiedClassName(*handler);
        // The first handler with a key keeps it. A second one still serves its reward ids, but
        // HandlerByKey never returns it, so its values do not reach the record.
        if (!handlerDict.insert({handler->DataHandlerPrefsKey(), entry}).second)
            Engine::Log::Error("RewardDataManager: two data handlers share the key \"" + handler->DataHandlerPrefsKey() +
                               "\"; only the first is saved and loaded");
    }
}

// Stays silent on an unknown id, so it suits questions where "none" is a normal answer.
// RequireHandler is the variant that logs.
BaseDataHandler* RewardDataManager::HandlerOf(const std::string& rewardId) const {
    auto it = _rewardItemTargetMapperDict.find(rewardId);
    return it == _rewardItemTargetMapperDict.end() ? nullptr : it->second.get();
}

BaseDataHandler* RewardDataManager::HandlerByKey(const std::string& handlerKey) const {
    auto it = handlerDict.find(handlerKey);
    return it == handlerDict.end() ? nullptr : it->second.get();
}

BaseDataHandler* RewardDataManager::RequireHandler(const std::string& rewardId, std::string_view operation) const {
    BaseDataHandler* handler = HandlerOf(rewardId);
    if (!handler)
        Engine::Log::Error("RewardDataManager." + std::string(operation) + ": no data handler keeps the reward id \"" +
                           rewardId + "\"");
    return handler;
}

// Matches the exact class: a handler derived from the named class gives false. An unknown id gives
// false without a log entry. A handler that Init has not recorded has its name worked out on the
// spot.
bool RewardDataManager::IsExactly(const std::string& rewardId, std::string_view className) const {
    const BaseDataHandler* handler = HandlerOf(rewardId);
    if (!handler) return false;
    auto it = _handlerClassNames.find(handler);
    return it != _handlerClassNames.end() ? it->second == className : UnqualifiedClassName(*handler) == className;
}

// ---- Values ----------------------------------------------------------------------------------

std::int32_t RewardDataManager::GetRewardValue(const std::string& rewardName) {
    // An unknown id reads as 0, the same as an empty balance; the logged error is what tells them
    // apart.
    BaseDataHandler* handler = RequireHandler(rewardName, "GetRewardValue");
    return handler ? handler->GetRewardValue(rewardName) : 0;
}

void RewardDataManager::AddBase(const std::string& rewardName, std::int32_t value, bool canUIUpdate,
                                std::int32_t duration) {
    BaseDataHandler* handler = RequireHandler(rewardName, "AddRewardValue");
    if (!handler) return;
    // The choice rests on the handler's exact class, not on the duration passed in. A duration
    // given for any other kind of reward is dropped here.
    if (IsItTimeBasedReward(rewardName))
        handler->AddRewardWithDuration(rewardName, value, duration);
    else
        handler->AddRewardById(rewardName, value);
    // Has to follow the add, since UpdateUI reads the value back from the handler.
    if (canUIUpdate) UpdateUI(rewardName);
}

void RewardDataManager::ReportEarn(const std::string& rewardName, std::int32_t value, CurrencyEarnType earnType) {
    // This check also covers ids that no handler keeps: AddBase has already logged them, and they
    // are not reported as earned.
    if (!IsItCurrencyOrEnergy(rewardName)) return;
    if (IAnalyticsDataHandler* analytics = FindOne<IAnalyticsDataHandler>())
        analytics->OnCurrencyEarn(rewardName, value, earnType);
    else
        Engine::Log::Warning("RewardDataManager: no analytics data handler; the earning of " + rewardName +
                             " goes unreported");
}

void RewardDataManager::UpdateUI(const std::string& rewardName) {
    IUIRewardUpdater* updater = FindOne<IUIRewardUpdater>();
    if (!updater) {
        Engine::Log::Warning("RewardDataManager: no UI reward updater; the counters of " + rewardName + " are not told");
        return;
    }
    // The updater gets the new total, not the change. If 50 is added to a balance of 200, it is
    // told 250.
    updater->RaiseOnRewardChangeAction(rewardName, GetRewardValue(rewardName));
}

void RewardDataManager::AddRewardValue(const std::string& rewardName, std::int32_t value, bool canUIUpdate,
                                       std::int32_t duration) {
    AddBase(rewardName, value, canUIUpdate, duration);
}

void RewardDataManager::AddRewardValue(const std::string& rewardName, std::int32_t value, bool canUIUpdate,
                                       CurrencyEarnType earnType, std::int32_t duration) {
    AddBase(rewardName, value, canUIUpdate, duration);
    ReportEarn(rewardName, value, earnType);
}

void RewardDataManager::AddRewardValue(const RewardData& reward, bool canUIUpdate, CurrencyEarnType earnType) {
    AddRewardValue(reward.rewardId.stringId, reward.quantity, canUIUpdate, earnType, reward.duration);
}

void RewardDataManager::AddRewardValue(const RewardPlayerData& reward, bool canUIUpdate, CurrencyEarnType earnType) {
    AddRewardValue(reward.rewardId, reward.quantity, canUIUpdate, earnType, reward.duration);
}

void RewardDataManager::AddRewardValue(const std::vector<RewardData>& rewards, bool canUIUpdate,
                                       CurrencyEarnType earnType) {
    // Rewards are added one after another, each with its own counter update and report. Two
    // entries of the same id therefore produce two updates and are not merged into one.
    for (const RewardData& reward : rewards) AddRewardValue(reward, canUIUpdate, earnType);
}

void RewardDataManager::AddRewardValue(const RewardData& reward, bool canUIUpdate) {
    AddBase(reward.rewardId.stringId, reward.quantity, canUIUpdate, reward.duration);
}

void RewardDataManager::AddRewardValue(const std::vector<RewardData>& rewards, bool canUIUpdate) {
    for (const RewardData& reward : rewards) AddRewardValue(reward, canUIUpdate);
}

void RewardDataManager::SubtractRewardValue(const std::string& rewardName, std::int32_t value, bool canUIUpdate,
                                            const Response& response) {
    // Held as a Ref rather than a plain pointer, so that spend can test it again after the
    // response has run.
    const Engine::Ref<BaseDataHandler> handler(RequireHandler(rewardName, "SubtractRewardValue"));
    if (!handler) {
        if (response) response(false);
        return;
    }
    // Only a balance strictly below the value is refused. With 100 held, spending 100 goes through
    // and leaves 0, while 101 is refused.
    if (handler->GetRewardValue(rewardName) < value) {
        // The caller hears of the refusal before the popup is requested, so whatever it does in
        // response comes first.
        if (response) response(false);
        if (ICurrencyShortagePopupHandler* shortage = FindOne<ICurrencyShortagePopupHandler>())
            shortage->HandlePopup(rewardName);
        else
            Engine::Log::Warning("RewardDataManager: no currency shortage handler for " + rewardName);
        return;
    }
    // The caller's response may destroy this manager (or the handler); the spending happens only while both live.
    auto spend = Engine::BindTo(this, [&] {
        if (!handler) return;
        // The subtraction comes before the counter update, which reads the balance back: 250 less
        // 100 must show as 150.
        handler->SubtractRewardById(rewardName, value);
        if (canUIUpdate) UpdateUI(rewardName);
        if (IsItCurrencyOrEnergy(rewardName)) {
            if (IAnalyticsDataHandler* analytics = FindOne<IAnalyticsDataHandler>())
                analytics->OnCurrencySpend(rewardName, value);
            else
                Engine::Log::Warning("RewardDataManager: no analytics data handler; the spending of " + rewardName +
                                     " goes unreported");
        }
    });
    // Before anything changes: the caller may still read the old balance.
    if (response) response(true);
    spend();
}

void RewardDataManager::RegisterOnRewardItemChange(const std::string& rewardId, const Engine::Object* owner,
                                                   RewardChangeListener onChange, Engine::SignalKey key) {
    // The listener is handed to the handler that keeps the id. For an unknown id it is dropped
    // after the error, and registering again is up to the caller.
    if (BaseDataHandler* handler = RequireHandler(rewardId, "RegisterOnRewardItemChange"))
        handler->AddDelegate(rewardId, owner, std::move(onChange), key);
}

void RewardDataManager::DeregisterOnRewardItemChange(const std::string& rewardId, Engine::SignalKey key) {
    if (BaseDataHandler* handler = RequireHandler(rewardId, "DeregisterOnRewardItemChange"))
        handler->RemoveDelegate(rewardId, key);
}

void RewardDataManager::RaiseOnRewardItemChange(const std::string& rewardId, std::int32_t oldValue,
                                                std::int32_t newValue) {
    if (BaseDataHandler* handler = RequireHandler(rewardId, "RaiseOnRewardItemChange"))
        handler->Raise(rewardId, oldValue, newValue);
}

// ---- Classification ----------------------------------------------------------------------------

bool RewardDataManager::IsItCurrencyOrEnergy(const std::string& rewardId) const {
    // Asks without logging, because AddBase or RequireHandler has already reported an unknown id
    // by the time the add and spend paths get here.
    return IsExactly(rewardId, kCurrencyHandler) || IsExactly(rewardId, kEnergyHandler);
}

bool RewardDataManager::IsItTimeBasedReward(const std::string& rewardId) const {
    return IsExactly(rewardId, kTimeBoostersHandler);
}

bool RewardDataManager::IsIdManagedByCharacter(const std::string& rewardId) const {
    // RequireHandler comes first only for its log entry: IsExactly alone would give the same false
    // for an unknown id, but silently. The checks below follow the same pattern.
    return RequireHandler(rewardId, "IsIdManagedByCharacter") && IsExactly(rewardId, kCharacterHandler);
}

bool RewardDataManager::IsIdManagedByTimeBoosters(const std::string& rewardId) const {
    return RequireHandler(rewardId, "IsIdManagedByTimeBoosters") && IsExactly(rewardId, kTimeBoostersHandler);
}

bool RewardDataManager::IsIdManagedByCollection(const std::string& rewardId) const {
    return RequireHandler(rewardId, "IsIdManagedByCollection") && IsExactly(rewardId, kCollectionHandler);
}

bool RewardDataManager::IsIdManagedByMSB(const std::string& rewardId) const {
    return RequireHandler(rewardId, "IsIdManagedByMSB") && IsExactly(rewardId, kMsbHandler);
}

bool RewardDataManager::IsIdManagedByMineBoard(const std::string& rewardId) const {
    return RequireHandler(rewardId, "IsIdManagedByMineBoard") && IsExactly(rewardId, kMineBoardHandler);
}

bool RewardDataManager::IsIdManagedByTileBreaker(const std::string& rewardId) const {
    return RequireHandler(rewardId, "IsIdManagedByTileBreaker") && IsExactly(rewardId, kTileBreakerHandler);
}

bool RewardDataManager::IsIdManagedByMiniGrid(const std::string& rewardId) const {
    return RequireHandler(rewardId, "IsIdManagedByMiniGrid") && IsExactly(rewardId, kMiniGridHandler);
}

bool RewardDataManager::IsRewardManagedByEvent(const std::string& eventId, const std::string& rewardId) const {
    // Compares an identifier set on each handler rather than its class, so two handlers of one
    // class can belong to different events.
    const BaseDataHandler* handler = RequireHandler(rewardId, "IsRewardManagedByEvent");
    return handler && handler->id.stringId == eventId;
}

// ---- The record --------------------------------------------------------------------------------

bool RewardDataManager::CanStoreData(std::string_view text) {
    // Blank text means the handler has nothing to keep, which is no error, so it is turned down
    // without a log entry.
    if (Engine::JsonDetail::IsBlank(text)) return false;
    // The whole text, not its first value only: the text is inlined as it is, and anything
    // after a first value would break the whole record at its next load.
    if (Engine::JsonDetail::Json::accept(text.begin(), text.end())) return true;
    // Reached by text such as {"Coin":250} {"Gem":15}: the first value is valid, but the second
    // makes the whole text unusable.
    Engine::Log::Error(std::string(InvalidHandlerDataPrefix) + std::string(text));
    return false;
}

// Refreshes one handler's entry in the part map its cloud flag selects. Text that cannot be stored
// removes the entry, so an outdated value is not written in its place; the next load then gives
// that handler its defaults.
void RewardDataManager::GenerateHandlerData(const std::string& handlerKey) {
    BaseDataHandler* handler = HandlerByKey(handlerKey);
    if (!handler) return;
    const std::string text = handler->GetData();
    RawJsonMap& target = handler->isSyncWithCloud ? handlerDataDict : notCloudSyncDataDict;
    if (CanStoreData(text))
        target.insert_or_assign(handlerKey, RawJsonData(text));
    else
        target.erase(handlerKey);
}

std::string RewardDataManager::GetSaveData() {
    // Refreshes the handlers present now. Entries under other keys stay in the part maps and are
    // written back as they were, so data of handlers absent from this scene survives the save.
    for (const std::string& key : handlerDict.keys()) GenerateHandlerData(key);
    return RawJsonRecords::WriteRecord(CurrentSaveFileData{handlerDataDict, notCloudSyncDataDict});
}

std::function<std::string()> RewardDataManager::SaveSnapshot() {
    // Holds what the later step needs from a handler, so the returned function refers neither to
    // the handler nor to this manager.
    struct Part {
        std::string key;
        bool cloud = false;
        std::function<std::string()> text;
    };
    std::vector<Part> parts;
    for (const std::string& key : handlerDict.keys())
        if (BaseDataHandler* handler = HandlerByKey(key))
            parts.push_back(Part{key, handler->isSyncWithCloud, handler->DataSnapshot()});
    // The record's kept parts as they are (the data of handlers this scene does not have stays),
    // each handler's entry replaced as GenerateHandlerData would.
    return [cloud = handlerDataDict, local = notCloudSyncDataDict, parts = std::move(parts)]() mutable {
        // Works on its own copies of the part maps. Unlike GetSaveData, it leaves the manager's
        // maps as they were, so CloudPart and LocalPart do not show what a snapshot wrote.
        for (const Part& part : parts) {
            const std::string text = part.text();
            RawJsonMap& target = part.cloud ? cloud : local;
            if (CanStoreData(text))
                target.insert_or_assign(part.key, RawJsonData(text));
            else
                target.erase(part.key);
        }
        // Moves the maps out of the function object, so call a returned function once: a second
        // call would start from emptied maps.
        return RawJsonRecords::WriteRecord(CurrentSaveFileData{std::move(cloud), std::move(local)});
    };
}

std::string RewardDataManager::GetCloudSyncData() {
    // Local-only handlers are passed over, since their texts go into the other map and would not
    // appear in the result.
    for (const auto& [key, handler] : handlerDict)
        if (handler && handler->isSyncWithCloud) GenerateHandlerData(key);
    return RawJsonRecords::WriteMap(handlerDataDict);
}

void RewardDataManager::ApplyDefaults() {
    for (const Engine::Ref<BaseDataHandler>& entry : _dataHandlers) {
        BaseDataHandler* handler = entry.get();
        if (!handler) continue;
        // Defaults are set first and then read back into the part map, so the record matches the
        // handlers at once. Entries of keys without a listed handler are left alone.
        handler->InitBasicData();
        GenerateHandlerData(handler->DataHandlerPrefsKey());
    }
}

void RewardDataManager::ApplyCloudPart(RawJsonMap cloudPart) {
    // The old part is replaced as a whole, not merged, so keys missing from the new one are gone
    // before the handlers are visited.
    handlerDataDict = std::move(cloudPart);
    for (const std::string& key : handlerDict.keys()) {
        BaseDataHandler* handler = HandlerByKey(key);
        if (!handler) continue;
        // An entry without data counts as missing: handing the handler nothing would leave it
        // with no values at all instead of its defaults.
        auto it = handlerDataDict.find(key);
        if (it != handlerDataDict.end() && it->second.HasData()) {
            handler->SetData(*it->second.json);
        } else if (handler->isSyncWithCloud) {
            // Resets cloud handlers only. A local-only handler is normally absent from this part,
            // and resetting it here would wipe its values on each cloud copy. The defaults are
            // written into the map straight away, so the part has an entry for them.
            handler->InitBasicData();
            GenerateHandlerData(key);
        }
    }
}

// Mirror of ApplyCloudPart for the device part: here a missing entry resets local-only handlers
// and leaves cloud handlers untouched. Between them, the two calls in SetSaveData cover both
// kinds.
void RewardDataManager::ApplyLocalPart(RawJsonMap localPart) {
    notCloudSyncDataDict = std::move(localPart);
    for (const std::string& key : handlerDict.keys()) {
        BaseDataHandler* handler = HandlerByKey(key);
        if (!handler) continue;
        auto it = notCloudSyncDataDict.find(key);
        if (it != notCloudSyncDataDict.end() && it->second.HasData()) {
            handler->SetData(*it->second.json);
        } else if (!handler->isSyncWithCloud) {
            handler->InitBasicData();
            GenerateHandlerData(key);
        }
    }
}

bool RewardDataManager::SetSaveData(const std::string& data) {
    ApplyingScope applying(*this);
    // Empty text is a first start, not a failure, so it gives defaults and true. Text made of
    // blanks alone goes on below and gives false.
    if (data.empty()) {
        ApplyDefaults();
        return true;
    }
    std::optional<CurrentSaveFileData> record;
    if (!Engine::JsonDetail::IsBlank(data)) {
        std::string error;
        record = RawJsonRecords::ReadRecord(data, error);
        if (!record) Engine::Log::Error(Engine::Culture::Format(ParseErrorFormat, error));
    }
    // Taken before the empty record is put in place, because has_value would be true from then on.
    const bool readable = record.has_value();
    // An unreadable text goes on as an empty record. Both parts are then empty, so the cloud
    // handlers get their defaults in the first call and the local ones in the second.
    if (!record) record.emplace();
    ApplyCloudPart(std::move(record->SyncData));
    ApplyLocalPart(std::move(record->NonSyncData));
    return readable;
}

bool RewardDataManager::SaveData() {
    // False tells the caller that nothing was written. The request is not queued either, so
    // whoever applies the record has to save once the scope has ended.
    if (_applyingDepth > 0) return false;
    return GameDataStorage::SaveData(this);
}

bool RewardDataManager::SetCloudSyncData(const std::string& cloudSyncData) {
    if (Engine::JsonDetail::IsBlank(cloudSyncData)) {
        Engine::Log::Error(Engine::Culture::Format(ParseErrorFormat, "the cloud text is empty"));
        return false;
    }
    std::string error;
    // The text is read completely before anything is applied, which is what leaves the handlers
    // untouched on failure. Readable text that lacks a cloud handler's key still succeeds and
    // resets that handler to its defaults.
    std::optional<RawJsonMap> cloudPart = RawJsonRecords::ReadMap(cloudSyncData, error);
    if (!cloudPart) {
        Engine::Log::Error(Engine::Culture::Format(ParseErrorFormat, error));
        return false;
    }
    ApplyingScope applying(*this);
    ApplyCloudPart(std::move(*cloudPart));
    return true;
}

// Turns an older layout into a part map of the current form. The migrator is told which keys hold
// plain reward values; the collection handler is added by class name, as it counts among them even
// when HoldsRewardValues is false.
RawJsonMap RewardDataManager::ReadLegacy(const std::string& legacyText) const {
    std::set<std::string> valueHandlerKeys;
    for (const auto& [key, handler] : handlerDict)
        if (handler && RewardDataManagerDataMigrator::IsValidHandlerId(key) &&
            (handler->HoldsRewardValues() || UnqualifiedClassName(*handler) == kCollectionHandler))
            valueHandlerKeys.insert(key);
    RawJsonMap part;
    for (const auto& [key, text] : RewardDataManagerDataMigrator::DeserializeManagerData(legacyText, valueHandlerKeys))
        if (CanStoreData(text)) part.insert_or_assign(key, RawJsonData(text));
    return part;
}

void RewardDataManager::SetLegacySyncData(const std::string& legacySyncData) {
    // Covers the applying step, so saves the handlers ask for during the import are refused. Only
    // the cloud part is replaced; the device part has its own import below.
    ApplyingScope applying(*this);
    ApplyCloudPart(ReadLegacy(legacySyncData));
}

void RewardDataManager::SetLegacyNotSyncData(const std::string& legacyNotSyncData) {
    ApplyingScope applying(*this);
    ApplyLocalPart(ReadLegacy(legacyNotSyncData));
}

}  // namespace Orvyn::Persistence

/*
 * Starts, chains and stops tutorials by type, and holds their saved records. Two lists work side
 * by side: the registered tutorials, which are what gets started, and the records, which answer
 * the questions about state. A checked start sets the running flag and hangs a callback on the
 * tutorial's completion; that callback comes back through SetTutorialRunning, which clears the
 * flag and wakes the popup queue. WaitAndActiveTutorial and StartTutorial leave the flag as it is.
 */
#include "gameflow/tutorial/tutorial_manager.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "contracts/fan_out/fan_out.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "foundation/development/i_development_manager.h"
#include "foundation/serialization/json_serialization_service.h"
#include "gameflow/popups/auto_popup_handler.h"
#include "gameflow/tutorial/i_tutorial_element_handler.h"
#include "persistence/storage/game_data_storage.h"

namespace Orvyn::CoreGame {

void TutorialManager::Awake() {
    // Has to be registered here: the object is switched off at the end of this method, and this
    // step calls Init, which switches it on again.
    RegisterFanOutStep(*this, FanOutOrder::kTutorialManagerInit, [this](const FanOutContext&) { Init(); });
    // Without a development manager in the scene the switch keeps its default, true.
    if (const auto* development = FindOne<Foundation::IDevelopmentManager>())
        _canTutorialActive = development->IsTutorialEnabled();
    // The tutorials register only once Init has run, after the saved records arrived.
    gameObject()->SetActive(false);
}

void TutorialManager::Init() {
    gameObject()->SetActive(true);
    if (!ml()) return;
    // A copy: each activation registers, which must not disturb the walk.
    const std::vector<Engine::Ref<Tutorial>> listed = FindAll<Tutorial>();
    for (const Engine::Ref<Tutorial>& tutorial : listed)
        if (tutorial) tutorial->gameObject()->SetActive(true);
}

// ---- Starting ----

void TutorialManager::ActiveTutorial(TutorialType type) {
    Tutorial* tutorial = GetTutorialByType(type);
    if (!tutorial || tutorial->IsTutorialCompleted()) return;
    if (!_canTutorialActive || _isTutorialRunning) {
        if (auto* popups = FindOne<AutoPopupHandler>()) popups->SetCanShowAutoOpenPopup(true);
        return;
    }
    // The callback and the flag both come before StartTutorial. Should the tutorial complete
    // inside that call, a flag set afterwards would stay true and later starts would be dropped.
    tutorial->RegisterOnTutorialComplete(Engine::BindTo(this, [this] { SetTutorialRunning(false); }));
    _isTutorialRunning = true;
    tutorial->StartTutorial();
    Engine::Log::Info(std::string(kActiveLog) + TutorialTypeName(type));
}

void TutorialManager::ActiveTutorialList(const std::vector<TutorialType>& types) {
    if (!_canTutorialActive || _isTutorialRunning || types.empty()) return;
    Tutorial* first = GetTutorialByType(types.front());
    if (!first) return;
    // Links each completion to the start of the next tutorial. For {A, B, C}, i = 0 hangs B on A
    // and i = 1 hangs C on B; after the loop C gets the callback that clears the flag. A single
    // entry skips the loop, being both first and last.
    for (std::size_t i = 0; i + 1 < types.size(); ++i) {
        Tutorial* next = GetTutorialByType(types[i + 1]);
        if (!next || next->IsTutorialCompleted()) return;
        // Not null here: the first was checked above, and a later entry was checked as next in the
        // round before.
        Tutorial* current = i == 0 ? first : GetTutorialByType(types[i]);
        const TutorialType nextType = types[i + 1];
        current->RegisterOnTutorialComplete(
            Engine::BindTo(this, [this, nextType] { WaitAndActiveTutorial(nextType, 0.0f); }));
    }
    Tutorial* last = GetTutorialByType(types.back());
    last->RegisterOnTutorialComplete(Engine::BindTo(this, [this] { SetTutorialRunning(false); }));
    _isTutorialRunning = true;
    first->StartTutorial();
}

void TutorialManager::WaitAndActiveTutorial(TutorialType type, float waitTime) {
    StartCoroutine(DelayedStart(type, waitTime));
}

Engine::Routine TutorialManager::DelayedStart(TutorialType type, float waitTime) {
    // Switched on before the wait, so touches are also blocked in the gap between two tutorials of
    // a chain.
    if (auto* elements = FindOne<ITutorialElementHandler>()) elements->SetActivateBackGround(true, 0.0f);
    co_await Engine::WaitForSeconds(waitTime);
    if (!GetTutorialByType(type)) {
        // The transparent background would otherwise block every touch for good.
        if (auto* elements = FindOne<ITutorialElementHandler>()) elements->SetActivateBackGround(false, 0.0f);
        co_return;
    }
    // ActiveTutorial would not do here: within a chain the running flag is still set, so it would
    // turn the start down.
    StartTutorial(type);
}

void TutorialManager::StartTutorial(TutorialType type) {
    if (Tutorial* tutorial = GetTutorialByType(type)) tutorial->StartTutorial();
}

// ---- Questions ----

Tutorial* TutorialManager::GetTutorialByType(TutorialType type) const {
    for (const Engine::Ref<Tutorial>& tutorial : _tutorials)
        if (tutorial && tutorial->type == type) return tutorial.get();
    Engine::Log::Warning(std::string(kNotFoundLog) + TutorialTypeName(type));
    return nullptr;
}

bool TutorialManager::IsTutorialCompleted(TutorialType type) const {
    return !_canTutorialActive || GetTutorialState(type) == TutorialState::Completed;
}

TutorialState TutorialManager::GetTutorialState(TutorialType type) const {
    TutorialPlayerDataPtr data = GetTutorialPlayerData(type);
    // A type without a record counts as NotComplete.
    return data ? data->state : TutorialState::NotComplete;
}

// Reads the stored states alone, so switching tutorials off does not make this true, unlike
// IsTutorialCompleted; the same goes for IsFTUECompleted. An empty list gives false.
bool TutorialManager::IsAnyTutorialCompleted(const std::vector<TutorialType>& types) const {
    return std::any_of(types.begin(), types.end(),
                       [this](TutorialType type) { return GetTutorialState(type) == TutorialState::Completed; });
}

bool TutorialManager::IsFTUECompleted() const { return GetTutorialState(TutorialType::FTUE) == TutorialState::Completed; }

// Asks the record, not _isTutorialRunning, and the two can differ: a forced stop clears the flag
// while the record may stay Running.
bool TutorialManager::IsTutorialRunning(TutorialType type) const {
    return GetTutorialState(type) == TutorialState::Running;
}

bool TutorialManager::IsTutorialCompleted(const std::string& tutorialType) const {
    std::optional<TutorialType> type = ParseTutorialType(tutorialType);
    if (!type) {
        Engine::Log::Warning(std::string(kNotFoundLog) + tutorialType);
        // An unknown name has no record to ask, so the switch decides: true with tutorials off,
        // false with them on.
        return !_canTutorialActive;
    }
    return IsTutorialCompleted(*type);
}

void TutorialManager::ActiveTutorial(const std::string& tutorialType) {
    std::optional<TutorialType> type = ParseTutorialType(tutorialType);
    if (!type) {
        Engine::Log::Warning(std::string(kNotFoundLog) + tutorialType);
        return;
    }
    ActiveTutorial(*type);
}

// ---- Changing ----

void TutorialManager::SetTutorialState(TutorialType type, TutorialState state) {
    for (const TutorialPlayerDataPtr& data : _tutorialPlayerDataList) {
        if (data->type != type) continue;
        data->state = state;
        SaveData();
    }
}

void TutorialManager::RemoveTutorialPlayerData(TutorialType type) {
    auto found = std::find_if(_tutorialPlayerDataList.begin(), _tutorialPlayerDataList.end(),
                              [type](const TutorialPlayerDataPtr& data) { return data->type == type; });
    // Erasing the end iterator would be undefined, hence the test.
    if (found != _tutorialPlayerDataList.end()) _tutorialPlayerDataList.erase(found);
    SaveData();
}

void TutorialManager::StopTutorialForcefully(TutorialType type) {
    if (auto* elements = FindOne<ITutorialElementHandler>()) elements->StopTutorialFourceFully();
    SetTutorialRunning(false);
    for (const Engine::Ref<Tutorial>& tutorial : _tutorials) {
        if (!tutorial || tutorial->type != type || tutorial->IsTutorialCompleted()) continue;
        // A copy of the handle: ending the step may run actions that change the list.
        Engine::Ref<Tutorial> stopped = tutorial;
        stopped->SetTutorialToComplete();
        SaveData();
        // Leaving at once does more than limit the stop to one tutorial: the list may have changed
        // while the run ended, and the loop's iterators would then be invalid.
        return;
    }
}

void TutorialManager::StopAllActiveTutorial() {
    if (auto* elements = FindOne<ITutorialElementHandler>()) elements->SetActivateBackGround(false, 0.0f);
    // The whole list is copied because this walk goes on after ending a run, which may add or
    // remove entries in _tutorials.
    const std::vector<Engine::Ref<Tutorial>> tutorials = _tutorials;
    for (const Engine::Ref<Tutorial>& tutorial : tutorials)
        if (tutorial && tutorial->State() == TutorialState::Running) tutorial->SetTutorialToComplete();
}

void TutorialManager::SetTutorialRunning(bool value) {
    _isTutorialRunning = value;
    if (value) return;
    // In a chain just the last tutorial's completion leads here, so the queue is not asked between
    // two links.
    if (auto* popups = FindOne<AutoPopupHandler>()) popups->ShowAutoOpenPopup();
}

// ---- Registration and records ----

void TutorialManager::AddTutorialToList(Tutorial* tutorial) {
    if (!tutorial) return;
    _tutorials.emplace_back(tutorial);
    // Comes after the insertion, so the tutorial can already be found by its type while it loads.
    tutorial->LoadDefaultData();
}

void TutorialManager::RemoveTutorialFromList(Tutorial* tutorial) {
    // Entries whose tutorial is gone are swept out in the same pass.
    std::erase_if(_tutorials, [tutorial](const Engine::Ref<Tutorial>& entry) { return !entry || entry.get() == tutorial; });
}

TutorialPlayerDataPtr TutorialManager::GetTutorialPlayerData(TutorialType type) const {
    for (const TutorialPlayerDataPtr& data : _tutorialPlayerDataList)
        if (data->type == type) return data;
    return nullptr;
}

void TutorialManager::AddTutorialPlayerData(TutorialPlayerDataPtr data) {
    // Null is refused here and ReplaceRecords fills the list through make_shared, so the loops
    // over the records dereference without a test.
    if (!data) return;
    _tutorialPlayerDataList.push_back(std::move(data));
    SaveData();
}

bool TutorialManager::CheckForDataChange(const TutorialPlayerData& oldData, const TutorialPlayerData& newData) {
    // NotComplete against Running of the same type gives true; an old record that is Completed
    // gives false whatever the new one says. The step index and the repeat count are not compared.
    return oldData.type == newData.type && oldData.state != TutorialState::Completed && oldData.state != newData.state;
}

// ---- Save contract ----

std::string TutorialManager::GetSaveData() {
    std::vector<TutorialPlayerData> records;
    records.reserve(_tutorialPlayerDataList.size());
    for (const TutorialPlayerDataPtr& data : _tutorialPlayerDataList) records.push_back(*data);
    return Foundation::JsonSerializationService::Service().Serialize(records);
}

bool TutorialManager::ReplaceRecords(const std::string& text) {
    // Parsed in full before the list is touched, so unreadable text leaves the present records in
    // place; SetCloudSyncData relies on that.
    std::optional<std::vector<TutorialPlayerData>> records =
        Foundation::JsonSerializationService::Service().Deserialize<std::vector<TutorialPlayerData>>(text);
    if (!records) {
        Engine::Log::Warning("TutorialManager: the tutorial records could not be read");
        return false;
    }
    _tutorialPlayerDataList.clear();
    // These are new objects: a pointer handed out earlier goes on showing the old record.
    for (TutorialPlayerData& record : *records)
        _tutorialPlayerDataList.push_back(std::make_shared<TutorialPlayerData>(record));
    return true;
}

bool TutorialManager::SetSaveData(const std::string& data) {
    if (data.empty()) {
        _tutorialPlayerDataList.clear();
        return true;
    }
    if (ReplaceRecords(data)) return true;
    // ReplaceRecords kept the old list when it failed, so the emptying promised for a local load
    // happens here.
    _tutorialPlayerDataList.clear();
    return false;
}

bool TutorialManager::SetCloudSyncData(const std::string& cloudSyncData) {
    if (cloudSyncData.empty()) return true;
    return ReplaceRecords(cloudSyncData);
}

void TutorialManager::SetLegacySyncData(const std::string& legacySyncData) {
    // The result is dropped: unreadable text leaves the list alone and shows only in the log.
    if (!legacySyncData.empty()) ReplaceRecords(legacySyncData);
}

bool TutorialManager::SaveData() { return Persistence::GameDataStorage::SaveData(this); }

}  // namespace Orvyn::CoreGame

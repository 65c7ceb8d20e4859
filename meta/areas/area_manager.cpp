/*
 * Loads area templates, places their instances on the map and keeps the player's progress record
 * in step with what is shown. The start, visit and unlock paths share Place, which gives each
 * instance its progress; the start and visits also poll their load with WaitForLoad, while an
 * unlock receives a handle from its caller. Two handles and two area references hold the current
 * and the visited area apart, and ShownArea picks between them for most decor actions. The record
 * has to name an area as current before that area is placed, because Place chooses the progress by
 * comparing ids.
 */
#include "meta/areas/area_manager.h"

#include <utility>

#include "contracts/neighbours/purchase_services.h"
#include "contracts/seams/loading_seams.h"
#include "engine/assets/data_assets.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "foundation/assets/asset_interfaces.h"
#include "meta/dialogue/dailog_episode_data_so.h"
#include "meta/dialogue/dialog_system_handler.h"
#include "meta/downloads/area_asset_state_handler.h"
#include "meta/downloads/asset_download_failed_popup.h"
#include "meta/downloads/asset_update_available_popup.h"

namespace Orvyn::MetaGame {

namespace {

using DialogSystem::DailogEpisodeDataSO;
using DialogSystem::DialogSystemHandler;

// Gives null for a missing handle, a load still without a good status and a failed one alike, so
// callers need a single check before they use the template.
const AreaTemplateSO* TemplateOf(const AreaManager::TemplateHandle& handle) {
    return handle && handle->status ? handle->data().get() : nullptr;
}

// The episode a template names; none when it names none or it does not load (logged there).
Engine::Ref<DailogEpisodeDataSO> EpisodeOf(const AreaTemplateSO& areaTemplate) {
    if (areaTemplate.dialogEpisode.empty()) return {};
    return Engine::DataAssets::Load<DailogEpisodeDataSO>(areaTemplate.dialogEpisode);
}

}  // namespace

// ---- Start-up ----

void AreaManager::InitData(CoreGame::NeighbourAction onInit) {
    // The id comes from the record and not from the map, since no area is placed yet at this
    // point. Without a state handler the state counts as NONE, which takes the failure path at the
    // end.
    const std::string areaId = CurrentPlayerAreaId();
    const auto* states = FindOne<AreaAssetStateHandler>();
    const AssetState state = states ? states->GetAssetState(areaId) : AssetState::NONE;
    if (state == AssetState::DOWNLOADED) {
        LoadArea(areaId, std::move(onInit));
        return;
    }
    if (state == AssetState::NOT_DOWNLOAD) {
        // The callback is not mutable, so LoadArea receives a copy of onInit and the callback
        // keeps its own.
        DownloadArea(areaId,
                     Engine::BindTo(this, [this, areaId, onInit = std::move(onInit)] { LoadArea(areaId, onInit); }));
        return;
    }
    PlaceFailed(areaId, std::move(onInit));
}

void AreaManager::PlaceFailed(const std::string& areaId, Action onInit) {
    // The start goes on without an area; the popup's retry checks the downloads again.
    Engine::Log::Error(kNotValidAreaIdLog + areaId);
    // The popup is optional and does not hold up the start: onInit runs right after it is shown,
    // without waiting for the player's answer.
    if (auto* popup = FindOne<AssetManagement::AssetDownloadFailedPopup>())
        popup->ShowPopup(Engine::BindTo(this, &AreaManager::RetryStart));
    if (onInit) onInit();
}

// Passes no onInit on, because PlaceFailed has already called the one it was given; a second call
// would run the start's continuation twice. With a state handler the download check runs first, so
// that InitData reads a fresh state, otherwise InitData runs at once.
void AreaManager::RetryStart() {
    auto* states = FindOne<AreaAssetStateHandler>();
    if (!states) {
        InitData(nullptr);
        return;
    }
    states->Init(Engine::BindTo(this, [this] { InitData(nullptr); }));
}

void AreaManager::DownloadArea(const std::string& areaId, Action onDownload) {
    if (auto* popup = Require<AssetManagement::AssetUpdateAvailablePopup>()) {
        popup->ShowPopup(areaId, std::move(onDownload));
        return;
    }
    PlaceFailed(areaId, nullptr);
}

void AreaManager::LoadArea(const std::string& areaId, Action onInit) {
    TemplateHandle handle = StartLoad(areaId);
    if (!handle) {
        PlaceFailed(areaId, std::move(onInit));
        return;
    }
    // Held before the wait begins, so the member can point to an unfinished load.
    // CurrentAreaBounds copes with that through TemplateOf and answers with an empty rectangle
    // until the load has succeeded.
    _currentAreaLoadOperationHandle = handle;
    StartCoroutine(
        WaitForLoad(handle, Engine::BindTo(this, [this, onInit = std::move(onInit)](const TemplateHandle& loaded) {
                        OnCurrentAreaLoaded(loaded, onInit);
                    })));
}

// Null means that no load was started, either for want of a loader or because the loader gave no
// handle. A load that starts and then fails shows up later, in the handle's status.
AreaManager::TemplateHandle AreaManager::StartLoad(const std::string& areaId) {
    auto* loader = Require<Foundation::ILoader>();
    if (!loader) return nullptr;
    return loader->LoadAsset<AreaTemplateSO>(Foundation::AssetAddress::GenerateAreaAddress(areaId));
}

// Takes the handle and the callback by value because the coroutine outlives the caller's
// statement, and references could dangle after the first suspension. The callback also runs for a
// failed load, so it has to check the template itself.
Engine::Routine AreaManager::WaitForLoad(TemplateHandle handle, std::function<void(const TemplateHandle&)> onLoaded) {
    Engine::Ref<AreaManager> alive(this);
    // A finished handle skips the wait entirely. Otherwise completion is noticed only at the next
    // look: a load that takes 0.4 seconds is picked up after about 0.6.
    while (!handle->IsDone) {
        co_await Engine::WaitForSeconds(static_cast<float>(kLoadPollSeconds));
        // The manager may be destroyed during the wait, so this is tested after every resumption
        // and before the callback.
        if (!alive) co_return;
    }
    onLoaded(handle);
}

void AreaManager::OnCurrentAreaLoaded(const TemplateHandle& handle, Action onInit) {
    const AreaTemplateSO* areaTemplate = TemplateOf(handle);
    if (!areaTemplate) {
        // On failure the handle's asset key stands in for the area id in the log, as the id itself
        // is not passed along.
        PlaceFailed(handle->assetAddress.assetKey, std::move(onInit));
        return;
    }
    Area* area = Place(*areaTemplate, _currentAreaParentTransform.get());
    // A template that builds no area ends the load: the start goes on without one.
    if (!area) {
        if (onInit) onInit();
        return;
    }
    // Set before the calls below, so that tasks, dialogs and listeners of onAreaPlaced already
    // find the area through CurrentArea and CurrentAreaId.
    _currentArea = area;
    IAreaTaskManager* tasks = FindOne<IAreaTaskManager>();
    // The tasks come before the dialogs, because the dialogs start at the conversation index the
    // tasks report. Without a task manager that index is 0, the episode's beginning.
    if (tasks) tasks->InitData(*areaTemplate);
    if (auto* dialogs = FindOne<DialogSystemHandler>())
        dialogs->Init(EpisodeOf(*areaTemplate).get(), tasks ? tasks->GetCurrentConversationIndex() : 0);
    area->LoadArea();
    onAreaPlaced.Invoke(areaTemplate->GameplayBounds());
    if (onInit) onInit();
}

Area* AreaManager::Place(const AreaTemplateSO& areaTemplate, Engine::Transform* parent) {
    // A parent the scene left unset falls back to the manager's own transform.
    if (!parent) parent = transform();
    Area* area = areaTemplate.Instantiate(parent);
    if (!area) {
        Engine::Log::Error("[AreaManager] The template '" + areaTemplate.address() + "' builds no area");
        return nullptr;
    }
    CacheReference(area, true);
    // The progress is handed over before the object is activated, so the area does not become
    // active without its data. GetAreaPlayerData decides whether that is the live record or a
    // temporary one.
    area->Init(GetAreaPlayerData(area));
    area->gameObject()->SetActive(true);
    return area;
}

// Takes the reference itself and clears it, so the member passed in no longer names the destroyed
// instance. An empty reference is accepted.
void AreaManager::DestroyArea(Engine::Ref<Area>& area) {
    if (Area* instance = area.get()) Destroy(instance, true);
    area = nullptr;
}

void AreaManager::UnloadHandle(TemplateHandle& handle) {
    if (handle)
        if (auto* loader = Require<Foundation::ILoader>()) loader->Unload(handle);
    handle.reset();
}

std::string AreaManager::CurrentAreaId() const { return _currentArea ? _currentArea->AreaId() : std::string(); }

std::int32_t AreaManager::CurrentAreaNo() const { return Area::AreaNumberOf(CurrentAreaId()); }

std::string AreaManager::CurrentPlayerAreaId() const {
    // A query must not make a record: before one is loaded the answer is the default's.
    if (!HasData()) return AreaData::kDefaultAreaId;
    return const_cast<AreaManager*>(this)->Data().GetCurrentAreaId();
}

Engine::Rect AreaManager::CurrentAreaBounds() const {
    // Reads the template and not the instance, so the bounds are known as soon as the load
    // succeeds, even before the area is placed.
    const AreaTemplateSO* areaTemplate = TemplateOf(_currentAreaLoadOperationHandle);
    return areaTemplate ? areaTemplate->GameplayBounds() : Engine::Rect();
}

// ---- Visits ----

void AreaManager::VisitArea(const std::string& areaId, Action exitAction) {
    // The held handle is the lock for visits: it is set when a load starts and released in
    // UnloadVisitedArea, so a second request in between does nothing.
    if (_visitAreaLoadOperationHandle) return;
    TemplateHandle handle = StartLoad(areaId);
    // Leaves the lock free when no load could be started, so the player can try again.
    if (!handle) return;
    _visitAreaLoadOperationHandle = handle;
    StartCoroutine(WaitForLoad(
        handle, Engine::BindTo(this, [this, exitAction = std::move(exitAction)](const TemplateHandle& loaded) {
            OnVisitAreaLoaded(loaded, exitAction);
        })));
}

void AreaManager::OnVisitAreaLoaded(const TemplateHandle& handle, Action exitAction) {
    if (auto* list = FindOne<IAreaListView>()) list->HideView();
    if (auto* transition = FindOne<CoreGame::ITransitionView>()) transition->HideView(nullptr);
    const AreaTemplateSO* areaTemplate = TemplateOf(handle);
    if (!areaTemplate) {
        // The handle stays held, so later visits are ignored as the game does.
        Engine::Log::Error(kVisitNotValidLog + handle->assetAddress.assetKey);
        return;
    }
    // Hidden only once the template is known to be good, and shown again below if the template
    // builds no area, so the map is not left empty.
    if (_currentArea) _currentArea->gameObject()->SetActive(false);
    Area* area = Place(*areaTemplate, _visitedAreaParentTransform ? _visitedAreaParentTransform.get()
                                                                  : _currentAreaParentTransform.get());
    if (!area) {
        Engine::Log::Error(kVisitNotValidLog + handle->assetAddress.assetKey);
        if (_currentArea) _currentArea->gameObject()->SetActive(true);
        return;
    }
    // From here on ShownArea returns the visited area, so decor actions raised during the reveal
    // reach it and not the hidden current one.
    _currentVisitArea = area;
    area->PlayRevealSequence(std::move(exitAction));
}

void AreaManager::UnloadVisitedArea() {
    if (!_currentVisitArea) return;
    if (_currentArea) _currentArea->gameObject()->SetActive(true);
    // The instance goes before its template is unloaded, as it may still use the template's
    // assets. UnloadHandle then resets the handle, which allows the next visit.
    DestroyArea(_currentVisitArea);
    UnloadHandle(_visitAreaLoadOperationHandle);
}

void AreaManager::SetAreasShown(bool shown) {
    for (Engine::Transform* parent : {_currentAreaParentTransform.get(), _visitedAreaParentTransform.get()})
        if (parent) parent->gameObject()->SetActive(shown);
}

// ---- Progress ----

void AreaManager::CompleteCurrentArea() {
    AreaData& record = Data();
    // The id is read before the record is completed, so the analytics get the area just finished
    // whatever completion does to the record.
    if (auto* analytics = FindOne<IAreaCompleteAnalytics>()) analytics->AreaComplete(record.GetCurrentAreaId());
    record.CompleteCurrentArea();
    SaveData();
}

void AreaManager::OnAreaComplete(Action exitAction) {
    SaveData();
    if (_currentArea)
        _currentArea->AreaCompleteRevealSequence(std::move(exitAction));
    else if (exitAction)
        exitAction();
}

void AreaManager::UnlockNewArea(const TemplateHandle& loadOperationHandle) {
    AreaData& record = Data();
    const AreaTemplateSO* areaTemplate = TemplateOf(loadOperationHandle);
    if (!areaTemplate) return;
    if (auto* tasks = FindOne<IAreaTaskManager>()) tasks->UnlockNewArea(*areaTemplate);
    if (auto* dialogs = FindOne<DialogSystemHandler>()) dialogs->SetNewEpisodeData(EpisodeOf(*areaTemplate).get());
    // The old area has to be filed as completed while it is still the current one; SetCurrentArea
    // then names the new one. Both must precede Place, which would otherwise give the new area the
    // temporary progress of a completed one.
    record.MoveCurrentAreaToCompletedDataIfNeeded();
    record.SetCurrentArea(areaTemplate->AreaId());
    SaveData();

    DestroyArea(_currentArea);
    // The caller may pass the handle already held. Unloading it then would drop the template that
    // is about to be placed, so only a different handle is released.
    if (_currentAreaLoadOperationHandle != loadOperationHandle) UnloadHandle(_currentAreaLoadOperationHandle);
    _currentAreaLoadOperationHandle = loadOperationHandle;
    Area* area = Place(*areaTemplate, _currentAreaParentTransform.get());
    if (!area) return;
    _currentArea = area;
    if (auto* particles = _newAreaUnlockParticles.get()) particles->Play();
    area->LoadArea();
    onAreaPlaced.Invoke(areaTemplate->GameplayBounds());

    // Runs after _currentArea has changed, so the listener gets the new area's number, for example
    // 3 for "A3". A listener whose owner is gone is skipped.
    if (_onNewAreaUnlock && _onNewAreaUnlockOwner) _onNewAreaUnlock(CurrentAreaNo());
    // The offers of an area trigger on the area on the map: at the last chest's claim that is
    // still the finished one, so they are told again once the next one is placed, and the new
    // area's offer opens with its icon in this run.
    if (auto* offers = FindOne<CoreGame::IIAPOfferManager>()) offers->OnAreaComplete();
    // Sprites are set up and the bottom bar returns only after the next area's status has been
    // refreshed, or at once when there is no state handler.
    auto afterNextArea = Engine::BindTo(this, [this] {
        if (auto* sprites = FindOne<CoreGame::IAreaSpriteHandler>()) sprites->Init(nullptr);
        if (auto* bottomBar = FindOne<IAreaBottomBar>()) bottomBar->ShowView();
    });
    if (auto* states = FindOne<AreaAssetStateHandler>())
        states->RefreshNextAreaStatus(afterNextArea);
    else
        afterNextArea();
}

std::vector<std::string> AreaManager::GetCurrentAreaCompleteTask() const {
    return _currentArea ? _currentArea->GetCompleteTaskIds() : std::vector<std::string>();
}

bool AreaManager::IsAreaLocked(const std::string& areaId) { return Data().IsAreaLocked(areaId); }

AreaState AreaManager::GetAreaState(const std::string& areaId) { return Data().GetAreaState(areaId); }

std::string AreaManager::GetLastCompleteAreaId() { return Data().GetLastCompleteAreaId(); }

// ---- Decor actions ----

Area* AreaManager::ShownArea() const { return _currentVisitArea ? _currentVisitArea.get() : _currentArea.get(); }

void AreaManager::StartTask(const std::string& taskId) {
    if (Area* area = _currentArea.get())
        area->StartTask(taskId);
    else
        Engine::Log::Warning("[AreaManager] No area on the map for the task " + taskId);
}

// Uses _currentArea and not ShownArea, so a task finished during a visit is not written into the
// visited area. With no area placed the mark goes straight to the record, and showPlaced has no
// effect.
void AreaManager::RecordTaskDecor(const std::string& taskId, bool showPlaced) {
    if (Area* area = _currentArea.get()) {
        area->MarkDecoreItemComplete(taskId);
        if (showPlaced) area->ReloadDecoreItem(taskId);
    } else {
        AreaData& record = Data();
        const std::string areaId = record.GetCurrentAreaId();
        record.MarkTaskComplete(areaId, taskId);
    }
    SaveData();
}

void AreaManager::MarkTaskComplete(const std::string& taskId) {
    // Changes only the shown area's progress and saves nothing here; during a visit that progress
    // is the temporary one and does not reach the record.
    if (Area* area = ShownArea()) area->MarkDecoreItemComplete(taskId);
}

void AreaManager::SetTaskSelectedOption(const std::string& taskId, std::int32_t selectedOptionIndex) {
    if (Area* area = ShownArea()) area->SetDecoreItemSelectedOption(taskId, selectedOptionIndex);
}

void AreaManager::MarkAreaTaskComplete(const std::string& areaId, const std::string& taskId) {
    Data().MarkTaskComplete(areaId, taskId);
}

void AreaManager::SetAreaTaskSelectedOption(const std::string& areaId, const std::string& taskId,
                                            std::int32_t selectedOptionIndex) {
    Data().SetTaskSelectedOption(areaId, taskId, selectedOptionIndex);
}

void AreaManager::RegisterIconActions(NeighbourAction showIconAction, NeighbourAction hideIconAction) {
    if (Area* area = ShownArea()) area->RegisterIconAction(std::move(showIconAction), std::move(hideIconAction));
}

void AreaManager::RaiseShowIconsAction() {
    if (Area* area = ShownArea()) area->RaiseOnDecoreIconsShow();
}

void AreaManager::RaiseHideIconsAction() {
    if (Area* area = ShownArea()) area->RaiseOnDecoreIconsHide();
}

// ---- The new-area listener ----

void AreaManager::RegisterOnNewAreaUnlockAction(const Engine::Object* owner, AreaNoAction onAreaComplete) {
    _onNewAreaUnlockOwner = const_cast<Engine::Object*>(owner);
    _onNewAreaUnlock = std::move(onAreaComplete);
}

void AreaManager::DeregisterOnNewAreaUnlockAction(const Engine::Object* owner) {
    // An owner that was replaced cannot remove its successor: if A registers, then B, a late call
    // by A leaves B's listener in place.
    if (_onNewAreaUnlockOwner.get() != owner) return;
    _onNewAreaUnlockOwner = nullptr;
    _onNewAreaUnlock = nullptr;
}

// ---- Record access ----

std::shared_ptr<AreaPlayerData> AreaManager::GetAreaPlayerData(const Area* area) {
    AreaData& record = Data();
    if (!area) return record.GetCurrentAreaPlayerData();
    // Both conditions are needed: an area can still be the record's current one after it has been
    // completed, and is then shown with all its decor done.
    if (area->AreaId() == record.GetCurrentAreaId() && !record.TryGetCompletedAreaPlayerData(area->AreaId()))
        return record.GetCurrentAreaPlayerData();
    return CreateCompletedAreaRuntimePlayerData(area);
}

std::shared_ptr<AreaPlayerData> AreaManager::CreateCompletedAreaRuntimePlayerData(const Area* area) {
    auto progress = std::make_shared<AreaPlayerData>();
    if (!area) return progress;
    // Every decor item counts as done, whatever tasks the record lists, so a completed area is
    // shown whole. Stored options are laid over it; a task without one keeps option 0.
    for (const auto& item : area->_baseDecoreItems)
        if (item) progress->MarkTaskCompleted(item->TaskId());
    if (const CompletedAreaPlayerData* completed = Data().TryGetCompletedAreaPlayerData(area->AreaId()))
        for (const auto& [taskId, index] : completed->selectedOptionIndexesByTaskId)
            progress->SetSelectedOptionIndex(taskId, index);
    return progress;
}

}  // namespace Orvyn::MetaGame

/*
 * Drives one card of the area list. SetView picks the locked, running or complete look from the
 * area's state, and a complete card also offers either a download or a visit. A download click
 * checks the connection, starts the download and watches it in a coroutine; the stored handle
 * marks it as unfinished, so a card shown again resumes watching. The edit and view buttons leave
 * the list for the map and pass along an action that brings the list back.
 */
#include "meta/area_views/area_view.h"

#include <utility>

#include "contracts/seams/home_seams.h"
#include "contracts/seams/loading_seams.h"
#include "contracts/seams/popup_seams.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "foundation/assets/asset_interfaces.h"
#include "meta/area_views/areas_view.h"
#include "meta/areas/area_edit_mode.h"
#include "meta/areas/area_manager.h"
#include "meta/downloads/area_asset_state_handler.h"
#include "meta/downloads/download_progress.h"
#include "meta/sprites/area_sprite_handler.h"
#include "meta/tasks/task_system_interfaces.h"
#include "ui/gift_box/i_top_view.h"
#include "ui/sound/click_sound.h"

namespace Orvyn::MetaGame {

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* go = object.get()) go->SetActive(active);
}

void SetSprite(const Engine::Ref<Engine::Image>& image, const Engine::Ref<Engine::Sprite>& sprite) {
    if (Engine::Image* target = image.get()) target->SetSprite(sprite.get());
}

// Switched off when the player leaves the list for the map and on again by the action that reopens
// the list.
void AllowAutoPopups(const KestrunFramework::CustomBehaviour& from, bool allow) {
    if (auto* popups = from.FindOne<CoreGame::IAutoPopupHandler>()) popups->SetCanShowAutoOpenPopup(allow);
}

}  // namespace

void AreaView::OnEnable() {
    // While a handle is held the card skips SetView, so the download display is not rebuilt under
    // a running download.
    if (!_currentDownloadHandle) return SetView();
    // A download started before the card was last hidden: watch it again.
    AssetManagement::DownloadProgress::CheckConnection(*this, [this](bool online) {
        if (online) StartCoroutine(DownloadProgress());
    });
}

void AreaView::SetView() {
    for (const Engine::Ref<Engine::LocalisedText>& header : _headersText)
        if (Engine::LocalisedText* text = header.get()) text->SetTerm(AreaSpriteHandler::GetAreaName(areaId));
    const auto* sprites = FindOne<AreaSpriteHandler>();
    auto* areas = FindOne<AreaManager>();
    const AreaState state = areas ? areas->GetAreaState(areaId) : AreaState::None;
    // Without an area manager the state is also None, so the card falls back to the locked look.
    if (state == AreaState::None) {
        if (sprites) SetSprite(_lockedImage, sprites->GetAreaEmptySprite(areaId));
        SetActive(_lockedAreaViewGO, true);
        return;
    }
    SetActive(_lockedAreaViewGO, false);
    // Only a complete area reaches the download view; any state other than None and Complete is
    // shown as running.
    if (state == AreaState::Complete) {
        if (sprites) SetSprite(_completeImage, sprites->GetAreaCompleteSprite(areaId));
        SetActive(_unlockedAreaViewGO, false);
        SetActive(_completeAreaViewGO, true);
        SetDownloadView();
        return;
    }
    const auto* tasks = FindOne<TaskSystem::ITaskFlow>();
    // The percentage comes from the task flow as a whole and not by area id. It reads 0 when there
    // is no task flow.
    const std::int32_t percentage = tasks ? tasks->GetCompletedTaskPercentage() : 0;
    if (sprites) SetSprite(_emptyImage, sprites->GetAreaEmptySprite(areaId));
    if (Engine::Text* text = _progressText.get()) text->SetText(Engine::Culture::FormatInteger(percentage) + "%");
    // The bar takes a fraction: 45 percent is written as "45%" and fills to 0.45.
    if (UI::UIPerfectFill* fill = _editFillBar.get()) fill->Fill(static_cast<float>(percentage) / 100.0f);
    SetActive(_unlockedAreaViewGO, true);
    SetActive(_completeAreaViewGO, false);
}

void AreaView::SetDownloadView() {
    _assetAddress = Foundation::AssetAddress::GenerateAreaAddress(areaId);
    const auto* states = FindOne<AreaAssetStateHandler>();
    // Without a state handler the asset counts as not downloaded, so the card shows the download
    // side.
    const AssetState state = states ? states->GetAssetState(_assetAddress.assetKey) : AssetState::NONE;
    if (state == AssetState::INVALID_ADDRESS) Engine::Log::Error(kNotValidAreaIdLog + _assetAddress.assetKey);
    const bool downloaded = state == AssetState::DOWNLOADED;
    SetActive(_downloadViewGO, !downloaded);
    // With a handle present the button stays as it is, so a running download is not offered a
    // second time.
    if (!downloaded && !_currentDownloadHandle) ActivateDownloadButton();
    SetActive(_viewButtonGO, downloaded);
}

// The index counts from 0 and the heading from 1, so index 0 shows 1.
void AreaView::SetAreaNumberHeading(int index) {
    for (const Engine::Ref<Engine::LocalisationParams>& number : _areasNumberText)
        if (Engine::LocalisationParams* params = number.get())
            params->SetParameterValue("Count", Engine::Culture::FormatInteger(index + 1), false);
}

// Reads the card's own switch and not the area state, so the answer is as fresh as the last
// SetView. A hidden parent does not change it.
bool AreaView::IsRunningView() const {
    const Engine::GameObject* running = _unlockedAreaViewGO.get();
    return running && running->activeSelf();
}

AreasView* AreaView::List() const { return FindOne<AreasView>(); }

void AreaView::LeaveListForTheMap() {
    UI::PlayClickSound(*this);
    if (auto* home = FindOne<CoreGame::IHomeView>()) home->HideView();
    if (auto* top = FindOne<UI::ITopView>()) top->HideTopBar(nullptr);
    // Stored before the list is hidden or the map takes over, while the position is still the
    // player's.
    if (AreasView* list = List()) list->StoreScrollPosition();
    AllowAutoPopups(*this, false);
}

void AreaView::OnEditButtonClick() {
    LeaveListForTheMap();
    AreasView* list = List();
    auto* editMode = FindOne<AreaEditMode>();
    if (editMode) {
        // Bound to the list, which reopens when the player leaves edit mode.
        editMode->AreaEditModeOn(list ? AreaEditMode::Action(Engine::BindTo(list,
                                                                            [list] {
                                                                                list->ShowView();
                                                                                AllowAutoPopups(*list, true);
                                                                            }))
                                      : AreaEditMode::Action());
    }
    // Hidden only after edit mode has received the action that reopens it. The icons are shown
    // last.
    if (list) list->HideView();
    if (editMode) {
        editMode->ShowIcons();
        if (IAreaDecorManager* decor = AreaDecorManager()) decor->RaiseShowIconsAction();
    }
}

void AreaView::OnViewButtonClick() {
    LeaveListForTheMap();
    // Copied so that the visit goes to the area that was clicked, even if the card's id changes
    // before the transition runs it.
    const std::string id = areaId;
    AreasView* list = List();
    // The area manager is looked up when the visit runs, which may be later than the click.
    auto visit = Engine::BindTo(this, [this, id, list] {
        auto* areas = FindOne<AreaManager>();
        if (!areas) {
            Engine::Log::Warning("AreaView: no area manager; " + id + " is not visited");
            return;
        }
        areas->VisitArea(id, list ? AreaManager::Action(Engine::BindTo(list,
                                                                       [list] {
                                                                           list->ShowView();
                                                                           AllowAutoPopups(*list, true);
                                                                       }))
                                  : AreaManager::Action());
    });
    // The transition receives the visit as its action; without a transition the visit runs at
    // once.
    if (auto* transition = FindOne<CoreGame::ITransitionView>())
        transition->ShowView(std::move(visit));
    else
        visit();
}

void AreaView::OnDownloadButtonClick() {
    if (Engine::Button* button = _downloadButton.get()) {
        // Disabled first, so a second tap during the shrink animation or the connection check
        // cannot start another download.
        button->SetInteractable(false);
        if (UI::ScaleWithCurve* scale = _downloadButtonAnimation.get())
            scale->StartReverseAnimation(Engine::BindTo(this,
                                                        [this] {
                                                            if (Engine::Button* hidden = _downloadButton.get())
                                                                hidden->gameObject()->SetActive(false);
                                                        }),
                                         1.0f);
        else
            button->gameObject()->SetActive(false);
    }
    // Each answer leaves the card usable: online starts the download, offline brings the button
    // back.
    AssetManagement::DownloadProgress::CheckConnection(*this, [this](bool online) {
        if (online)
            StartDownload();
        else
            ActivateDownloadButton();
    });
}

void AreaView::StartDownload() {
    _assetAddress = Foundation::AssetAddress::GenerateAreaAddress(areaId);
    auto* downloader = Require<Foundation::IDownloader>();
    // The click has already disabled the button, so it must be restored when nothing can be
    // downloaded.
    if (!downloader) return ActivateDownloadButton();
    // Kept in a member so that OnEnable can find the download again after the card was hidden.
    _currentDownloadHandle = downloader->DownloadAsset(_assetAddress);
    StartCoroutine(DownloadProgress());
}

// Watches the current handle, whether the download has just begun or the card was shown again. It
// hides the button and shows the bar itself, because on the second path no click did so.
Engine::Routine AreaView::DownloadProgress() {
    Engine::Ref<AreaView> alive(this);
    // The local copy keeps the handle alive through the wait, even if the member is reset or
    // replaced.
    const std::shared_ptr<Foundation::DownloadOperationHandle> handle = _currentDownloadHandle;
    if (!handle) co_return;
    if (Engine::Button* button = _downloadButton.get()) button->gameObject()->SetActive(false);
    SetActive(_downloadFillBarGO, true);
    Engine::Routine watch = AssetManagement::DownloadProgress::Watch(
        Engine::Ref<Engine::Object>(this), handle, kProgressPollSeconds, [this](float progress) {
            if (UI::UIPerfectFill* fill = _downloadFillBar.get()) fill->Fill(progress);
            if (Engine::Text* text = _downloadFillProgressText.get())
                text->SetText(AssetManagement::DownloadProgress::Text(progress));
        });
    co_await watch;
    // The card may be destroyed during the wait, so no member may be touched before this check.
    if (!alive) co_return;
    SetActive(_downloadFillBarGO, false);
    // Cleared whether the download succeeded or failed, so the next OnEnable builds the normal
    // view. A newer handle is left alone.
    if (_currentDownloadHandle == handle) _currentDownloadHandle.reset();
    if (handle->downloadStatus) {
        // Recorded so that a later SetDownloadView finds the asset downloaded and shows the view
        // button.
        if (auto* states = Require<AreaAssetStateHandler>())
            states->SetAssetState(_assetAddress.assetKey, AssetState::DOWNLOADED);
        SetActive(_downloadViewGO, false);
        SetActive(_viewButtonGO, true);
    } else {
        ActivateDownloadButton();
    }
}

// Undoes everything a download click did to the button: it is clickable and visible again, and its
// scale is reset before the animation plays, since the click may have shrunk it.
void AreaView::ActivateDownloadButton() {
    if (Engine::Button* button = _downloadButton.get()) {
        button->SetInteractable(true);
        button->gameObject()->SetActive(true);
    }
    if (UI::ScaleWithCurve* scale = _downloadButtonAnimation.get()) {
        scale->ResetScale();
        scale->StartAnimation(nullptr);
    }
}

}  // namespace Orvyn::MetaGame

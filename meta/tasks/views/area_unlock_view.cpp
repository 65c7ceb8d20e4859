/*
 * Takes the player from a completed area into the next one. ShowView works out the next area's
 * address, and the asset's state picks the path: OnStateReady leads to a download, to the unlock
 * button or to the coming-soon popup. A download runs through StartDownload, RequestDownload and
 * ShowProgress, and failures come back to Retry, which counts them. _currentDownloadHandle marks a
 * running download and survives hiding. _currentloadHandle marks a template load, which WatchLoad
 * ends by handing the template to the area manager and lifting the curtain.
 */
#include "meta/tasks/views/area_unlock_view.h"

#include <utility>

#include "contracts/seams/loading_seams.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "foundation/assets/asset_interfaces.h"
#include "meta/areas/area_manager.h"
#include "meta/downloads/area_asset_state_handler.h"
#include "meta/downloads/area_utility.h"
#include "meta/downloads/download_progress.h"
#include "meta/sprites/area_sprite_handler.h"
#include "ui/guards/buffering_screen.h"
#include "ui/sound/click_sound.h"

namespace Orvyn::MetaGame::TaskSystem {

namespace {

constexpr const char* kLog = "[AreaUnlockView] ";

}  // namespace

void AreaUnlockView::ShowView() {
    BaseView::ShowView();
    // A download still held from an earlier showing is resumed before anything is reset, because
    // _assetAddress and _retryCount still describe it and ShowProgress needs them when it ends.
    if (_currentDownloadHandle) return ResumeDownload();

    HideButton(_downloadButtonAnimation.get(), false);
    HideButton(_unlockButtonAnimation.get(), false);
    if (Engine::GameObject* bar = _downloadFillBarGO.get()) bar->SetActive(false);
    _retryCount = 0;
    const auto* areas = FindOne<CoreGame::IAreaManager>();
    _nextAreaId = AreaUtility::GetNextAreaId(areas ? areas->CurrentAreaId() : std::string());
    _assetAddress = Foundation::AssetAddress::GenerateAreaAddress(_nextAreaId);

    const auto* states = FindOne<AreaAssetStateHandler>();
    if (!states || !states->HasNextArea) return ShowComingSoon();

    if (const auto* sprites = FindOne<AreaSpriteHandler>()) {
        if (Engine::Image* image = areaImage.get()) image->SetSprite(sprites->GetAreaEmptySprite(_nextAreaId).get());
    }
    if (Engine::LocalisedText* name = areaText.get()) name->SetTerm(AreaSpriteHandler::GetAreaName(_nextAreaId));
    CheckDownload();
}

void AreaUnlockView::OnCloseClick() {
    UI::PlayClickSound(*this);
    HideView();
}

void AreaUnlockView::ShowComingSoon() {
    HideView();
    if (auto* popup = FindOne<INewAreaComingSoonPopup>())
        popup->ShowView();
    else
        Engine::Log::Warning(std::string(kLog) + "no coming-soon popup to show");
}

// A known state is acted on at once; NONE has to be checked first, with the buffering screen up
// until the answer arrives. Without a state handler the state stays NONE, which OnStateReady turns
// into the coming-soon popup.
void AreaUnlockView::CheckDownload() {
    auto* states = Require<AreaAssetStateHandler>();
    const AssetState stored = states ? states->GetAssetState(_assetAddress.assetKey) : AssetState::NONE;
    if (stored != AssetState::NONE || !states) return OnStateReady(stored);
    ShowBuffering(true);
    states->CheckAssetStatus(_assetAddress, Engine::BindTo(this, [this](AssetState state) {
                                 ShowBuffering(false);
                                 OnStateReady(state);
                             }));
}

void AreaUnlockView::OnStateReady(AssetState state) {
    switch (state) {
        // The first download goes through Retry too, so it counts as try 1.
        case AssetState::NOT_DOWNLOAD: HideButton(_unlockButtonAnimation.get(), false); return Retry();
        case AssetState::DOWNLOADED: HideButton(_downloadButtonAnimation.get(), false); return ShowUnlockButton();
        default: Engine::Log::Warning(kNotValidAreaIdLog + _assetAddress.assetKey); return ShowComingSoon();
    }
}

// Counts before it compares: from 0, the first call gives 1 and the second 2, both below 3, so
// both download by themselves; the third gives 3 and shows the button. A tap does not reset the
// count, so a failed manual try gives 4 and brings the button straight back.
void AreaUnlockView::Retry() {
    ++_retryCount;
    Engine::Log::Warning(Engine::Culture::Format(kRetryWarning, _retryCount, MAX_RETRY_COUNT));
    if (_retryCount < MAX_RETRY_COUNT)
        StartDownload();
    else
        ShowDownloadButton();
}

void AreaUnlockView::OnDownloadButtonClick() {
    UI::PlayClickSound(*this);
    StartDownload();
}

void AreaUnlockView::StartDownload() {
    UI::ScaleWithCurve* download = _downloadButtonAnimation.get();
    if (Engine::GameObject* shown = AnimatedObject(download); shown && shown->activeInHierarchy())
        HideButton(download, true);
    // Stays off until ShowDownloadButton, so a second tap cannot start another download meanwhile.
    if (Engine::Button* button = _downloadButton.get()) button->SetInteractable(false);
    AssetManagement::DownloadProgress::CheckConnection(
        *this,
        [this](bool online) {
            // Being offline uses up a try just like a failed download.
            if (!online) return Retry();
            RequestDownload();
        },
        true);
}

void AreaUnlockView::RequestDownload() {
    auto* downloader = Require<Foundation::IDownloader>();
    if (!downloader) return Retry();
    // The handle is stored before the watching starts: if the view is hidden and the coroutine
    // cannot start, the next ShowView still finds the download and resumes it.
    _currentDownloadHandle = downloader->DownloadAsset(_assetAddress);
    if (!StartCoroutine(ShowProgress()))
        Engine::Log::Warning(std::string(kLog) + "the download of '" + _assetAddress.assetKey +
                             "' started while the view is hidden");
}

void AreaUnlockView::ResumeDownload() {
    AssetManagement::DownloadProgress::CheckConnection(
        *this,
        [this](bool online) {
            // Being offline here only closes the view; the handle stays and no try is counted, so
            // the next showing resumes again.
            if (!online) return HideView();
            StartCoroutine(ShowProgress());
        },
        true);
}

Engine::Routine AreaUnlockView::ShowProgress() {
    Engine::Ref<AreaUnlockView> alive(this);
    // This copy keeps the handle alive after the member is reset below, since downloadStatus is
    // read afterwards.
    const std::shared_ptr<Foundation::DownloadOperationHandle> handle = _currentDownloadHandle;
    if (!handle) co_return;
    if (Engine::GameObject* bar = _downloadFillBarGO.get()) bar->SetActive(true);
    Engine::Routine watch = AssetManagement::DownloadProgress::Watch(
        Engine::Ref<Engine::Object>(this), handle, kPollSeconds, [this](float progress) { SetProgress(progress); });
    co_await watch;
    // The view may have been destroyed during the wait, so no member is touched before this check.
    if (!alive) co_return;
    if (Engine::GameObject* bar = _downloadFillBarGO.get()) bar->SetActive(false);
    // Cleared before the result is handled, so that a later ShowView does not resume a finished
    // download. The comparison leaves a newer handle alone.
    if (_currentDownloadHandle == handle) _currentDownloadHandle.reset();
    if (handle->downloadStatus) {
        if (auto* states = Require<AreaAssetStateHandler>())
            states->SetAssetState(_assetAddress.assetKey, AssetState::DOWNLOADED);
        ShowUnlockButton();
    } else {
        Retry();
    }
}

void AreaUnlockView::SetProgress(float progress) {
    // The share runs from 0 to 1 and the slider from 0 to 100, so 0.42 becomes 42.
    if (Engine::Slider* slider = _downloadFillBar.get()) slider->SetValue(progress * 100.0f);
    if (Engine::Text* text = _fillBarText.get()) text->SetText(AssetManagement::DownloadProgress::Text(progress));
}

void AreaUnlockView::ShowDownloadButton() {
    if (Engine::Button* button = _downloadButton.get()) {
        button->SetInteractable(true);
        button->gameObject()->SetActive(true);
    }
    UI::ScaleWithCurve* animation = _downloadButtonAnimation.get();
    if (Engine::GameObject* shown = AnimatedObject(animation)) shown->SetActive(true);
    if (animation) animation->StartAnimation(nullptr);
}

void AreaUnlockView::ShowUnlockButton() {
    UI::ScaleWithCurve* animation = _unlockButtonAnimation.get();
    if (Engine::GameObject* shown = AnimatedObject(animation)) shown->SetActive(true);
    if (animation) animation->StartAnimation(nullptr);
}

void AreaUnlockView::OnUnlockClick() {
    UI::PlayClickSound(*this);
    if (_currentloadHandle) return;  // a second tap while the curtain comes down
    HideButton(_unlockButtonAnimation.get(), true);
    // The load waits until the curtain reports itself shown, or starts at once where there is no
    // curtain.
    auto onShown = Engine::BindTo(this, [this] {
        auto* loader = Require<Foundation::ILoader>();
        if (!loader) {
            Engine::Log::Warning(std::string(kLog) + "no loader; the area " + _nextAreaId + " is not opened");
            // WatchLoad is not started on this path, so the curtain has to be lifted here.
            if (auto* curtain = FindOne<CoreGame::ITransitionView>()) curtain->HideView(nullptr);
            return;
        }
        _currentloadHandle = loader->LoadAsset<AreaTemplateSO>(_assetAddress);
        StartCoroutine(WatchLoad(_currentloadHandle));
    });
    if (auto* curtain = FindOne<CoreGame::ITransitionView>())
        curtain->ShowView(std::move(onShown));
    else
        onShown();
}

Engine::Routine AreaUnlockView::WatchLoad(TemplateHandle handle) {
    Engine::Ref<AreaUnlockView> alive(this);
    while (handle && !handle->IsDone) {
        Engine::Log::Info(std::string(kLog) + "loading " + _assetAddress.assetKey + " " +
                          Engine::Culture::FormatFloat(handle->progress));
        co_await Engine::WaitForSeconds(kPollSeconds);
        if (!alive) co_return;
    }
    if (handle && !handle->status)
        Engine::Log::Warning(std::string(kLog) + "the area " + _assetAddress.assetKey + " did not load");
    // The new area is handed over before the curtain is told to lift, and the handle is cleared
    // last, so IsLoading stays true until the handover is done.
    if (auto* areas = Require<AreaManager>(); areas && handle) areas->UnlockNewArea(handle);
    HideView();
    if (auto* curtain = FindOne<CoreGame::ITransitionView>()) curtain->HideView(nullptr);
    Engine::Log::Info(kLoadDoneLog);
    _currentloadHandle.reset();
}

// With reverse, a visible object is switched off only when its animation has ended; an inactive
// one has nothing to play and is switched off directly. The callback holds a Ref because the
// object may be destroyed first.
void AreaUnlockView::HideButton(UI::ScaleWithCurve* animation, bool reverse) {
    Engine::GameObject* shown = AnimatedObject(animation);
    if (!shown) return;
    if (!reverse || !shown->activeInHierarchy()) {
        shown->SetActive(false);
        return;
    }
    Engine::Ref<Engine::GameObject> object(shown);
    animation->StartReverseAnimation(Engine::BindTo(this,
                                                    [object] {
                                                        if (Engine::GameObject* o = object.get()) o->SetActive(false);
                                                    }),
                                     1.0f);
}

Engine::GameObject* AreaUnlockView::AnimatedObject(const UI::ScaleWithCurve* animation) {
    if (!animation) return nullptr;
    if (Engine::GameObject* sprite = animation->SpriteObject.get()) return sprite;
    return animation->gameObject();
}

void AreaUnlockView::ShowBuffering(bool shown) {
    auto* buffering = FindOne<UI::BufferingScreen>();
    if (!buffering) return;
    if (shown)
        buffering->ShowView();
    else
        buffering->HideView();
}

}  // namespace Orvyn::MetaGame::TaskSystem

/*
 * Runs one area's download from the first look at its stored state to the caller's action.
 * ShowPopup either rejoins a download still held from an earlier showing or starts a new series of
 * tries, and OnStateReady picks the next step from the asset state. A try goes from StartDownload
 * through the connection check to RequestDownload, which stores the handle, and on to
 * ShowProgress, which ends in Downloaded or Retry. _currentDownloadHandle links the showings: it
 * is set while a download's result has not yet been dealt with.
 */
#include "meta/downloads/asset_update_available_popup.h"

#include <utility>

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "foundation/assets/asset_interfaces.h"
#include "meta/downloads/area_asset_state_handler.h"
#include "meta/downloads/download_progress.h"

namespace Orvyn::AssetManagement {

namespace {

using MetaGame::AreaAssetStateHandler;
using MetaGame::AssetState;

constexpr const char* kRetryWarning = "Area Update Download try [{0}/{1}]";

}  // namespace

void AssetUpdateAvailablePopup::ShowPopup(const std::string& areaId, Action onDownload) {
    _areaId = areaId;
    _onDownloadAction = std::move(onDownload);
    // Shown before anything else, since a coroutine does not start on a hidden popup and the steps
    // below rely on one.
    ShowView();
    // The retry count and address are left alone here, so the held download's result still counts
    // within the series of tries that started it.
    if (_currentDownloadHandle) {
        WatchHeldDownload();
        return;
    }
    _retryCount = 0;
    _assetAddress = Foundation::AssetAddress::GenerateAreaAddress(areaId);
    if (Engine::Button* button = _downloadButton.get()) button->SetInteractable(false);
    // With the animation object off, the automatic first try finds nothing to shrink and skips the
    // reverse animation.
    if (Engine::GameObject* animation = AnimationObject()) animation->SetActive(false);
    if (Engine::GameObject* bar = _downloadFillBarGO.get()) bar->SetActive(false);

    // NONE means nothing is known yet, so the handler is asked to check the address; the other
    // states are acted on at once.
    if (StoredState() != AssetState::NONE) return OnStateReady(StoredState());
    if (auto* handler = FindOne<AreaAssetStateHandler>())
        handler->CheckAssetStatus(_assetAddress, Engine::BindTo(this, &AssetUpdateAvailablePopup::OnStateReady));
    else
        OnStateReady(AssetState::NONE);
}

void AssetUpdateAvailablePopup::OnDownaloadButtonClick() { StartDownload(); }

AssetState AssetUpdateAvailablePopup::StoredState() const {
    const auto* handler = Require<AreaAssetStateHandler>();
    return handler ? handler->GetAssetState(_assetAddress.assetKey) : AssetState::NONE;
}

void AssetUpdateAvailablePopup::OnStateReady(AssetState state) {
    switch (state) {
        case AssetState::NOT_DOWNLOAD: return Retry();
        case AssetState::DOWNLOADED: return Downloaded();
        default: return ShowDownloadButton();  // a failed check or an invalid address
    }
}

// Counts the tries and decides between another one and the button. With MAX_RETRY_COUNT at 3, the
// first two calls start a download and the third shows the button. A press goes directly to
// StartDownload, so when that try fails the count is already past the limit and the button
// returns.
void AssetUpdateAvailablePopup::Retry() {
    ++_retryCount;
    // The first try is the download itself; only a try after a failed one is worth a warning.
    Engine::Log::Write(_retryCount > 1 ? Engine::LogLevel::Warning : Engine::LogLevel::Info,
                       Engine::Culture::Format(kRetryWarning, _retryCount, MAX_RETRY_COUNT));
    if (_retryCount < MAX_RETRY_COUNT)
        StartDownload();
    else
        ShowDownloadButton();
}

void AssetUpdateAvailablePopup::StartDownload() {
    // Disabled for the whole try, so a second press cannot start another download alongside it.
    if (Engine::Button* button = _downloadButton.get()) button->SetInteractable(false);
    Engine::GameObject* animation = AnimationObject();
    // The object is switched off only when the reverse animation has ended, or at once if there is
    // no animation to play.
    if (animation && animation->activeSelf()) {
        if (UI::ScaleWithCurve* scale = _downloadButtonAnimation.get())
            scale->StartReverseAnimation(Engine::BindTo(this,
                                                        [this] {
                                                            if (Engine::GameObject* object = AnimationObject())
                                                                object->SetActive(false);
                                                        }),
                                         1.0f);
        else
            animation->SetActive(false);
    }
    DownloadProgress::CheckConnection(*this, [this](bool online) {
        if (!online) return Retry();
        RequestDownload();
    });
}

void AssetUpdateAvailablePopup::RequestDownload() {
    // Another try could not help without an address, so this goes to the button and leaves the
    // retry count as it is.
    if (_assetAddress.assetKey.empty()) {
        Engine::Log::Warning("[AssetUpdateAvailablePopup] No area was given to download");
        return ShowDownloadButton();
    }
    auto* downloader = Require<Foundation::IDownloader>();
    if (!downloader) return Retry();
    // Stored before the coroutine starts, because ShowProgress takes its handle from this member.
    _currentDownloadHandle = downloader->DownloadAsset(_assetAddress);
    if (!StartCoroutine(ShowProgress())) {
        // A hidden popup: the download goes on, and the next showing watches it.
        Engine::Log::Warning("[AssetUpdateAvailablePopup] The download of '" + _assetAddress.assetKey +
                             "' started while the popup is hidden");
    }
}

void AssetUpdateAvailablePopup::WatchHeldDownload() {
    DownloadProgress::CheckConnection(*this, [this](bool online) {
        // Only the popup closes; the handle is kept, so the next showing can watch the same
        // download.
        if (!online) return HideView();
        StartCoroutine(ShowProgress());
    });
}

Engine::Routine AssetUpdateAvailablePopup::ShowProgress() {
    Engine::Ref<AssetUpdateAvailablePopup> alive(this);
    const std::shared_ptr<Foundation::DownloadOperationHandle> handle = _currentDownloadHandle;
    if (!handle) co_return;
    if (Engine::GameObject* bar = _downloadFillBarGO.get()) bar->SetActive(true);
    Engine::Routine watch = DownloadProgress::Watch(Engine::Ref<Engine::Object>(this), handle, kProgressPollSeconds,
                                                    [this](float progress) { SetProgress(progress); });
    co_await watch;
    // The watch also ends when the popup is destroyed, so no member may be touched before this
    // check.
    if (!alive) co_return;
    if (Engine::GameObject* bar = _downloadFillBarGO.get()) bar->SetActive(false);
    // Released before the result is handled: Retry can reach RequestDownload at once when the
    // scene has no internet checker, and a later reset would drop the new handle.
    if (_currentDownloadHandle == handle) _currentDownloadHandle.reset();
    if (handle->downloadStatus)
        Downloaded();
    else
        Retry();
}

void AssetUpdateAvailablePopup::SetProgress(float progress) {
    if (UI::UIPerfectFill* fill = _downloadFillBar.get()) fill->Fill(progress);
    if (Engine::Text* text = _downloadFillBarText.get()) text->SetText(DownloadProgress::Text(progress));
}

void AssetUpdateAvailablePopup::ShowDownloadButton() {
    if (Engine::Button* button = _downloadButton.get()) {
        button->SetInteractable(true);
        button->gameObject()->SetActive(true);
    }
    if (Engine::GameObject* animation = AnimationObject()) animation->SetActive(true);
    if (UI::ScaleWithCurve* scale = _downloadButtonAnimation.get()) scale->StartAnimation(nullptr);
}

void AssetUpdateAvailablePopup::Downloaded() {
    // The state is stored before the action runs, so whatever the action opens already finds the
    // area downloaded.
    if (auto* handler = Require<AreaAssetStateHandler>())
        handler->SetAssetState(_assetAddress.assetKey, AssetState::DOWNLOADED);
    // The action may close the map screen and this popup with it.
    auto hide = Engine::BindTo(this, [this] { HideView(); });
    // Moved into a local, so the action runs once and outlives the popup if it destroys it.
    Action action = std::exchange(_onDownloadAction, nullptr);
    if (action) action();
    hide();
}

// The object to switch with the animation: its separate sprite if one is set, otherwise the object
// that carries the component; null without an animation.
Engine::GameObject* AssetUpdateAvailablePopup::AnimationObject() const {
    const UI::ScaleWithCurve* scale = _downloadButtonAnimation.get();
    if (!scale) return nullptr;
    if (Engine::GameObject* sprite = scale->SpriteObject.get()) return sprite;
    return scale->gameObject();
}

}  // namespace Orvyn::AssetManagement

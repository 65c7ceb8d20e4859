#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "foundation/assets/asset_address.h"
#include "foundation/assets/asset_operation_handles.h"
#include "meta/downloads/asset_state.h"
#include "ui/bars/ui_perfect_fill.h"
#include "ui/effects/scale_with_curve.h"
#include "ui/views/base_view.h"

namespace Orvyn::AssetManagement {

// Downloads an area's template with a progress bar, then runs the caller's action. The area
// manager opens it when the player's current area is not on the device. A first showing
// downloads by itself and tries MAX_RETRY_COUNT - 1 times (a try without a connection counts);
// after that the download button shows, and every press makes one more try. Nothing but a
// finished download closes it: the back key does nothing. While a download runs, the popup
// holds its handle: a hidden popup stops watching it, and the next showing watches it again.
class AssetUpdateAvailablePopup : public UI::BaseView {
public:
    using Action = std::function<void()>;

    // ---- Set by the builder ----
    Engine::Ref<Engine::Button> _downloadButton;
    Engine::Ref<UI::ScaleWithCurve> _downloadButtonAnimation;
    Engine::Ref<Engine::GameObject> _downloadFillBarGO;
    Engine::Ref<UI::UIPerfectFill> _downloadFillBar;
    Engine::Ref<Engine::Text> _downloadFillBarText;

    static constexpr int MAX_RETRY_COUNT = 3;
    // Seconds between two looks at a running download.
    static constexpr double kProgressPollSeconds = 0.1;

    // The action runs once the area's template is on the device.
    void ShowPopup(const std::string& areaId, Action onDownload);
    void OnDownaloadButtonClick();
    void OnBack() override {}

    const std::string& AreaId() const { return _areaId; }
    int RetryCount() const { return _retryCount; }
    bool IsDownloading() const { return static_cast<bool>(_currentDownloadHandle); }

private:
    MetaGame::AssetState StoredState() const;
    void OnStateReady(MetaGame::AssetState state);
    void Retry();
    void StartDownload();
    void RequestDownload();
    // With the connection there, or without it (hide: a resumed showing; else one more try).
    void WatchHeldDownload();
    Engine::Routine ShowProgress();
    void SetProgress(float progress);
    void ShowDownloadButton();
    void Downloaded();
    Engine::GameObject* AnimationObject() const;

    std::string _areaId;
    Action _onDownloadAction;
    std::shared_ptr<Foundation::DownloadOperationHandle> _currentDownloadHandle;
    Foundation::AssetAddress _assetAddress;
    int _retryCount = 0;
};

}  // namespace Orvyn::AssetManagement

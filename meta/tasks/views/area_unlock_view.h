#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/localisation/localised_text.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "foundation/assets/asset_address.h"
#include "foundation/assets/asset_operation_handles.h"
#include "meta/areas/area_template_so.h"
#include "meta/downloads/asset_state.h"
#include "meta/tasks/task_system_interfaces.h"
#include "ui/effects/scale_with_curve.h"
#include "ui/views/base_view.h"

namespace Orvyn::MetaGame::TaskSystem {

// Opens the next area once the current one is complete: shows the next area's picture and
// name, downloads its template when it is not on the device (two tries by itself, then the
// download button for every further try), and its unlock button loads the template behind
// the curtain and hands it to the area manager. With no next area, the coming-soon popup
// shows instead. A running download outlives the view's hiding: the next showing watches it
// again rather than starting another.
class AreaUnlockView : public UI::BaseView, public IAreaUnlockView {
public:
    using BaseView::ShowView;
    using TemplateHandle = std::shared_ptr<Foundation::LoadOperationHandle<AreaTemplateSO>>;

    static constexpr int MAX_RETRY_COUNT = 3;
    // Seconds between two looks at a running download or load.
    static constexpr double kPollSeconds = 0.1;
    static constexpr const char* kRetryWarning = "Area Download try [{0}/{1}]";
    static constexpr const char* kNotValidAreaIdLog = "Not Valid AreaId ";
    static constexpr const char* kLoadDoneLog = "Load Done";

    // ---- Set by the builder ----
    Engine::Ref<Engine::Button> _downloadButton;
    Engine::Ref<UI::ScaleWithCurve> _downloadButtonAnimation;
    Engine::Ref<UI::ScaleWithCurve> _unlockButtonAnimation;
    // 0 to 100.
    Engine::Ref<Engine::Slider> _downloadFillBar;
    Engine::Ref<Engine::Text> _fillBarText;
    Engine::Ref<Engine::GameObject> _downloadFillBarGO;
    Engine::Ref<Engine::Image> areaImage;
    Engine::Ref<Engine::LocalisedText> areaText;

    void ShowView() override;
    void OnDownloadButtonClick();
    void OnUnlockClick();
    void OnCloseClick();

    int RetryCount() const { return _retryCount; }
    const std::string& NextAreaId() const { return _nextAreaId; }
    bool IsDownloading() const { return static_cast<bool>(_currentDownloadHandle); }
    bool IsLoading() const { return static_cast<bool>(_currentloadHandle); }

private:
    void ShowComingSoon();
    void CheckDownload();
    void OnStateReady(AssetState state);
    void Retry();
    void StartDownload();
    void RequestDownload();
    void ResumeDownload();
    Engine::Routine ShowProgress();
    Engine::Routine WatchLoad(TemplateHandle handle);
    void SetProgress(float progress);
    void ShowDownloadButton();
    void ShowUnlockButton();
    void HideButton(UI::ScaleWithCurve* animation, bool reverse);
    static Engine::GameObject* AnimatedObject(const UI::ScaleWithCurve* animation);
    void ShowBuffering(bool shown);

    int _retryCount = 0;
    std::string _nextAreaId;
    Foundation::AssetAddress _assetAddress;
    std::shared_ptr<Foundation::DownloadOperationHandle> _currentDownloadHandle;
    TemplateHandle _currentloadHandle;
};

}  // namespace Orvyn::MetaGame::TaskSystem

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/localisation/localisation_params.h"
#include "engine/localisation/localised_text.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "foundation/assets/asset_address.h"
#include "foundation/assets/asset_operation_handles.h"
#include "foundation/component/custom_behaviour.h"
#include "meta/downloads/asset_state.h"
#include "ui/bars/ui_perfect_fill.h"
#include "ui/effects/scale_with_curve.h"

namespace Orvyn::MetaGame {

class AreasView;

// One area's card in the area list. A locked area shows its picture before restoration; the
// current area its task progress and the edit button; a completed area its restored picture
// and the view button once its content is on the device, else the download button. A card's
// download outlives the card being hidden: the card watches it again when it shows.
class AreaView : public KestrunFramework::CustomBehaviour {
public:
    // ---- Set by the builder ----
    Engine::Ref<Engine::GameObject> _lockedAreaViewGO;
    Engine::Ref<Engine::GameObject> _unlockedAreaViewGO;
    Engine::Ref<Engine::GameObject> _completeAreaViewGO;
    Engine::Ref<Engine::GameObject> _downloadViewGO;
    Engine::Ref<Engine::GameObject> _viewButtonGO;
    Engine::Ref<Engine::GameObject> _downloadFillBarGO;
    Engine::Ref<Engine::Image> _lockedImage;
    Engine::Ref<Engine::Image> _emptyImage;
    Engine::Ref<Engine::Image> _completeImage;
    Engine::Ref<UI::UIPerfectFill> _editFillBar;
    Engine::Ref<Engine::Text> _progressText;
    Engine::Ref<Engine::Button> _downloadButton;
    Engine::Ref<UI::ScaleWithCurve> _downloadButtonAnimation;
    Engine::Ref<UI::UIPerfectFill> _downloadFillBar;
    Engine::Ref<Engine::Text> _downloadFillProgressText;
    std::vector<Engine::Ref<Engine::LocalisedText>> _headersText;
    std::vector<Engine::Ref<Engine::LocalisationParams>> _areasNumberText;

    std::string areaId;

    // Seconds between two looks at a running download.
    static constexpr double kProgressPollSeconds = 1.0;
    static constexpr const char* kNotValidAreaIdLog = "Not Valid AreaId ";

    void OnEnable() override;

    void SetView();
    // The number texts' "Count" parameter: the card's index plus 1.
    void SetAreaNumberHeading(int index);
    void OnEditButtonClick();
    void OnViewButtonClick();
    void OnDownloadButtonClick();

    // The current-area panel is shown.
    bool IsRunningView() const;
    bool IsDownloading() const { return static_cast<bool>(_currentDownloadHandle); }

private:
    AreasView* List() const;
    void SetDownloadView();
    void StartDownload();
    Engine::Routine DownloadProgress();
    void ActivateDownloadButton();
    // What opens a visit or edit mode: the home view and the top bar out of the way, the list's
    // position kept, no automatic popup on top.
    void LeaveListForTheMap();

    std::shared_ptr<Foundation::DownloadOperationHandle> _currentDownloadHandle;
    Foundation::AssetAddress _assetAddress;
};

}  // namespace Orvyn::MetaGame

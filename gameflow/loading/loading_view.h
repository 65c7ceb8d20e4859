#pragma once

#include <functional>
#include <memory>
#include <string>

#include "contracts/seams/loading_seams.h"
#include "engine/core/ref.h"
#include "engine/localisation/localised_text.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/text.h"
#include "foundation/component/custom_behaviour.h"
#include "gameflow/loading/scene_names.h"
#include "gameflow/loading/tips_data_so.h"
#include "ui/bars/ui_perfect_fill.h"

namespace Orvyn::CoreGame {

// The first screen: loads the main scene beside the loading scene, shows the version, a
// random tip and a bar that the game manager's counted start-up steps drive. When the bar is
// full it removes the loading scene and hands control back through the completion action.
//
// It lives in the loading scene, outside the main scene's component library, so the game
// manager reaches it through Instance().
class LoadingView : public KestrunFramework::CustomBehaviour, public ILoadingView {
public:
    using Action = std::function<void()>;

    static constexpr float kDefaultFillRate = 0.75f;
    static constexpr float kStartFillValue = 0.2f;
    static constexpr double kSceneLoadDelay = 0.2;
    // The dots: "", ".", "..", "..." each held this long, then a longer rest.
    static constexpr double kDotStep = 0.3;
    static constexpr double kDotRest = 0.35;

    // Editor references.
    Engine::Ref<UI::UIPerfectFill> _fillBar;
    Engine::Ref<Engine::LocalisedText> _tipsText;
    Engine::Ref<TipsDataSO> _tipsDataSO;
    Engine::Ref<Engine::Text> _appVersionText;
    Engine::Ref<Engine::Text> _loadingDotAnimationText;
    // Fill units per second: the bar never moves faster than this.
    float _fillRate = kDefaultFillRate;
    // The scene loaded beside this one.
    std::string mainSceneName = SceneNames::kMainScene;

    // The first loading view alive; a later one does not replace it.
    static LoadingView* Instance();  // Static: the boot hands over to it before any library.

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Aims the bar at 0.2 and starts it moving; shows the version and a tip.
    void ShowView();
    void SetTipsText();
    // Starts the dots and keeps the action run once the bar is full.
    void Init(Action onLoadComplete) override;
    // The bar's target, clamped to 0..1.
    void SetLoadingPercentage(float value) override;
    // Starts removing the loading scene.
    void HideView();

    float fillValue() const { return _fillValue; }
    // The fill the bar shows now.
    float CurrentFill() const;
    const std::shared_ptr<Engine::AsyncOperation>& loadOperation() const { return _loadOperation; }

private:
    Engine::Routine LoadMainScene();
    Engine::Routine FillLoadingBar();
    Engine::Routine AnimateDots();
    void UnloadLoadingScene();

    float _fillValue = 0;
    Action _onLoadComplete;
    std::shared_ptr<Engine::AsyncOperation> _loadOperation;
    Engine::Coroutine _dots;
};

}  // namespace Orvyn::CoreGame

/*
 * Runs the first screen through three coroutines: one loads the main scene after a short delay,
 * one moves the bar, one steps the dots. SetLoadingPercentage only sets a target; FillLoadingBar
 * chases it each frame and, once both reach 1, starts unloading the loading scene and runs the
 * action kept by Init. _loadOperation holds the main scene's load first and is later replaced by
 * the unload of the view's own scene.
 */
#include "gameflow/loading/loading_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "platform/phone/phone_services.h"
#include "platform/services.h"

namespace Orvyn::CoreGame {

namespace {

Engine::Ref<LoadingView>& InstanceSlot() {
    static Engine::Ref<LoadingView> instance;
    return instance;
}

}  // namespace

LoadingView* LoadingView::Instance() { return InstanceSlot().get(); }

void LoadingView::Awake() {
    if (!InstanceSlot()) InstanceSlot() = Engine::Ref<LoadingView>(this);
    StartCoroutine(LoadMainScene());
}

void LoadingView::Start() { ShowView(); }

void LoadingView::OnDestroy() {
    // Only the view that holds the slot empties it, so destroying a later view leaves the first
    // one reachable.
    if (InstanceSlot().get() == this) InstanceSlot() = {};
}

Engine::Routine LoadingView::LoadMainScene() {
    co_await Engine::WaitForSeconds(kSceneLoadDelay);
    _loadOperation = Engine::SceneManager::LoadSceneAsync(mainSceneName, Engine::LoadSceneMode::Additive);
}

void LoadingView::ShowView() {
    _fillValue = kStartFillValue;
    StartCoroutine(FillLoadingBar());
    SetTipsText();
}

void LoadingView::SetTipsText() {
    if (Engine::Text* version = _appVersionText.get()) {
        auto phone = Platform::Services::Phone();
        version->SetText(phone ? phone->VersionText() : std::string());
    }
    Engine::LocalisedText* tip = _tipsText.get();
    if (!tip) return;
    if (const TipsDataSO* tips = _tipsDataSO.get())
        tip->SetTerm(tips->GetRandomTips());
    else
        Engine::Log::Warning("LoadingView: no tips data; the tip text stays as it is");
    tip->gameObject()->SetActive(true);
}

void LoadingView::Init(Action onLoadComplete) {
    // A repeated Init would otherwise leave two dot loops writing to the same text.
    if (_dots) StopCoroutine(_dots);
    _dots = StartCoroutine(AnimateDots());
    _onLoadComplete = std::move(onLoadComplete);
}

void LoadingView::SetLoadingPercentage(float value) {
    // Comparisons with NaN are false, so as a target it could leave the bar standing still.
    if (!std::isfinite(value)) {
        Engine::Log::Warning("LoadingView: a loading target that is not a number is ignored");
        return;
    }
    _fillValue = Engine::Mathf::Clamp01(value);
}

void LoadingView::HideView() { UnloadLoadingScene(); }

float LoadingView::CurrentFill() const {
    const UI::UIPerfectFill* bar = _fillBar.get();
    return bar ? bar->fill : 0.0f;
}

void LoadingView::UnloadLoadingScene() {
    Engine::Scene* own = gameObject()->scene();
    if (!own) return;
    _loadOperation = Engine::SceneManager::UnloadSceneAsync(own);
}

Engine::Routine LoadingView::FillLoadingBar() {
    UI::UIPerfectFill* bar = _fillBar.get();
    if (!bar) {
        Engine::Log::Error("LoadingView: no fill bar; the loading screen cannot finish");
        co_return;
    }
    bar->CheckForReference();
    bar->Fill(0);
    // The distance travelled so far; it only grows while the bar is behind its target, so
    // the bar waits where it is until the target rises.
    float travelled = 0;
    while (true) {
        // Looked up again each frame, because the bar may be destroyed while the coroutine waits.
        UI::UIPerfectFill* current = _fillBar.get();
        if (!current) co_return;
        if (_fillValue >= 1.0f && current->fill >= 1.0f) {
            UnloadLoadingScene();
            if (_onLoadComplete) {
                // Emptied before it runs, so the same action is not run twice and may itself call
                // Init with a new one.
                Action done = std::exchange(_onLoadComplete, nullptr);
                done();
            }
            co_return;
        }
        if (_fillValue > current->fill) {
            // At the rate of 0.75, frames of 0.1 s add 0.075 each: towards a target of 0.2 the bar
            // shows 0.075, 0.15, then 0.2 rather than 0.225, and the next step starts from 0.2.
            travelled += Engine::Time::deltaTime() * _fillRate;
            current->Fill(std::min(Engine::Mathf::Clamp01(travelled), _fillValue));
            // What ran past the target is dropped, or the bar would leap by it in the first
            // frame after the target rises.
            travelled = std::min(travelled, current->fill);
        }
        co_await Engine::NextFrame{};
    }
}

Engine::Routine LoadingView::AnimateDots() {
    static constexpr const char* kDots[] = {"", ".", "..", "..."};
    while (true) {
        for (int step = 0; step < 4; ++step) {
            if (Engine::Text* text = _loadingDotAnimationText.get()) text->SetText(kDots[step]);
            if (step < 3) co_await Engine::WaitForSeconds(kDotStep);
        }
        // Together with the 0.3 s wait below, the three dots stay for 0.65 s, and a full cycle
        // takes 1.55 s.
        co_await Engine::WaitForSeconds(kDotRest);
        co_await Engine::WaitForSeconds(kDotStep);
    }
}

}  // namespace Orvyn::CoreGame

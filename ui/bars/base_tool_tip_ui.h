#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/localisation/localisation_params.h"
#include "engine/localisation/localised_text.h"
#include "engine/routine/routine.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"
#include "ui/bars/i_reward_item_view.h"
#include "ui/effects/scale_with_curve.h"

namespace Orvyn::UI {

// A tooltip: shows with a scale animation on its own object, hides on the next tap or
// after a delay, and hides in reverse at four times the speed.
class BaseToolTipUI : public KestrunFramework::CustomBehaviour {
public:
    static constexpr float kHideSpeed = 4;

    Engine::Ref<ScaleWithCurve> _scaleWithCurve;
    // Seconds until it hides by itself; 0 or less: it stays until the next tap.
    float _autoHideDelay = 3;

    virtual void ShowToolTip(bool hideOnMouseDown);
    virtual void HideToolTip();
    virtual void OnHideAnimationComplete();
    virtual void OnShowAnimationComplete();

    // Its object is active.
    bool IsShown() const;
    bool isAnimationInRunning() const { return _isAnimationInRunning; }
    bool isAnimationOutRunning() const { return _isAnimationOutRunning; }

    // Any tap closes an open tooltip: a press when asked for, every release.
    void Update() override;
    void OnDisable() override;

private:
    Engine::Routine HideAfterDelay(float seconds);

    Engine::Coroutine _hideRoutine;
    bool _hideOnMouseDown = false;
    bool _isAnimationInRunning = false;
    bool _isAnimationOutRunning = false;
    // The tap that opens a tooltip must not also close it.
    int64_t _shownInFrame = -1;
};

// Lists rewards: the i-th view shows the i-th reward; spare views hide, spare rewards are
// not shown.
class RewardToolTipUI : public BaseToolTipUI {
public:
    std::vector<Engine::Ref<IRewardItemView>> _rewardItemViews;

    virtual void SetReward(const std::vector<Foundation::RewardData>& rewards);
};

// A localised text with numbered parameters ("{[Count1]}", ...).
class TextToolTipUi : public BaseToolTipUI {
public:
    Engine::Ref<Engine::LocalisedText> _toolTipText;
    Engine::Ref<Engine::LocalisationParams> localizationParams;

    // The description is the text's term.
    void SetToolTip(const std::string& description);
    // The i-th value (from 1) becomes "Count<i>", itself a term.
    void SetLocalizeParameters(const std::vector<std::string>& parameters);
};

}  // namespace Orvyn::UI

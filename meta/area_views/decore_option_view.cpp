/*
 * Fills one option thumbnail and animates it between its resting size and its selected size. The
 * chooser hands over the data and an action in SetView; a tap only passes the index back through
 * that action, and the highlight changes when SelectOption or DeselectOption is called. Two flags,
 * one per direction, are shared by those calls and ScaleRoutine.
 */
#include "meta/area_views/decore_option_view.h"

#include <algorithm>
#include <utility>

#include "engine/assets/sprites.h"
#include "engine/loop/time.h"
#include "ui/sound/click_sound.h"

namespace Orvyn::MetaGame {

void DecoreOptionView::Awake() {
    _defaultScale = transform()->localScale();
    _endScale = _defaultScale + Engine::Vector3(0.1f, 0.1f, 0.1f);
}

void DecoreOptionView::SetView(std::int32_t index, const OptionData& optionData, IndexAction onSelect) {
    Index = index;
    _optionData = optionData;
    _onSelectAction = std::move(onSelect);
    if (Engine::Image* image = _optionImage.get()) image->SetSprite(Engine::Sprites::Get(optionData.thumbnail).get());
    if (Engine::LocalisedText* caption = _optionCaption.get()) caption->SetTerm(optionData.thumbnail);
}

void DecoreOptionView::SelectOption() {
    if (!_isScalingUp) {
        _isScalingUp = true;
        StartCoroutine(ScaleRoutine(_defaultScale, _endScale, true));
    }
    // Clearing the opposite flag lets a later deselect start its shrink even while an earlier one
    // is still running.
    _isScalingDown = false;
    if (Engine::GameObject* effect = _selectEffectGO.get()) effect->SetActive(true);
}

void DecoreOptionView::DeselectOption() {
    if (!_isScalingDown) {
        _isScalingDown = true;
        StartCoroutine(ScaleRoutine(_endScale, _defaultScale, false));
    }
    _isScalingUp = false;
    if (Engine::GameObject* effect = _selectEffectGO.get()) effect->SetActive(false);
}

void DecoreOptionView::OnSelectView() {
    UI::PlayClickSound(*this);
    ConfirmOption(_onSelectAction);
}

void DecoreOptionView::ConfirmOption(const IndexAction& action) const {
    if (action) action(Index);
}

Engine::Routine DecoreOptionView::ScaleRoutine(Engine::Vector3 from, Engine::Vector3 to, bool up) {
    Engine::Ref<DecoreOptionView> alive(this);
    float t = 0;
    while (true) {
        t += kScaleSpeed * Engine::Time::deltaTime();
        // The clamp makes the last step read the curve at exactly 1. With a frame time of 0.03 s,
        // t grows by 0.15 a frame, and its seventh value, 1.05, is read as 1.
        const float eased = _scaleCurve.Evaluate(std::min(t, 1.0f));
        transform()->SetLocalScale(from + (to - from) * eased);
        if (t >= 1.0f) break;
        co_await Engine::NextFrame();
        if (!alive) co_return;
    }
    (up ? _isScalingUp : _isScalingDown) = false;
}

}  // namespace Orvyn::MetaGame

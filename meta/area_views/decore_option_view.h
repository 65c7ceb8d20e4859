#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/localisation/localised_text.h"
#include "engine/math/vector3.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "foundation/component/custom_behaviour.h"
#include "meta/areas/decore_option_data_so.h"

namespace Orvyn::MetaGame {

// One thumbnail of the option chooser. Its scale when created is its resting size; selected,
// it grows by 0.1 on each axis over about 0.2 s and shows its selection effect. A grow and a
// shrink started one after the other both run to their end: each only forgets the other.
class DecoreOptionView : public KestrunFramework::CustomBehaviour {
public:
    using IndexAction = std::function<void(std::int32_t)>;

    // ---- Set by the builder ----
    Engine::Ref<Engine::Image> _optionImage;
    Engine::Ref<Engine::GameObject> _selectEffectGO;
    // The option's name under its picture: the thumbnail's sprite id is its term. May be none.
    Engine::Ref<Engine::LocalisedText> _optionCaption;
    Engine::AnimationCurve _scaleCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    std::int32_t Index = 0;
    OptionData _optionData;
    Engine::Vector3 _defaultScale = Engine::Vector3(1.0f, 1.0f, 1.0f);
    Engine::Vector3 _endScale = Engine::Vector3(1.1f, 1.1f, 1.1f);

    // Scale per second of the routines' time: 5 makes them last 0.2 s.
    static constexpr float kScaleSpeed = 5.0f;

    void Awake() override;

    void SetView(std::int32_t index, const OptionData& optionData, IndexAction onSelect);
    void SelectOption();
    void DeselectOption();
    // The player's tap: the click sound, then the index to the chooser.
    void OnSelectView();
    void ConfirmOption(const IndexAction& action) const;

    bool IsScalingUp() const { return _isScalingUp; }
    bool IsScalingDown() const { return _isScalingDown; }

private:
    Engine::Routine ScaleRoutine(Engine::Vector3 from, Engine::Vector3 to, bool up);

    IndexAction _onSelectAction;
    bool _isScalingUp = false;
    bool _isScalingDown = false;
};

}  // namespace Orvyn::MetaGame

#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets/button.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"
#include "ui/reward_popup/reward_item_view.h"

namespace Orvyn::Feature::HotPlate {

// One covered plate of the plates screen; its id is its place in the screen's layout. Its open
// and close clips lift and lower the cover.
class HotPlate : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;
    static constexpr double kOpenSeconds = 0.35;
    static constexpr double kCloseSeconds = 0.25;

    std::int32_t plateId = 0;
    Engine::Ref<Engine::Button> _plateButton;
    Engine::Ref<Engine::Image> _plateImage;
    Engine::Ref<Engine::Image> _plateCapImage;
    // The reward under the cover (icon and "x" amount), or the fish.
    Engine::Ref<UI::RewardItemView> _reward;
    Engine::Ref<Engine::GameObject> _goldenGlowGO;

    void Init(std::int32_t id);
    void OpenPlate(Action done = nullptr);
    void ClosePlate(Action done = nullptr);
    void SetPlateInteractable(bool interactable);
    void SetPlate(Engine::Color plate, Engine::Color cap);
    void SetGoldenGlowActive(bool active);
    void SetReward(const Foundation::RewardData& reward);
    void SetFish(const std::string& fishSprite);
    Engine::Transform* GetRewardImageTransform() const;
    bool IsOpen() const { return _plateCapImage && !_plateCapImage->gameObject()->activeSelf(); }
    bool ShowsFish() const { return showsFish_; }
    void OnClickPlateButton();
    void OnDisable() override;

private:
    Engine::Routine AfterCO(double seconds, bool hideCap, Action done);

    Engine::Coroutine clip_;
    bool showsFish_ = false;
};

}  // namespace Orvyn::Feature::HotPlate

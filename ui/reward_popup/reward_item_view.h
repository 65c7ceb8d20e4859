#pragma once

#include <cstdint>
#include <string>

#include "engine/anim/particle_system.h"
#include "engine/assets/sprite.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"
#include "ui/bars/i_reward_item_view.h"

namespace Orvyn::UI {

// The reward widget that popups and lists lay out: the reward's icon and its amount as
// "x25". Popups hide it when the reward's flight starts.
class RewardItemView : public KestrunFramework::CustomBehaviour, public IRewardItemView {
public:
    // Set in the editor; the glow effect and the text may be absent.
    Engine::Ref<Engine::ParticleSystem> _glowEffect;
    Engine::Ref<Engine::Image> _rewardImage;
    Engine::Ref<Engine::Text> _rewardText;
    Engine::Ref<Engine::Image> _glow;
    Engine::Ref<Engine::GameObject> oldItemBG;
    Engine::Ref<Engine::GameObject> newItemBG;

    Engine::Image* RewardImage() const { return _rewardImage.get(); }
    Engine::Text* RewardText() const { return _rewardText.get(); }
    Engine::Image* Glow() const { return _glow.get(); }

    // Takes the image on the widget's own object as the reward image.
    void SetData();
    // Activates the widget with its image back at its resting place and size.
    void ShowView();
    void HideView();
    void SetItemNew(bool isItemNew);

    void Init(const Foundation::RewardData& rewardData) override;
    void Init(const Foundation::RewardPlayerData& rewardData);
    // The icon of the id from the sprite table; nothing without an image.
    void SetRewardImage(const std::string& rewardId);
    void SetRewardImage(Engine::Sprite* rewardSprite);
    // "x" and the decimal amount; nothing without a text.
    void SetRewardText(std::int32_t amount);
    void SetRewardText(const std::string& amount);
    // Icon and amount, then the widget is activated.
    void SetRewardData(const Foundation::RewardData& rewardData);
    void PlayEffect();
};

}  // namespace Orvyn::UI

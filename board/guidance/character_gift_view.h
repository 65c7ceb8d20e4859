#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "contracts/neighbours/board_services.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/reward_fx/i_flight_receivers.h"

namespace Orvyn::Persistence {
class CharacterDataHandler;
}

namespace Orvyn::CoreGame {

// The gift stack beside the main board: the item on top of the gift queue with the number
// waiting. A tap puts the top item on the first free cell, newest first; on a full board the
// item stays queued. The queue itself belongs to the gift character's reward handler, which
// saves it; the view is rebuilt from it whenever the board opens.
class CharacterGiftView : public KestrunFramework::CustomBehaviour,
                          public CoreGame::ICharacterGiftView,
                          public UI::ICharacterGiftView {
public:
    static constexpr float kAnimationSpeed = 3.0f;
    static constexpr float kCountStepSeconds = 0.1f;
    static constexpr int kShownAlpha = 100;
    static constexpr const char* kNoGiftWarning = "No gift available or CharacterDataHandler is null.";
    static constexpr const char* kInvalidGiftWarning = "Invalid gift reward ID.";
    static constexpr const char* kRewardStackClickEvent = "Reward_Stack_Click";

    // ---- Set by the builder ----
    Engine::Ref<Engine::Image> _giftImage;
    Engine::Ref<Engine::Text> _giftCountText;
    Engine::Ref<Engine::GameObject> _countBadge;
    Engine::Ref<Engine::Button> _giftButton;
    Engine::Ref<Engine::Canvas> _orderCanvas;
    Engine::Ref<Engine::GameObject> _arrowObject;
    // Slides away as the view hides.
    Engine::Ref<Engine::GameObject> _moveObject;

    void Update() override;

    // The board session opens: shows what the queue holds.
    void Init() override;
    void SetView() override;
    void EnableGiftBox();
    void DisableGiftBox() override;
    void EnableGift();
    void SetGiftBoxSprite(const std::string& rewardName);
    void SetImageAlfa(int alfa);
    void UpdateGiftCount();
    void OnAddRewardInGift();
    void StartItemSpawnAnimation();
    // A reward flight reached the view.
    void SetLatestGiftReward(const std::string& rewardName) override;
    // Rewards were queued without a flight.
    void SetLatestGiftAccordingToData();
    void SetInteractable(bool status);
    Engine::Transform* RewardImageTransform() const override;
    Engine::Canvas* Canvas() const { return _orderCanvas.get(); }

    void OnGiftButtonClick();
    void BoardItemAddResponse(bool status);

    std::int32_t GiftCount() const { return _giftCount; }
    const Engine::Color& DefaultColour() const { return _defaultColour; }
    bool IsHiding() const { return animation_ == Animation::Hide; }

private:
    enum class Animation { None, Show, Hide };

    Persistence::CharacterDataHandler* Gifts() const;
    void ReportPlacement(const std::string& itemId) const;

    std::int32_t _giftCount = 0;
    Engine::Color _defaultColour = Engine::Color::white();
    Engine::Coroutine spawnAnimation_;
    Animation animation_ = Animation::None;
    float progress_ = 0.0f;
};

}  // namespace Orvyn::CoreGame

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/assets/sprite.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/curves/animation_curve.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/claim_event.h"
#include "foundation/values/reward_records.h"
#include "ui/gift_box/giftbox_reward_animation.h"
#include "ui/helpers/top_bar_raise.h"
#include "ui/views/i_back.h"

namespace Orvyn::UI {

// The gift box overlay: the closed box flies in from the chest's icon, opens, shows its
// rewards and waits for the claim; the claim hands the grant to the caller and releases the
// rewards, and the overlay closes one second after the last has left. The top bar is drawn
// above the overlay, with every counter and without its plus buttons, while it is open. The
// back key does nothing meanwhile.
class GiftBoxAnimation : public KestrunFramework::CustomBehaviour, public IBack {
public:
    using Action = std::function<void()>;

    // Set in the editor.
    Engine::Ref<Engine::Image> _giftBoxButtom;
    Engine::Ref<Engine::Image> _giftBoxTop;
    Engine::Ref<GiftboxRewardAnimation> _giftboxRewardAnimation;
    Engine::Ref<Engine::Animator> _giftboxAnimator;
    std::string _giftInAnimation;
    std::string _giftClaimAnimation;
    float giftboxInAnimationTime = 0.5f;
    Engine::Ref<Engine::RectTransform> endTransform;
    Engine::Ref<Engine::RectTransform> midTransform;
    Engine::Ref<Engine::Transform> objectToAnimate;
    Engine::AnimationCurve positionCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::Ref<Engine::Animator> _rewardAnimation;
    std::string _rewardInAnimation;
    std::string _rewardIdleAnimation;
    Engine::Ref<Engine::Button> _tapToClaimButton;
    Engine::Ref<Engine::GameObject> _tapToContinueGO;
    Engine::Ref<Engine::Canvas> _canvas;

    // Opens the overlay for the rewards. onRewardClaimed runs at the claim (the caller grants
    // there); onRewardClaimedAnimationCompleted when the overlay is about to close.
    void PlayGiftBoxInAnimation(const std::vector<Foundation::RewardData>& rewardDatas,
                                Engine::RectTransform* startTransform, Action onRewardClaimed,
                                Action onRewardClaimedAnimationCompleted);
    void SetGiftBoxSprite(Engine::Sprite* topSprite, Engine::Sprite* buttomSprite);
    // Raised once per opened box, at its claim, after the caller's grant and the first card
    // pack's opening: road "GiftBox", the box's rewards.
    Engine::OwnedSignal<GiftBoxAnimation, const Foundation::ClaimEvent&> onClaimed;
    // The claim's one entry point: the caller's grant, then the release of the rewards.
    void Claim();
    // The claim button: forwards to Claim.
    void OnClaimClicked() { Claim(); }
    // The box opens and the rewards come out of it.
    void PlayGiftBoxClaimAnimation();
    void OnBack() override {}

    bool IsClaimInteractable() const;

private:
    Engine::Routine FlyIn();
    Engine::Routine OpenWhenIn();
    void OnReleaseComplete();
    void SetClaimInteractable(bool interactable);

    Action _onRewardClaimed;
    Action _onRewardClaimedAnimationCompleted;
    // The open box's rewards until its claim is heard.
    std::optional<std::vector<Foundation::RewardData>> _unclaimed;
    Engine::Ref<Engine::RectTransform> startGiftboxTransform;
    Engine::Coroutine _flyIn;
    Engine::Coroutine _open;
    TopBarRestore topBar_;
};

}  // namespace Orvyn::UI

#pragma once

#include <string>

#include "contracts/seams/settings_seams.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "foundation/persistence/persistant_variable.h"
#include "foundation/values/reward_records.h"
#include "gameflow/shell/community_data_so.h"
#include "ui/helpers/top_bar_raise.h"
#include "ui/views/base_view.h"

namespace Orvyn::CoreGame {

// Links to the game's three social pages. The first tap on each pays its reward once per
// device; every tap opens the page. The reward is granted on the tap, whether or not the
// page opens, because a failed opening cannot be detected.
class CommunityPopup : public UI::BaseView, public ICommunityPopup {
public:
    static constexpr const char* kClaimed = "Claimed";
    static constexpr const char* kSocialClaimedKey = "SocialRewardClaimed";
    static constexpr const char* kPhotoClaimedKey = "PhotoRewardClaimed";
    static constexpr const char* kVideoClaimedKey = "VideoRewardClaimed";
    static constexpr const char* kAnalyticsItemType = "Feature";
    static constexpr const char* kAnalyticsItemId = "Community";
    static constexpr int kFlightIcons = 5;
    static constexpr float kFlightSpread = 0.5f;

    // Set in the editor.
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<CommunityDataSO> communityDataSO;
    Engine::Ref<Engine::Button> socialLikeButton;
    Engine::Ref<Engine::GameObject> socialNotificationDot;
    Engine::Ref<Engine::Image> socialRewardImage;
    Engine::Ref<Engine::Text> socialRewardAmount;
    Engine::Ref<Engine::Button> photoLikeButton;
    Engine::Ref<Engine::GameObject> photoNotificationDot;
    Engine::Ref<Engine::Image> photoRewardImage;
    Engine::Ref<Engine::Text> photoRewardAmount;
    Engine::Ref<Engine::Button> videoLikeButton;
    Engine::Ref<Engine::GameObject> videoNotificationDot;
    Engine::Ref<Engine::Image> videoRewardImage;
    Engine::Ref<Engine::Text> videoRewardAmount;

    // The claimed marks: empty or absent until paid, then "Claimed"; never cleared.
    Foundation::PersistantVariable<std::string> socialRewardClaimed{kSocialClaimedKey, std::string()};
    Foundation::PersistantVariable<std::string> photoRewardClaimed{kPhotoClaimedKey, std::string()};
    Foundation::PersistantVariable<std::string> videoRewardClaimed{kVideoClaimedKey, std::string()};

    using BaseView::HideView;
    using BaseView::ShowView;
    void ShowView() override;
    void HideView() override;
    void HideWithoutFx() override;

    void SetSocialButton();
    void SetPhotoButton();
    void SetVideoButton();
    void OnSocialLikeClick();
    void OnPhotoLikeClick();
    void OnVideoLikeClick();

    // Stores the reward (counters wait for the flight), reports it and flies its icons from
    // the tapped button to its counter.
    void AddLikeReward(const Foundation::RewardData& likeRewardData, Engine::Transform* startTransform);
    bool IsAllRewardClaim() const override;
    // The same from the saved marks alone, without a popup (one not made yet).
    static bool AllRewardsClaimedSaved();
    void OnCloseButtonClick() override;

private:
    struct Network {
        Engine::Ref<Engine::Button>& button;
        Engine::Ref<Engine::GameObject>& dot;
        Engine::Ref<Engine::Image>& rewardImage;
        Engine::Ref<Engine::Text>& rewardAmount;
        Foundation::PersistantVariable<std::string>& claimed;
        const Foundation::RewardData* reward;
        std::string url;
    };
    Network Social();
    Network Photo();
    Network Video();
    void SetButton(const Network& network);
    void OnLikeClick(const Network& network);
    static bool IsClaimed(const Foundation::PersistantVariable<std::string>& mark);

    UI::TopBarRestore topBar_;
};

}  // namespace Orvyn::CoreGame

#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/values/reward_records.h"
#include "ui/views/base_view.h"

namespace Orvyn::CoreGame {

// Announces an advert break: an interstitial with a reward follows a second after the popup
// opens. When the advert closes, the reward is paid as a free earning and its icons fly to
// their counter, and the popup closes as the first icon lands. An advert that failed to
// display leaves the popup open, without a reward, until the player closes it. Closing (also
// by the back key) is immediate, without a hide effect.
class AdBreakPopup : public UI::BaseView {
public:
    static constexpr int kFlightIcons = 5;
    static constexpr const char* kResourceItemType = "Core";
    static constexpr const char* kResourceItemId = "AD Reward";

    // Editor data: the colour of the reward's text while the break is announced.
    Engine::Color _textColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Ref<Engine::Image> _rewardImage;
    Engine::Ref<Engine::Text> _rewardText;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    // The reward of the break; none once it was paid.
    std::optional<Foundation::RewardData> _rewardData;

    using UI::BaseView::ShowView;
    void ShowView(const Foundation::RewardData& reward);
    // The interstitial closed: pays the reward, or closes at once without one.
    void OnAdWatchedSuccess();
    void OnCloseButtonClick() override { Close(); }
    void OnBack() override { Close(); }
    void Close();
};

}  // namespace Orvyn::CoreGame

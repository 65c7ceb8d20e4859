#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/values/reward_records.h"
#include "ui/bars/base_tool_tip_ui.h"

namespace Orvyn::Feature::NewLeaderBoard {

class PlayerBar;

// What a rank's gift box holds: the rewards with their icons and amounts in one row, or two
// rows from five on. The screen has one, over the list and its fixed copies, and a tap on a
// gift box brings it beside that box, above it or, where the viewport's top is near, below
// it; the release of the next touch closes it, as does a second tap on the same box.
class LeaderBoardRewardToolTipUI : public UI::RewardToolTipUI {
public:
    static constexpr float kTileWidth = 150.0f;
    static constexpr float kTileHeight = 160.0f;
    static constexpr float kPadding = 20.0f;
    // Between the gift box's edge and the tooltip's.
    static constexpr float kGap = 8.0f;

    // The idle reward views' parent, and the two rows they are put into.
    Engine::Ref<Engine::Transform> rewardPool;
    Engine::Ref<Engine::Transform> rowOne;
    Engine::Ref<Engine::Transform> rowTwo;
    // The tooltip's backdrop, sized to its rows.
    Engine::Ref<Engine::Image> background;
    // It stays within this rectangle (the screen's viewport).
    Engine::Ref<Engine::RectTransform> area;

    void SetReward(const std::vector<Foundation::RewardData>& rewards) override;
    // The gift box of `owner` was tapped: shows its rewards beside the box, or closes the
    // tooltip when it shows for that box already.
    void ToggleFor(const PlayerBar* owner, const Engine::RectTransform* giftBox,
                   const std::vector<Foundation::RewardData>& rewards);
    const PlayerBar* Owner() const { return IsShown() && !isAnimationOutRunning() ? owner_ : nullptr; }
    std::size_t Rows() const { return rows_; }

private:
    void PlaceBeside(const Engine::RectTransform* giftBox);

    const PlayerBar* owner_ = nullptr;
    std::size_t rows_ = 0;
    std::size_t widest_ = 0;
};

}  // namespace Orvyn::Feature::NewLeaderBoard

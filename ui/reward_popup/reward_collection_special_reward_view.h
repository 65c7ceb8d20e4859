#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/transform.h"
#include "engine/ui/text.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::UI {

// A widget of the reward popup that shows a timed boost in place of the plain icon and
// amount: it moves into the plain widget it stands in for while shown and goes back to
// where the editor placed it when hidden.
class RewardCollectionSpecialRewardView : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::Text> _durationText;

    // The reward is the one boost this widget shows.
    virtual bool CanShow(const Foundation::RewardData& rewardData) const = 0;
    // Moves under the parent at its origin, unturned, at unit scale, as its last child,
    // writes the texts and activates.
    void Show(const Foundation::RewardData& rewardData, Engine::Transform* parent);
    void Hide();
    virtual void SetRewardData(const Foundation::RewardData& rewardData) = 0;

    static std::string GetDurationText(std::int32_t duration);

protected:
    static void Write(const Engine::Ref<Engine::Text>& text, const std::string& value);

private:
    // Captured at the first show.
    Engine::Ref<Engine::Transform> _defaultParent;
    int _defaultSiblingIndex = 0;
};

}  // namespace Orvyn::UI

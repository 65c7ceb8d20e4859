#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ref.h"
#include "engine/input/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/xp/top_view_element.h"

namespace Orvyn::Persistence {
class RewardDataManager;
}

namespace Orvyn::UI {

// The experience element of the top bar: the level number and a bar filled by the points
// toward the level's requirement, with a looping state while the requirement is reached. The
// first time the bar fills it starts the experience tutorial; a tap opens the level-up popup.
//
// It listens only while active: to the reward store for points (the tutorial) and to the
// reward updater for points and level (what it shows).
//
// A requirement that is not positive (broken level data) shows a full bar: the level counts
// as complete. Without a level table the requirement is out of reach and the bar stays empty.
class XpView : public TopViewElement {
public:
    static constexpr const char* kXpTutorial = "XP";

    Engine::Ref<Engine::GraphicRaycaster> _graphicRaycaster;
    Engine::Ref<Engine::Image> _xpFillImage;
    Engine::Ref<Engine::Text> _xpLevelNumberText;
    std::string animationID;
    std::string resetAnimationID;
    // The full state was the last one started.
    bool isAnimationRunning = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Init();
    void OnXpPointChange(std::int32_t newValue);
    void OnXpLevelChange(std::int32_t newValue);
    void OnXpLevelUpdate();
    void OnXpPointPlayerDataChange(std::int32_t oldValue, std::int32_t newValue);
    void SetInteractable(bool state);
    void OnClick();
    void OnTutorialClick();

    void SetXpPointFillBar(std::int32_t requiredXp, std::int32_t currentXpPoint);

    // The points that complete the level, from the experience handler's level table.
    std::int32_t RequiredXp(std::int32_t level) const;
    // points / requirement in [0, 1]; a requirement that is not positive is complete (1).
    static float FillOf(std::int32_t points, std::int32_t requiredXp);

private:
    void CheckForAnalyticsEvent(std::int32_t oldValue, std::int32_t newValue, std::int32_t currentXpLevel,
                                std::int32_t requiredXp);
    void CheckForStartTutorial(std::int32_t newValue, std::int32_t requiredXp);
    void OpenPopup(bool countOpening);
    void SetLevelText();
    std::int32_t Stored(const char* rewardId) const;
    Persistence::RewardDataManager* Rewards() const;
};

}  // namespace Orvyn::UI

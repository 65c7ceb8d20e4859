#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/views/i_nudge_handler.h"

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

class BaseItem;
class NudgeHand;

// The main board's idle nudge: after a few seconds without a touch it points the hand at the
// most useful next move (a completed order, a bubble an order needs, the gift box, the skip
// of an exhausted generator, the generator of the first missing order item). Any touch hides
// the hand and restarts the count; popups and the tutorial's hand hold it back.
class NudgeHandler : public KestrunFramework::CustomBehaviour, public UI::INudgeHandler {
public:
    // Before the first check the routine waits this long, then `_wait`.
    static constexpr float kFirstWait = 2.0f;

    // ---- Set by the builder ----
    // Orders, the gift and generators are nudged up to this core level; bubbles up to the other.
    std::int32_t maxLevel = 15;
    std::int32_t maxLevelForBubble = 30;
    float _wait = 5.0f;
    Engine::Ref<NudgeHand> nudgeHand;

    // False while a popup is open.
    bool canNudgeStart = true;

    // Which rule chose a target.
    enum class Rule { CompletedOrder, Bubble, Gift, GeneratorSkip, OrderGenerator };
    struct Choice {
        Engine::Transform* target = nullptr;
        bool doubleTap = false;
        Rule rule = Rule::CompletedOrder;
    };

    void Start() override;
    void Update() override;
    void OnDisable() override;

    void ActivateNudge(Engine::Transform* target, bool doubleTapEnable);
    void CheckToStartNudge();
    // The first rule that applies to the board as it stands, or none.
    std::optional<Choice> ChooseTarget() const;
    // The first bubble whose item's chain an unready order item belongs to.
    BaseItem* GetBubbleForNudge() const;

    void StartTouchCO();
    void StopTouchCO();
    void DeActivateNudge();
    void DeActivateNudgeForceFully() override;
    void SetCanNudgeStart(bool value) override { canNudgeStart = value; }

    bool IsCounting() const { return _checkCo.IsRunning(); }
    bool IsHandShown() const;

private:
    Engine::Routine IdleRoutine();
    bool IsOnBoard() const;
    bool NoPopupOpen() const;
    bool TutorialHandShows() const;
    std::int32_t CurrentLevel() const;
    // Rules 4 to 6: the gift, the skip of the selected exhausted generator, the generator
    // of the first unready order item.
    std::optional<Choice> ChooseBelowMaxLevel(const BaseItem* selected) const;
    Engine::Transform* GiftTarget() const;
    Engine::Transform* SkipButtonTarget() const;
    std::optional<Choice> OrderGeneratorTarget() const;

    Engine::Coroutine _checkCo;
};

}  // namespace Orvyn::CoreGame

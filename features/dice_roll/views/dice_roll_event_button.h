#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Feature::DiceRollEvent {

// The event's button in the home screen's left column: one face per state (announced, running,
// finished), the time to the start or to the end, and the dice badge. The player's completing
// the event hides it; it goes with the run's interface.
class DiceRollEventButton : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::GameObject> eventAnnouncementButton;
    Engine::Ref<Engine::GameObject> eventRunningButton;
    Engine::Ref<Engine::GameObject> eventFinishedButton;
    Engine::Ref<Engine::Text> announceTimerText;
    Engine::Ref<Engine::Text> endTimerText;
    // Its parent is the badge.
    Engine::Ref<Engine::Text> diceText;

    void Init();
    void SetNotification();
    void OnDestroy() override;

    void OnEventAnnouced() { ShowFace(eventAnnouncementButton.get()); }
    void OnEventStarts() { ShowFace(eventRunningButton.get()); }
    void OnEventEnds() { ShowFace(eventFinishedButton.get()); }
    void OnEventCompleteByUser() { gameObject()->SetActive(false); }
    void OnTimerTick(const std::string& text);

    void OnEventButtonClick();
    void OnEventAnnouncedButtonClick();
    void OnEventCompleteButtonClick();

    bool IsShown() const { return gameObject()->activeSelf(); }

private:
    void ShowFace(Engine::GameObject* face);
    void Listen();
    void StopListening();
    bool listening_ = false;
};

// The board's entry on the merge board: the time left and the dice badge; a tap opens the
// board screen, or the end popup once nothing is left to play.
class DiceRollEventProgressView : public KestrunFramework::CustomBehaviour {
public:
    static constexpr const char* kEventEnded = "Event Ended!";

    Engine::Ref<Engine::Text> timerText;
    // Its parent is the badge.
    Engine::Ref<Engine::Text> diceText;

    void Init();
    void SetNotification();
    void OnButtonClick();
    void OnDestroy() override;

private:
    void SetLayout();
    void Listen();
    bool listening_ = false;
};

// Both entries open the board, or, with nothing left to play after the end, the end popup whose
// hiding completes the event for the player.
void OpenDiceRollBoardOrEndPopup(const KestrunFramework::CustomBehaviour& from);

}  // namespace Orvyn::Feature::DiceRollEvent

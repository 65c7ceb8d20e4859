#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/localisation/localised_text.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "features/dice_roll/i_dice_roll_views.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::DiceRollEvent {

// The one popup that tells the player of the run's dates: the announcement with its countdown,
// the start's invitation, and the end, in one of two layouts (ended before or after the player
// completed the run). The manager's listeners switch the layout; its main button hides it with
// the hide action, and the back key does nothing.
class DiceRollAnnouncementPopUp : public UI::BaseView, public IDiceRollAnnouncementPopup {
public:
    static constexpr const char* kComingSoon = "Event Coming Soon!";
    static constexpr const char* kStarted = "Event Started!";
    static constexpr const char* kCompleted = "Event is Completed!";
    static constexpr const char* kEnded = "Event Ended!";

    enum class Layout { None, Announcement, Running, Ended, Completed };

    Engine::Ref<Engine::Text> timerText;
    Engine::Ref<Engine::GameObject> timerFrame;
    Engine::Ref<Engine::GameObject> announcementGroup;
    Engine::Ref<Engine::GameObject> runningGroup;
    Engine::Ref<Engine::GameObject> endedAfterCompletionGroup;
    Engine::Ref<Engine::GameObject> endedBeforeCompletionGroup;
    Engine::Ref<Engine::GameObject> closeButton;
    Engine::Ref<Engine::LocalisedText> infoText;
    std::function<void()> onViewHide;

    // ---- The manager (IDiceRollAnnouncementPopup) ----
    UI::BaseView* AsBaseView() override { return this; }
    void ShowEndLayout() override { ShowView(); }

    void Init() { RegisterActions(); }
    void RegisterActions();
    void DeRegisterActions();
    void OnDestroy() override;
    void OnTimerTick(const std::string& text);
    void RegisterOnShowFXComplete(std::function<void()> action) { RegisterAfterShowFXAction(std::move(action)); }
    void SetOnHideAction(std::function<void()> action) { onViewHide = std::move(action); }

    void SetAnnouncementLayout();
    void SetRunningLayout();
    void SetEventEndedLayout();
    void SetEventCompleteByUser();

    void OnGreenButtonClick();
    void OnCloseButtonClick() override { HideView(); }
    void OnBack() override {}
    void AfterHideFxComplete() override;

    Layout CurrentLayout() const { return layout_; }
    bool IsEventEnded() const { return isEventEnded; }

private:
    void ResetLayout();
    void SetInfo(const char* term);

    bool isEventEnded = false;
    bool registered_ = false;
    Layout layout_ = Layout::None;
};

}  // namespace Orvyn::Feature::DiceRollEvent

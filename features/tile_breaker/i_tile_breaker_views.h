#pragma once

#include <functional>

#include "features/tile_breaker/tile_breaker_data_records.h"
#include "features/tile_breaker/tile_breaker_ids.h"

namespace Engine {
class Behaviour;
class Transform;
}  // namespace Engine

namespace Orvyn::Feature::TileBreaker {

// What the manager asks of the event's faces (TileBreakerViews, found in the library): the
// icons, the popups and the event screen's animations. Each animation calls its action when it
// ends; without views (headless, in tests) the manager runs the actions at once.
class ITileBreakerViews {
public:
    using Action = std::function<void()>;
    virtual ~ITileBreakerViews() = default;

    // The views the automatic popup queue waits on; null without one.
    virtual Engine::Behaviour* GamePlayViewBehaviour() = 0;
    virtual Engine::Behaviour* AnnouncementViewBehaviour() = 0;
    virtual Engine::Behaviour* IntroViewBehaviour() = 0;
    virtual Engine::Behaviour* EndViewBehaviour() = 0;

    virtual void ShowEventIcon() = 0;
    virtual void HideEventIcon() = 0;
    virtual void HideCoreIcon() = 0;
    virtual void ShowAnnouncementView() = 0;
    // The action runs once the popup has hidden.
    virtual void ShowIntroView(Action afterHide) = 0;
    virtual void ShowEndView(Action afterHide) = 0;
    // The event screen; afterHide (may be empty) runs once when it next hides.
    virtual void ShowGamePlayView(Action afterHide) = 0;
    virtual void HideGamePlayView() = 0;
    virtual bool IsGamePlayViewOpen() const = 0;
    // The board's items and layout are dropped (the reset).
    virtual void ResetBoard() = 0;
    // "Not Enough Hammers".
    virtual void ShowNotEnoughHammers() = 0;

    // The found item flies to its plate.
    virtual void PlayItemFound(TileBreakerItemId item, Action landed) = 0;
    // The cloche of a cleared board opens and its gift is shown; done once claimed.
    virtual void PlayClocheReward(const TileBreakerGiftRewardData& gift, Action claimed) = 0;
    // The next board's cloche is placed and the board changes to the new layout.
    virtual void PlaceNewCloche(Action placed) = 0;
    // An earned hammer flies from the new item's cell to the merge board's icon.
    virtual void FlyEarnedHammer(Engine::Transform* from, Action landed) = 0;
};

}  // namespace Orvyn::Feature::TileBreaker

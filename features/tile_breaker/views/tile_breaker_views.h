#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "features/tile_breaker/i_tile_breaker_views.h"
#include "features/tile_breaker/views/tile_breaker_announcement_view.h"
#include "features/tile_breaker/views/tile_breaker_event_end_view.h"
#include "features/tile_breaker/views/tile_breaker_event_icon.h"
#include "features/tile_breaker/views/tile_breaker_event_intro_view.h"
#include "features/tile_breaker/views/tile_breaker_game_play_view.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/views/lazy_view.h"

namespace Orvyn::Feature::TileBreaker {

// The manager's way to the event's faces: the map screen's button, made when the scene starts,
// and the event screen with its popups, which a start does not draw: a slot made the first time
// they are looked up (see UI::LazyView), by the popup queue, the button's tap or a look-up of one
// of their classes. They read what they show from the manager when they show it. A missing face
// is skipped and its animation's action runs at once.
class TileBreakerViews : public KestrunFramework::CustomBehaviour, public ITileBreakerViews {
public:
    // Where the scene's builder asks for the faces.
    Engine::Ref<Engine::Transform> homeParent;
    Engine::Ref<Engine::Transform> popupParent;
    Engine::Vector2 buttonPosition{-90, -1200};
    Engine::Ref<TileBreakerEventIcon> icon;
    Engine::Ref<UI::LazyView> screens;

    void Start() override;

    Engine::Behaviour* GamePlayViewBehaviour() override { return Screen<TileBreakerGamePlayView>(); }
    Engine::Behaviour* AnnouncementViewBehaviour() override { return Screen<TileBreakerAnnouncementView>(); }
    Engine::Behaviour* IntroViewBehaviour() override { return Screen<TileBreakerEventIntroView>(); }
    Engine::Behaviour* EndViewBehaviour() override { return Screen<TileBreakerEventEndView>(); }
    void ShowEventIcon() override;
    void HideEventIcon() override;
    void HideCoreIcon() override;
    void ShowAnnouncementView() override;
    void ShowIntroView(Action afterHide) override;
    void ShowEndView(Action afterHide) override;
    void ShowGamePlayView(Action afterHide) override;
    void HideGamePlayView() override;
    bool IsGamePlayViewOpen() const override;
    void ResetBoard() override;
    void ShowNotEnoughHammers() override;
    void PlayItemFound(TileBreakerItemId item, Action landed) override;
    void PlayClocheReward(const TileBreakerGiftRewardData& gift, Action claimed) override;
    void PlaceNewCloche(Action placed) override;
    void FlyEarnedHammer(Engine::Transform* from, Action landed) override;

private:
    // A face of the screen's slot, made now if it is not yet.
    template <class T>
    T* Screen() {
        UI::LazyView* slot = screens.get();
        return slot ? slot->Get<T>() : nullptr;
    }
    // The event screen once made; before then nothing shows it, and it lays itself out from the
    // manager when it first shows.
    TileBreakerGamePlayView* MadeScreen() const;
};

}  // namespace Orvyn::Feature::TileBreaker

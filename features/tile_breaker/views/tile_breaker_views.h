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

namespace Orvyn::Feature::TileBreaker {

// The manager's way to the event's faces, which the scene builds when it starts: the map
// screen's button, the event screen and its popups. A missing face is skipped and its
// animation's action runs at once.
class TileBreakerViews : public KestrunFramework::CustomBehaviour, public ITileBreakerViews {
public:
    // Where the scene's builder asks for the faces.
    Engine::Ref<Engine::Transform> homeParent;
    Engine::Ref<Engine::Transform> popupParent;
    Engine::Vector2 buttonPosition{-90, -1200};
    Engine::Ref<TileBreakerEventIcon> icon;
    Engine::Ref<TileBreakerGamePlayView> gamePlayView;
    Engine::Ref<TileBreakerAnnouncementView> announcementView;
    Engine::Ref<TileBreakerEventIntroView> introView;
    Engine::Ref<TileBreakerEventEndView> endView;

    void Start() override;

    Engine::Behaviour* GamePlayViewBehaviour() override { return gamePlayView.get(); }
    Engine::Behaviour* AnnouncementViewBehaviour() override { return announcementView.get(); }
    Engine::Behaviour* IntroViewBehaviour() override { return introView.get(); }
    Engine::Behaviour* EndViewBehaviour() override { return endView.get(); }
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
};

}  // namespace Orvyn::Feature::TileBreaker

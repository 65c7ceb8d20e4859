#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "contracts/tutorial/i_tile_breaker_tutorial_screen.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "features/tile_breaker/tile_breaker_data_records.h"
#include "foundation/time/remaining_timer_clock.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::TileBreaker {

class ClocheAddView;
class ClocheAnimation;
class HammerOfferButton;
class TileBreakerClocheRewardView;
class TileBreakerManager;

// The event screen: the row of cloches with the progress along it, the plates of the board's
// items, the hammer balance and the board of tiles, over which a tap spends one hammer. Found
// items fly to their plates; a cleared board opens its cloche (the reward popup) and the next
// board is laid out. The back key does not close it; its close button asks first in the last
// chance (the time over with hammers left), and closing then ends the event.
class TileBreakerGamePlayView : public UI::BaseView, public CoreGame::ITileBreakerTutorialScreen {
public:
    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;
    static constexpr const char* kCloseButton = "CloseButton";
    // The hammer balance, whose tap opens the offer, and the offer's own button.
    static constexpr const char* kHammerButton = "HammerButton";
    static constexpr const char* kOfferButton = "HammerOfferButton";
    // The board's side at most, in canvas units.
    static constexpr float kBoardSide = 820.0f;
    // The event's tutorial starts this long after the screen has shown.
    static constexpr float kTutorialDelaySeconds = 0.5f;
    // The hammer's swing; the tile breaks this long before it ends, as the head lands.
    static constexpr float kHammerSeconds = 0.5f;
    static constexpr float kHammerLandsEarly = 0.16f;
    // The board's slides when the next board is laid out: out, then in.
    static constexpr float kSlideOutSeconds = 0.35f;
    static constexpr float kSlideInSeconds = 0.35f;
    static constexpr float kBoardMoveOffset = 1000.0f;
    static constexpr float kShakeSeconds = 0.3f;
    // The progress along the row of cloches moves to a new board's cloche over this long.
    static constexpr float kProgressFillSeconds = 0.5f;

    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::Text> _hammerCountText;
    Engine::Ref<CoreGame::RemainingTimerClock> _remainingTimerClock;
    Engine::Ref<Engine::GameObject> _closeButton;
    Engine::Ref<Engine::GameObject> _addHammerButton;
    Engine::Ref<Engine::GameObject> _boardRoot;
    Engine::Ref<Engine::GameObject> _plateRow;
    Engine::Ref<Engine::GameObject> _clocheRow;
    Engine::Ref<Engine::RectTransform> _clochProgressFill;
    Engine::Ref<Engine::Text> _progressText;
    Engine::Ref<UI::BaseView> _infoView;
    Engine::Ref<UI::BaseView> _lastChanceConfirmView;
    Engine::Ref<UI::BaseView> _hammerOfferView;
    Engine::Ref<HammerOfferButton> _hammerOfferButton;
    Engine::Ref<ClocheAnimation> _clocheAnimation;
    Engine::Ref<TileBreakerClocheRewardView> _clocheRewardView;
    Engine::Ref<ClocheAddView> _clocheAddView;
    // Set by a show that found no board laid out (a run's first opening): once shown, the
    // current board's cloche is placed on the row, hidden until then.
    bool canShowClocheAddView = false;

    void ShowView() override;
    void HideView() override;
    void AfterShowFxComplete() override;
    Engine::Transform* TutorialTarget() const override;
    void OnTutorialTap() override;
    void OnBack() override {}
    void OnCloseButtonClick() override;
    void OnInfoButtonClick();
    void OnHammerButtonClick();
    // The current board's cloche: the list of its gift's rewards.
    void OnCurrentClocheClick();
    // Development builds only: 10 hammers for free.
    void OnAddHammerButtonClick();

    // The plates of a row of `plateCount` that show the layout's items, in item order: all of
    // them, the middle one (plateCount / 2) dropped for an even item count.
    static std::vector<std::int32_t> PlatesInUse(std::int32_t plateCount, std::int32_t itemCount);

    // Rebuilds the board, the plates, the cloches and the counters from the manager.
    void Refresh();
    void PlayItemFound(TileBreakerItemId item, std::function<void()> landed);
    void PlayClocheReward(const TileBreakerGiftRewardData& gift, std::function<void()> claimed);
    void PlaceNewCloche(std::function<void()> placed);
    // A tile of the board by its id; null outside the board.
    Engine::GameObject* Tile(std::int32_t tileId) const;
    Engine::GameObject* Plate(TileBreakerItemId item) const;
    std::int32_t FlightsUnderWay() const { return flights_; }
    // Tiles whose hammer is still swinging: they take no tap until it lands.
    bool IsTileBreaking(std::int32_t tileId) const;
    bool IsBoardSliding() const { return sliding_; }
    // Shakes the board about its rest place and puts it back there.
    void PlayBoardShakeAnimation();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Flight {
        Engine::Ref<Engine::GameObject> item;
        Engine::Vector3 from;
        Engine::Ref<Engine::GameObject> plate;
        // The flight's progress, 0 to 1; below 0, the seconds it still waits to start.
        float t = 0;
        std::function<void()> landed;
        // Seconds of the swell before the flight, once off the board.
        float punch = 0;
    };
    TileBreakerManager* Manager() const;
    void BuildBoard();
    void BuildPlates();
    void BuildCloches();
    void SetCounters();
    void SetProgress();
    void OnTileTap(std::int32_t tileId);
    // The first unbroken tile over the soda bottle, else over the first hidden item; -1 for none.
    std::int32_t TutorialTileId() const;
    Engine::Routine TutorialRoutine();
    // Places the current board's cloche on the row, then runs `placed`; false when it cannot.
    bool PlaceCurrentCloche(std::function<void()> placed);
    void PlayTileBreakAnimation(std::int32_t tileId);
    void OnTileBreakAnimationComplete(std::int32_t tileId);
    void SpawnIceBreak(Engine::GameObject* tile);
    void SpawnLandingBurst(Engine::GameObject* plate);
    // Slides the board out, runs `between`, slides it in, then runs `done`.
    void ChangeBoardAnimation(std::function<void()> between, std::function<void()> done);

    std::vector<Engine::Ref<Engine::GameObject>> tiles_;
    std::vector<std::pair<TileBreakerItemId, Engine::Ref<Engine::GameObject>>> items_;
    std::vector<std::pair<TileBreakerItemId, Engine::Ref<Engine::GameObject>>> plates_;
    std::vector<Flight> flightList_;
    std::int32_t flights_ = 0;
    std::uint64_t listening_ = 0;
    std::vector<std::int32_t> breaking_;
    Engine::Vector3 boardRest_{};
    bool shaking_ = false;
    bool sliding_ = false;
    // The board the row of cloches shows as current.
    std::int32_t rowBoard_ = 0;
    // The glow behind the current cloche, which breathes while the screen shows: moved by hand
    // each frame, so that a frame of it makes nothing new.
    Engine::Ref<Engine::GameObject> clocheGlow_;
    float glowTime_ = 0;
};

}  // namespace Orvyn::Feature::TileBreaker

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "features/dice_roll/dice_roll_result.h"
#include "features/dice_roll/i_dice_roll_views.h"
#include "features/dice_roll/views/dice_roll_cash_rain_view.h"
#include "features/dice_roll/views/dice_roll_mystery_card_view.h"
#include "features/dice_roll/views/dice_roll_iap_offer_view.h"
#include "features/dice_roll/views/dice_roll_offer_view.h"
#include "features/dice_roll/views/dice_roll_reward_toast_message.h"
#include "features/dice_roll/views/dice_roll_tile_slot.h"
#include "features/dice_roll/views/dice_roll_vault_match_view.h"
#include "features/dice_roll/views/multi_object_animation.h"
#include "features/event_kit/views/event_info_popup.h"
#include "ui/helpers/re_confirmation_popup.h"
#include "ui/helpers/top_bar_raise.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::DiceRollEvent {

// The ring of tile slots; a slot is found by the tile id it shows (the first match).
class DiceRollBoardUI : public KestrunFramework::CustomBehaviour {
public:
    std::vector<Engine::Ref<DiceRollTileSlot>> tiles;

    const std::vector<Engine::Ref<DiceRollTileSlot>>& Tiles() const { return tiles; }
    DiceRollTileSlot* Find(std::int32_t tileId) const {
        for (const auto& slot : tiles)
            if (slot && slot->tileId == tileId) return slot.get();
        return nullptr;
    }
};

// The event's full-screen board: the ring with the player's token, the dice and note counters,
// the multiplier, the roll button and the time left. A roll plays as the die tumbling to the
// face of the steps taken, the token hopping tile by tile (a vault passed sprays its notes) and
// the landing paying with a flight, a card or a mini-game; every button is ignored meanwhile.
class DiceRollGamePlayView : public UI::BaseView, public IDiceRollBoardScreen {
public:
    // Screen units of the flights and drops (the board is laid out in canvas pixels).
    static constexpr float kUnit = 100.0f;
    static constexpr float kDieSeconds = 0.8f;
    static constexpr float kHopSeconds = 0.3f;
    static constexpr float kHopGap = 0.06f;
    static constexpr float kHopPower = 0.8f;
    static constexpr float kCountUpDelay = 1.2f;
    static constexpr int kMaxFlyingIcons = 10;
    static constexpr int kMaxSprayedNotes = 25;
    static constexpr int kMaxFlyingDice = 5;
    static constexpr const char* kEventEnded = "Event Ended!";
    static constexpr const char* kNotEnoughDice = "Not enough Dice!";

    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<DiceRollBoardUI> board;
    Engine::Ref<Engine::Text> noteText;
    Engine::Ref<Engine::Text> diceText;
    Engine::Ref<Engine::Text> multiplierText;
    Engine::Ref<Engine::Image> multiplierBackground;
    Engine::Ref<Engine::Text> timerText;
    Engine::Ref<Engine::Transform> timerFrame;
    Engine::Ref<Engine::Transform> noteFrame;
    Engine::Ref<Engine::Transform> token;
    Engine::Ref<Engine::Transform> rollButton;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::GameObject> dieObject;
    Engine::Ref<Engine::Text> dieFaceText;
    Engine::Ref<Engine::Transform> noteCounterTarget;
    Engine::Ref<Engine::Transform> diceCounterTarget;
    Engine::Ref<Engine::Transform> title;
    Engine::Ref<MultiObjectAnimation> noteSpreadAnimation;
    Engine::Ref<Engine::Transform> mysterySprayStart;
    Engine::Ref<Engine::Transform> miniGameSprayStart;
    Engine::Ref<DiceRollRewardToastMessage> rewardToast;
    Engine::Ref<Engine::GameObject> rewardRoadNotification;
    Engine::Ref<Engine::GameObject> upgradeEffect;
    Engine::Ref<UI::ReConfirmationPopup> leaveConfirmation;
    // Beside the screen, like the confirmation.
    Engine::Ref<DiceRollMysteryCardView> mysteryCard;
    Engine::Ref<UI::BaseView> rewardRoad;
    Engine::Ref<DiceRollCashRainView> cashRain;
    Engine::Ref<DiceRollVaultMatchView> vaultMatch;
    Engine::Ref<DiceRollRewardView> miniGameReward;
    Engine::Ref<DiceRollOfferView> gemOffer;
    Engine::Ref<DiceRollIAPOfferView> iapOffer;
    Engine::Ref<MetaGame::EventKit::EventInfoPopup> infoPopup;
    // Where flying icons other than notes and dice go (the top bar's strip over the screen).
    Engine::Ref<Engine::Transform> topBarTarget;
    // The faces 1 to 6 of the die, drawn as their pips.
    std::vector<std::string> dieFaces{"1", "2", "3", "4", "5", "6"};

    // ---- The manager (IDiceRollBoardScreen) ----
    UI::BaseView* AsBaseView() override { return this; }
    void UpdateDiceText() override { SetDiceText(); }
    void UpdateNoteText() override { SetNoteText(); }
    void UpdateMultiplier() override { SetMultiplierUI(); }
    void PlayBoardUpgrade() override { UpgradeBoard(); }
    void ShowNotEnoughDiceToast() override { ShowNotEnoughDiceToastMassage(); }

    void Init();
    using UI::BaseView::ShowView;
    void ShowView() override;
    void AfterShowFxComplete() override;
    void AfterHideFxComplete() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnBack() override { OnCloseButtonClick(); }

    void SetDiceText();
    void SetNoteText();
    void SetMultiplierUI();
    void SetRewardRoadNotification();
    // The token wears the player's current profile picture, read again at every opening, so a
    // picture changed in the settings since the last visit shows.
    void SetPlayerPicture();
    void OnTimerTick(const std::string& text);
    void OnEventEnd();
    void UpgradeBoard();
    void ShowNotEnoughDiceToastMassage();
    void StartMiniGame(DiceRollMiniGameType type, std::function<void()> onComplete);
    void CheckForMiniGameToPlay();
    void CheckForAutoOpenDiceRollRewardRoadWhenEventEnd();

    void OnDiceButtonClick();
    void OnMultiplierButtonClick();
    void OnDiceAddButtonClick();
    void OnIapOfferButtonClick();
    void OnRewardRoadButtonClick();
    void OnInfoButtonClick();
    void OnCloseButtonClick() override;

    // ---- Read by the walks ----
    bool IsAnimationPlaying() const { return isAnimationPlaying; }
    const std::string& ShownDieFace() const { return shownDieFace_; }
    int HopsOfLastRoll() const { return hops_; }
    // Icons in flight now (reward icons and dice), and the most seen at once in the last roll.
    int FlyingIcons() const { return static_cast<int>(flying_.size()); }
    int MostFlyingIconsOfLastRoll() const { return mostFlying_; }
    int MostSprayedNotesOfLastRoll() const { return mostSprayed_; }
    int ShownNotes() const { return shownNotes_; }
    int ShownDice() const { return shownDice_; }
    const Engine::Sprite* TokenPicture() const;
    int MultiplierToasts() const { return multiplierToasts_; }
    // The notes the last mini-game reported, and how many mini-games were started.
    int LastMiniGameNotes() const { return lastMiniGameNotes_; }
    int MiniGamesStarted() const { return miniGamesStarted_; }

private:
    void OnRollSucess(const DiceRollResult& result);
    Engine::Routine LayoutRoutine();
    Engine::Routine RollRoutine(DiceRollResult result);
    Engine::Routine TitleDrop();
    Engine::Routine CountNotes(int from, int to, float delay);
    Engine::Routine UpgradeRoutine();
    void PlaceToken(bool drop);
    void Landing(const DiceRollResult& result, std::function<void()> onEnd);
    void MysteryReward(const Foundation::RewardData& reward, DiceRollTileSlot* slot, const Engine::Vector3& centre,
                       std::function<void()> onEnd);
    void PlayCurrencyCollectAnimation(const Foundation::RewardData& reward, const Engine::Vector3& from,
                                      std::function<void()> onEnd);
    void PlaySpreadNoteAnimation(int quantity, const Engine::Vector3& start, const Engine::Vector3& spread,
                                 std::function<void()> onEnd);
    void FlyDice(int quantity, const Engine::Vector3& from, std::function<void()> onEnd);
    void FlyIcons(const std::string& sprite, int count, const Engine::Vector3& from, Engine::Transform* to,
                  std::function<void()> onLanded);
    void EndRoll();
    void Toast(DiceRollTileSlot* slot, const Foundation::RewardData& reward);
    DiceRollTileSlot* Slot(std::int32_t tileId) const;
    bool CanStillPlay() const;

    bool isAnimationPlaying = false;
    bool listening_ = false;
    std::string shownDieFace_;
    int hops_ = 0;
    int mostFlying_ = 0;
    int mostSprayed_ = 0;
    int shownNotes_ = 0;
    int shownDice_ = 0;
    int multiplierToasts_ = 0;
    int lastMiniGameNotes_ = 0;
    int miniGamesStarted_ = 0;
    std::vector<Engine::Ref<Engine::GameObject>> flying_;
    Engine::Vector3 titleRest_;
    bool titleRestKnown_ = false;
    // The token's own look, worn when the player has no picture.
    Engine::Ref<Engine::Sprite> tokenLook_;
    bool tokenLookKnown_ = false;
    Engine::Coroutine noteCount_;
    UI::TopBarRestore topBar_;
};

}  // namespace Orvyn::Feature::DiceRollEvent

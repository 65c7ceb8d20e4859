/*
 * Drives the board screen from opening to closing: it shows the stored counters, plays a roll and
 * pays out its result on screen. Results come from the event manager and totals from the data
 * manager; the code here animates them and keeps its own shown numbers. A roll is a chain, from
 * OnDiceButtonClick through OnRollSucess, RollRoutine and Landing to EndRoll, the last step being
 * handed as a callback through whichever payout plays. The shared flag isAnimationPlaying is
 * raised by the opening, a roll and a resumed mini-game, so a payout that dropped its callback
 * would leave the buttons dead.
 */
#include "features/dice_roll/views/dice_roll_game_play_view.h"

#include <algorithm>
#include <utility>

#include "contracts/neighbours/tutorial_services.h"
#include "engine/assets/sprites.h"
#include "engine/core/log.h"
#include "engine/loop/time.h"
#include "engine/random/random.h"
#include "engine/scene/destroy.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "features/dice_roll/dice_roll_event_data.h"
#include "features/dice_roll/dice_roll_event_data_manager.h"
#include "features/dice_roll/dice_roll_event_manager.h"
#include "features/dice_roll/i_dice_roll_snapshot_sink.h"
#include "features/dice_roll/views/dice_roll_multiplier_toast_message.h"
#include "ui/gift_box/i_top_view.h"
#include "ui/helpers/popup_parts.h"
#include "ui/toasts/toast_message_manager.h"

namespace Orvyn::Feature::DiceRollEvent {

namespace {

using CoreGame::TutorialType;

void SetText(Engine::Text* text, const std::string& shown) {
    if (text) text->SetText(shown);
}

// With no tutorial manager present a tutorial counts as done, so the checks built on this do not
// lock buttons or try to start one.
bool TutorialDone(const KestrunFramework::CustomBehaviour& from, TutorialType type) {
    const auto* tutorials = from.FindOne<CoreGame::ITutorialManager>();
    return !tutorials || tutorials->IsTutorialCompleted(type);
}

void StartTutorial(const KestrunFramework::CustomBehaviour& from, TutorialType type) {
    if (auto* tutorials = from.FindOne<CoreGame::ITutorialManager>()) tutorials->ActiveTutorial(type);
}

// Null when no reward road is registered; callers test for it and skip the opening.
UI::BaseView* RoadOf(const KestrunFramework::CustomBehaviour& from) {
    auto* road = from.FindOne<IDiceRollRewardRoad>();
    return road ? road->AsBaseView() : nullptr;
}

}  // namespace

// ---- Set-up ----

void DiceRollGamePlayView::Init() {
    auto* manager = FindOne<DiceRollEventManager>();
    // Init may run again: listening_ keeps the two callbacks from being registered twice, while
    // the tile slots are initialised on each call.
    if (manager && !listening_) {
        listening_ = true;
        Engine::Ref<DiceRollGamePlayView> self(this);
        // The callback goes through a reference it checks first, not through `this`, so a tick
        // arriving after the view is gone does nothing.
        manager->RegisterOnTimerTick(this, [self](const std::string& text) {
            if (auto* view = self.get()) view->OnTimerTick(text);
        });
        manager->RegisterOnEventEnd(this, [self] {
            if (auto* view = self.get()) view->OnEventEnd();
        });
    }
    if (DiceRollBoardUI* ring = board.get())
        for (const auto& slot : ring->Tiles())
            if (slot) slot->Init();
}

void DiceRollGamePlayView::OnDestroy() {
    // Deregisters under the same owner key, `this`, that Init registered with. The flag is cleared
    // even when the manager can no longer be found.
    if (listening_)
        if (auto* manager = FindOne<DiceRollEventManager>()) {
            manager->DeRegisterOnTimerTick(this);
            manager->DeRegisterOnEventEnd(this);
        }
    listening_ = false;
    if (title && titleRestKnown_) title->SetLocalPosition(titleRest_);
    UI::BaseView::OnDestroy();
}

void DiceRollGamePlayView::OnEnable() {
    UI::BaseView::OnEnable();
    // The resting place is read once, before TitleDrop first moves the title. Reading it at a
    // later enable could record a position in mid-drop, and the title would then settle there.
    if (title && !titleRestKnown_) {
        titleRest_ = title->localPosition();
        titleRestKnown_ = true;
    }
}

// Closing can interrupt the title's drop and icons in flight. The title's tweens are killed before
// its position and rotation are reset, or a running tween could move it off again.
void DiceRollGamePlayView::OnDisable() {
    if (title && titleRestKnown_) {
        Engine::Tweens::Kill(title.get());
        title->SetLocalPosition(titleRest_);
        title->SetLocalEulerAngles({0, 0, 0});
    }
    for (auto& icon : flying_)
        if (icon) Engine::Destroy(icon.get());
    flying_.clear();
    UI::BaseView::OnDisable();
}

// ---- Counters ----

void DiceRollGamePlayView::SetDiceText() {
    const auto* data = FindOne<DiceRollEventDataManager>();
    // The dice counter is overwritten with the stored total, unlike the note counter, which
    // CountNotes raises step by step.
    shownDice_ = data ? data->Dice() : 0;
    SetText(diceText.get(), std::to_string(shownDice_));
    if (auto* manager = FindOne<DiceRollEventManager>()) manager->SetNotification();
}

void DiceRollGamePlayView::SetNoteText() {
    const auto* data = FindOne<DiceRollEventDataManager>();
    // Sets the base that later counts add to. A count still running adds its remaining share on
    // top of this value.
    shownNotes_ = data ? data->Notes() : 0;
    SetText(noteText.get(), std::to_string(shownNotes_));
    SetRewardRoadNotification();
}

void DiceRollGamePlayView::SetRewardRoadNotification() {
    const auto* data = FindOne<DiceRollEventDataManager>();
    // The badge is switched off as well when there is no data manager.
    if (rewardRoadNotification) rewardRoadNotification->SetActive(data && data->CanUserBuyAnyRewardFromCurrentStage());
}

void DiceRollGamePlayView::SetMultiplierUI() {
    const auto* manager = FindOne<DiceRollEventManager>();
    // Leaves text and background untouched when there are no steps, and does so before
    // CurrentMultiplier is asked for one.
    if (!manager || manager->AvailableMultipliers().empty()) return;
    const DiceRollMultiPlierConfig& step = manager->CurrentMultiplier();
    if (Engine::Text* text = multiplierText.get()) {
        text->SetText("x" + std::to_string(step.value));
        // The label pops from nothing to full size at each change; a step of value 5 reads "x5".
        text->transform()->SetLocalScale({0, 0, 0});
        Engine::Tweens::Scale(text->transform(), 1.0f, 0.15f).SetEase(Engine::Ease::OutBack);
    }
    Engine::Color colour = Engine::Color::white();
    // A colour string that does not parse leaves the background with the colour it had.
    if (Engine::Image* back = multiplierBackground.get(); back && Engine::ColorUtility::TryParseHtmlString(step.outlineColor, colour))
        back->SetColor(colour);
}

namespace {

Engine::Image* TokenImage(Engine::Transform* token) {
    return token ? token->gameObject()->GetComponent<Engine::Image>() : nullptr;
}

}  // namespace

void DiceRollGamePlayView::SetPlayerPicture() {
    Engine::Image* image = TokenImage(token.get());
    if (!image) return;
    // The token's own sprite has to be saved before the first overwrite below; saved later, it
    // would be the player's picture and the fallback would be lost.
    if (!tokenLookKnown_) {
        tokenLook_ = Engine::Ref<Engine::Sprite>(image->sprite());
        tokenLookKnown_ = true;
    }
    const auto* source = FindOne<IDiceRollPlayerPicture>();
    Engine::Sprite* picture = source ? source->PlayerPicture() : nullptr;
    image->SetSprite(picture ? picture : tokenLook_.get());
}

const Engine::Sprite* DiceRollGamePlayView::TokenPicture() const {
    const Engine::Image* image = TokenImage(token.get());
    return image ? image->sprite() : nullptr;
}

void DiceRollGamePlayView::OnTimerTick(const std::string& text) {
    const auto* data = FindOne<DiceRollEventDataManager>();
    // Once the event is over, the fixed end text wins over whatever time the tick carries.
    SetText(timerText.get(), data && data->IsEventOver() ? kEventEnded : text);
}

void DiceRollGamePlayView::OnEventEnd() { SetText(timerText.get(), kEventEnded); }

// ---- Opening ----

void DiceRollGamePlayView::ShowView() {
    // Raised before anything is shown, so taps during the opening are ignored; LayoutRoutine
    // lowers it once the token has been placed.
    isAnimationPlaying = true;
    SetMultiplierUI();
    SetDiceText();
    SetNoteText();
    const auto* data = FindOne<DiceRollEventDataManager>();
    // With no dice left but a reward still within reach, the road is opened along with the board,
    // since buying is the one thing left to do.
    if (data && data->Dice() == 0 && data->CanUserBuyAnyRewardFromCurrentStage())
        if (UI::BaseView* road = RoadOf(*this)) road->ShowView();
    if (auto* sink = FindOne<IDiceRollSnapshotSink>()) sink->OnBoardScreenViewed();
    // Token and title are hidden before the base view starts showing, so they are not seen at
    // their old places; PlaceToken and TitleDrop switch them on again.
    if (Engine::Transform* t = token.get()) t->gameObject()->SetActive(false);
    if (Engine::Transform* t = title.get()) t->gameObject()->SetActive(false);
    UI::BaseView::ShowView();
    // Does not wait for a further tick to show that the event has ended.
    if (data && data->IsEventOver()) SetText(timerText.get(), kEventEnded);
}

void DiceRollGamePlayView::AfterShowFxComplete() {
    UI::BaseView::AfterShowFxComplete();
    if (gameObject()->activeInHierarchy()) StartCoroutine(LayoutRoutine());
}

void DiceRollGamePlayView::AfterHideFxComplete() {
    // A collect flight may have raised the top bar and not landed before the screen closed;
    // restoring here keeps the bar from staying over other screens.
    topBar_.Restore();
    UI::BaseView::AfterHideFxComplete();
}

// Second half of the opening, run after the show effect. Both frames are scaled to zero first so
// that they can pop in: the note frame here after a second, the timer frame in TitleDrop.
Engine::Routine DiceRollGamePlayView::LayoutRoutine() {
    SetPlayerPicture();
    if (Engine::Transform* t = timerFrame.get()) t->SetLocalScale({0, 0, 0});
    if (Engine::Transform* t = noteFrame.get()) t->SetLocalScale({0, 0, 0});
    if (DiceRollBoardUI* ring = board.get())
        for (const auto& slot : ring->Tiles())
            if (slot) slot->SetLayout();
    StartCoroutine(TitleDrop());
    co_await Engine::WaitForSeconds(1.0);
    if (Engine::Transform* t = noteFrame.get()) Engine::Tweens::Scale(t, 1.0f, 0.3f).SetEase(Engine::Ease::OutBack);
    PlaceToken(true);
    // The roll button's tutorial waits for the intro to be completed, and is not started again
    // once it is done itself.
    if (TutorialDone(*this, TutorialType::DiceRollIntro) && !TutorialDone(*this, TutorialType::DiceRollButton))
        StartTutorial(*this, TutorialType::DiceRollButton);
    isAnimationPlaying = false;
    // After the flag: a mini-game restarted here holds it until it ends.
    CheckForMiniGameToPlay();
}

// Runs beside LayoutRoutine, which waits the same second. The drop starts 3 * 100 = 300 units
// above the resting place and takes 1 s, while the rocking takes 0.6 + 0.4 + 0.3 + 0.2 = 1.5 s and
// so dies away after the landing.
Engine::Routine DiceRollGamePlayView::TitleDrop() {
    Engine::Transform* t = title.get();
    if (!t) co_return;
    t->gameObject()->SetActive(true);
    t->SetLocalPosition({titleRest_.x, titleRest_.y + 3 * kUnit, titleRest_.z});
    t->SetLocalEulerAngles({0, 0, 15});
    Engine::Tweens::LocalMove(t, titleRest_, 1.0f).SetEase(Engine::Ease::OutBounce);
    auto rock = Engine::Tweens::Sequence();
    rock.Append(Engine::Tweens::LocalRotate(t, {0, 0, -10}, 0.6f).SetEase(Engine::Ease::InOutSine));
    rock.Append(Engine::Tweens::LocalRotate(t, {0, 0, 7}, 0.4f).SetEase(Engine::Ease::InOutSine));
    rock.Append(Engine::Tweens::LocalRotate(t, {0, 0, -3}, 0.3f).SetEase(Engine::Ease::InOutSine));
    rock.Append(Engine::Tweens::LocalRotate(t, {0, 0, 0}, 0.2f).SetEase(Engine::Ease::InOutSine));
    co_await Engine::WaitForSeconds(1.0);
    if (Engine::Transform* frame = timerFrame.get())
        Engine::Tweens::Scale(frame, 1.0f, 0.15f).SetEase(Engine::Ease::OutBack);
}

DiceRollTileSlot* DiceRollGamePlayView::Slot(std::int32_t tileId) const {
    return board ? board->Find(tileId) : nullptr;
}

// Puts the token on the tile held in the stored data. Without data or a slot showing that tile id
// it returns early, and a token hidden by ShowView stays hidden. A drop starts 500 units above the
// tile's centre and bounces down in half a second.
void DiceRollGamePlayView::PlaceToken(bool drop) {
    Engine::Transform* t = token.get();
    const auto* data = FindOne<DiceRollEventDataManager>();
    DiceRollTileSlot* slot = data ? Slot(data->PlayerTile()) : nullptr;
    if (!t || !slot) return;
    t->gameObject()->SetActive(true);
    const Engine::Vector3 centre = slot->CenterPos();
    if (!drop) {
        t->SetPosition(centre);
        return;
    }
    t->SetPosition({centre.x, centre.y + 5 * kUnit, centre.z});
    Engine::Tweens::Move(t, centre, 0.5f).SetEase(Engine::Ease::OutBounce);
}

// ---- A roll ----

void DiceRollGamePlayView::OnDiceButtonClick() {
    if (isAnimationPlaying) return;
    if (Engine::Transform* button = rollButton.get()) {
        // Quick taps could stack punches; killing the old one and resetting the scale makes each
        // punch start from 1 and not from a half-played size.
        Engine::Tweens::Kill(button);
        button->SetLocalScale({1, 1, 1});
        Engine::Tweens::PunchScale(button, {0.2f, 0.2f, 1}, 0.2f, 3, 1);
    }
    auto* manager = FindOne<DiceRollEventManager>();
    if (!manager) return;
    Engine::Ref<DiceRollGamePlayView> self(this);
    // The busy flag is not raised here but in OnRollSucess, so a request that brings no result
    // back leaves the buttons usable.
    manager->CheckForRollTheDice([self](const DiceRollResult& result) {
        if (auto* view = self.get()) view->OnRollSucess(result);
    });
}

void DiceRollGamePlayView::OnRollSucess(const DiceRollResult& result) {
    isAnimationPlaying = true;
    // The per-roll figures restart here; payouts of this roll raise them again.
    hops_ = 0;
    mostFlying_ = 0;
    mostSprayed_ = 0;
    if (!gameObject()->activeInHierarchy()) {
        // Rolled with the screen away: the record holds the result, the screen shows it next time.
        isAnimationPlaying = false;
        return;
    }
    StartCoroutine(RollRoutine(result));
}

// The result is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
Engine::Routine DiceRollGamePlayView::RollRoutine(DiceRollResult result) {
    // The die tumbles and lands on the face of the steps taken.
    const std::int32_t face = result.DiceCount();
    // Face n sits at index n - 1, so 4 steps show dieFaces[3]. A count outside the list, such as 0
    // or one above the last face, is shown as a plain number.
    shownDieFace_ = face >= 1 && face <= static_cast<std::int32_t>(dieFaces.size())
                        ? dieFaces[static_cast<std::size_t>(face - 1)]
                        : std::to_string(face);
    if (Engine::GameObject* die = dieObject.get()) {
        die->SetActive(true);
        SetText(dieFaceText.get(), shownDieFace_);
        die->transform()->SetLocalEulerAngles({0, 0, 0});
        die->transform()->SetLocalScale({0.3f, 0.3f, 0.3f});
        Engine::Tweens::Scale(die->transform(), 1.0f, kDieSeconds * 0.5f).SetEase(Engine::Ease::OutBack);
        Engine::Tweens::LocalRotate(die->transform(), {0, 0, 720}, kDieSeconds * 0.6f, Engine::RotateMode::FastBeyond360)
            .SetEase(Engine::Ease::OutCubic);
    }
    co_await Engine::WaitForSeconds(kDieSeconds);
    if (dieObject) dieObject->SetActive(false);

    // The hops, one a tile.
    Engine::Transform* t = token.get();
    const auto* data = FindOne<DiceRollEventDataManager>();
    // With no target tile the landing id is -1, a value the ring is not expected to hold, so no
    // reward is hidden at the end.
    const std::int32_t landing = result.TargetTile() ? result.TargetTile()->tileId : -1;
    if (t) {
        Engine::Tweens::Kill(t);
        t->SetLocalScale({1, 1, 1});
        Engine::Tweens::PunchScale(t, {0.2f, -0.2f, 0}, 0.3f, 3, 1).SetEase(Engine::Ease::OutElastic);
    }
    co_await Engine::WaitForSeconds(0.3);
    if (t) Engine::Tweens::Scale(t, 1.0f, 0.1f);
    co_await Engine::WaitForSeconds(0.1);
    if (!result.tilePath.empty()) {
        // The token left the tile it stood on: its reward shows again.
        const std::int32_t count = static_cast<std::int32_t>(board ? board->Tiles().size() : 0);
        // The tile left behind is the one before the first hop. Ids are taken to run from 1 to the
        // number of slots: on a ring of 20, a path starting at 7 gives 6, and one starting at 1
        // gives 0, which wraps to 20.
        std::int32_t start = result.tilePath.front().tileId - 1;
        if (start < 1 && count > 0) start = count;
        if (DiceRollTileSlot* from = Slot(start)) from->SetRewardObject(true);
    }
    for (const DiceRollTileData& tile : result.tilePath) {
        DiceRollTileSlot* slot = Slot(tile.tileId);
        if (t && slot)
            Engine::Tweens::Jump(t, slot->CenterPos(), kHopPower * kUnit, 1, kHopSeconds).SetEase(Engine::Ease::OutQuad);
        // The wait and the hop count do not depend on the slot: a tile id missing from the ring
        // costs its time and is counted, but the token does not move.
        co_await Engine::WaitForSeconds(kHopSeconds);
        ++hops_;
        if (slot) {
            slot->TilePunchAnimation();
            // Pays a vault that is passed over. When the vault is also the landing tile, Landing
            // plays it, so without the second test its notes would be counted twice. The callback
            // is empty because the hops go on without waiting for the spray.
            if (tile.tileId == result.vaultTileId && tile.tileId != landing && result.vaultReward) {
                const auto [from, spread] = slot->GetPositionForSpreadAnimation();
                PlaySpreadNoteAnimation(result.vaultReward->quantity, from, spread, {});
                Toast(slot, *result.vaultReward);
            }
        }
        co_await Engine::WaitForSeconds(kHopGap);
    }
    (void)data;
    // The landing tile's reward is hidden while the token stands there; the next roll shows it
    // again as its starting tile.
    if (DiceRollTileSlot* slot = Slot(landing)) slot->SetRewardObject(false);
    if (t) {
        Engine::Tweens::Kill(t);
        t->SetLocalScale({1, 1, 1});
        Engine::Tweens::PunchScale(t, {0.2f, -0.2f, 0}, 0.3f, 3, 1).SetEase(Engine::Ease::OutElastic);
    }
    Engine::Ref<DiceRollGamePlayView> self(this);
    Landing(result, [self] {
        if (auto* view = self.get()) view->EndRoll();
    });
}

// Common end of a roll, whatever it paid. The flag is lowered before the road may open, so the
// board is usable again once the road is closed.
void DiceRollGamePlayView::EndRoll() {
    if (!TutorialDone(*this, TutorialType::DiceRollRewardRoad)) StartTutorial(*this, TutorialType::DiceRollRewardRoad);
    isAnimationPlaying = false;
    CheckForAutoOpenDiceRollRewardRoadWhenEventEnd();
}

void DiceRollGamePlayView::Toast(DiceRollTileSlot* slot, const Foundation::RewardData& reward) {
    if (DiceRollRewardToastMessage* toast = rewardToast.get())
        toast->PlayRewardToastMessageAnimation(slot ? slot->CenterPos() : transform()->position(), reward);
}

// Picks one payout, in this order: mystery card, mini-game, vault landed on, normal reward,
// nothing. Each branch must pass onEnd on or call it, as it is what ends the roll.
void DiceRollGamePlayView::Landing(const DiceRollResult& result, std::function<void()> onEnd) {
    const DiceRollTileData* target = result.TargetTile();
    DiceRollTileSlot* slot = target ? Slot(target->tileId) : nullptr;
    const Engine::Vector3 centre = slot ? slot->CenterPos() : transform()->position();
    if (result.mysteryReward) {
        // Copied, because the result belongs to RollRoutine and is gone by the time the player
        // closes the card.
        const DiceRollMysteryRewardData card = *result.mysteryReward;
        Engine::Ref<DiceRollGamePlayView> self(this);
        auto animate = [self, card, slot = Engine::Ref<DiceRollTileSlot>(slot), centre, onEnd = std::move(onEnd)]() mutable {
            if (auto* view = self.get()) view->MysteryReward(card.reward, slot.get(), centre, std::move(onEnd));
        };
        DiceRollMysteryCardView* view = mysteryCard.get();
        if (!view) {
            animate();
            return;
        }
        // The card is drawn first; its reward is animated once the player has closed it.
        view->ResetAfterHideFXAction();
        view->RegisterAfterHideFXAction(std::move(animate));
        view->Show(card);
        return;
    }
    if (result.HasMiniGame()) {
        StartMiniGame(result.miniGameType, std::move(onEnd));
        return;
    }
    if (target && target->TileType() == DiceRollTileType::Vault && result.vaultReward) {
        const auto [from, spread] = slot ? slot->GetPositionForSpreadAnimation() : std::pair{centre, centre};
        PlaySpreadNoteAnimation(result.vaultReward->quantity, from, spread, std::move(onEnd));
        Toast(slot, *result.vaultReward);
        return;
    }
    if (result.normalReward) {
        PlayCurrencyCollectAnimation(*result.normalReward, centre, std::move(onEnd));
        Toast(slot, *result.normalReward);
        return;
    }
    // A tile that pays nothing (a mini-game tile without a game is a data error): the roll ends.
    if (onEnd) onEnd();
}

void DiceRollGamePlayView::MysteryReward(const Foundation::RewardData& reward, DiceRollTileSlot* slot,
                                         const Engine::Vector3& centre, std::function<void()> onEnd) {
    const std::string& id = reward.rewardId.stringId;
    if (id == kDiceRewardId) {
        FlyDice(reward.quantity, centre, std::move(onEnd));
    } else if (id == kNoteRewardId) {
        // Notes from a card spray from the card's own start point when one is set, and spread
        // towards the tile; otherwise they start at the tile itself.
        const Engine::Vector3 from = mysterySprayStart ? mysterySprayStart->position() : centre;
        PlaySpreadNoteAnimation(reward.quantity, from, centre, std::move(onEnd));
    } else {
        PlayCurrencyCollectAnimation(reward, centre, std::move(onEnd));
    }
    Toast(slot, reward);
}

// ---- Flights ----

void DiceRollGamePlayView::FlyIcons(const std::string& sprite, int count, const Engine::Vector3& from,
                                    Engine::Transform* to, std::function<void()> onLanded) {
    using UI::PopupParts::Node;
    using UI::PopupParts::Picture;
    count = std::max(0, count);
    if (count == 0 || !to) {
        if (onLanded) onLanded();
        return;
    }
    // One counter shared by all the flights of this call. Each flight holds a copy of onLanded,
    // and the one that brings the counter to count runs it.
    auto landed = std::make_shared<int>(0);
    const Engine::Vector3 end = to->position();
    Engine::Ref<DiceRollGamePlayView> self(this);
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* icon = Node("FlyingIcon", transform(), {0.5f, 0.5f}, {0, 0}, {80, 80});
        Picture(icon, sprite);
        // A spread of half a unit round the start.
        const Engine::Vector3 offset{Engine::Random::Range(-0.5f, 0.5f) * kUnit, Engine::Random::Range(-0.5f, 0.5f) * kUnit, 0};
        icon->transform()->SetPosition(from + offset);
        Engine::Ref<Engine::GameObject> held(icon);
        flying_.push_back(held);
        auto flight = Engine::Tweens::Move(icon->transform(), end, 0.6f).SetEase(Engine::Ease::InCubic);
        // Icons start 0.06 s apart and fly for 0.6 s, so ten of them have landed after 0.54 + 0.6
        // = 1.14 s.
        flight.SetDelay(0.06f * static_cast<float>(i));
        flight.OnComplete([self, held, landed, count, onLanded] {
            DiceRollGamePlayView* view = self.get();
            if (view)
                view->flying_.erase(std::remove_if(view->flying_.begin(), view->flying_.end(),
                                                   [&](const Engine::Ref<Engine::GameObject>& each) {
                                                       // Entries whose icon is already gone are swept out
                                                       // together with the one that landed.
                                                       return !each || each.get() == held.get();
                                                   }),
                                    view->flying_.end());
            if (held) Engine::Destroy(held.get());
            if (++*landed == count && onLanded) onLanded();
        });
    }
    // Measured over the whole list, so icons of another flight still in the air count towards the
    // peak.
    mostFlying_ = std::max(mostFlying_, static_cast<int>(flying_.size()));
}

void DiceRollGamePlayView::PlayCurrencyCollectAnimation(const Foundation::RewardData& reward,
                                                        const Engine::Vector3& from, std::function<void()> onEnd) {
    // Caps the icons, not the reward: 250 coins fly as 10 icons, 3 coins as 3.
    const int icons = std::min(kMaxFlyingIcons, reward.quantity);
    const std::string sprite = "items/" + reward.rewardId.stringId;
    Engine::Ref<DiceRollGamePlayView> self(this);
    if (reward.rewardId.stringId == kNoteRewardId) {
        const int quantity = reward.quantity;
        FlyIcons(sprite, icons, {from.x, from.y - kUnit, from.z}, noteCounterTarget.get(),
                 [self, quantity, onEnd = std::move(onEnd)] {
                     // The icons have already landed, so the count starts without delay.
                     // CountNotes uses just the difference of its two bounds, which here is the
                     // quantity.
                     if (auto* view = self.get()) view->StartCoroutine(view->CountNotes(view->shownNotes_, view->shownNotes_ + quantity, 0));
                     if (onEnd) onEnd();
                 });
        return;
    }
    // The top bar comes over the screen with the one counter the reward fills.
    const std::string& id = reward.rewardId.stringId;
    const bool energy = id == "Energy", coin = id == "Coin", gem = id == "Gem";
    // A reward that is not energy, coins or gems raises the bar with all three counters; a coin
    // reward raises it with the coin counter alone.
    const bool any = !energy && !coin && !gem;
    topBar_ = UI::RaiseTopBar(FindOne<UI::ITopView>(), _canvas.get(),
                              {.counters = UI::TopBarCounters{.xp = false, .leaf = false, .energy = energy || any,
                                                              .coin = coin || any, .gem = gem || any}});
    FlyIcons(sprite, icons, from, topBarTarget.get(), [self, onEnd = std::move(onEnd)] {
        if (auto* view = self.get()) view->topBar_.Restore();
        if (onEnd) onEnd();
    });
}

void DiceRollGamePlayView::FlyDice(int quantity, const Engine::Vector3& from, std::function<void()> onEnd) {
    // No callback is passed to the flight; the routine below ends the payout instead. At most five
    // dice fly, the last landing after 0.24 + 0.6 = 0.84 s, ahead of the counter's change at 1.2
    // s.
    FlyIcons("items/" + std::string(kDiceRewardId), std::min(kMaxFlyingDice, quantity), from, diceCounterTarget.get(), {});
    Engine::Ref<DiceRollGamePlayView> self(this);
    // The reference and callback are passed as parameters, not captured. A coroutine copies its
    // parameters into its frame, whereas captures live in the lambda object, which is destroyed at
    // the end of this statement, before the wait is over.
    StartCoroutine([](Engine::Ref<DiceRollGamePlayView> held, std::function<void()> done) -> Engine::Routine {
        co_await Engine::WaitForSeconds(kCountUpDelay);
        if (auto* view = held.get()) view->SetDiceText();
        if (done) done();
    }(self, std::move(onEnd)));
}

void DiceRollGamePlayView::PlaySpreadNoteAnimation(int quantity, const Engine::Vector3& start,
                                                   const Engine::Vector3& spread, std::function<void()> onEnd) {
    // Limits the sprayed notes but not the count below: 40 notes show 25 in the air and still add
    // 40 to the counter.
    const int notes = std::clamp(quantity, 0, kMaxSprayedNotes);
    mostSprayed_ = std::max(mostSprayed_, notes);
    if (MultiObjectAnimation* burst = noteSpreadAnimation.get())
        burst->StartAnimation(notes, start, spread, true, std::move(onEnd));
    else if (onEnd)
        onEnd();
    // The count runs on its own and onEnd does not wait for it, so the next roll may begin while
    // the counter is still rising.
    StartCoroutine(CountNotes(0, quantity, kCountUpDelay));
}

// Adds `to - from` to the shown notes over a short count, after the delay; several counts may
// run at once, each adding its own share.
Engine::Routine DiceRollGamePlayView::CountNotes(int from, int to, float delay) {
    if (delay > 0) co_await Engine::WaitForSeconds(delay);
    const int amount = to - from;
    constexpr float kCountSeconds = 0.3f;
    int added = 0;
    float elapsed = 0;
    while (added < amount) {
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::deltaTime();
        // The share due is worked out from the whole amount and only the difference is added, so
        // rounding does not build up. For 10 notes, 3 are due at 0.1 s and 6 at 0.2 s, and from
        // 0.3 s on the full 10.
        const int due = elapsed >= kCountSeconds ? amount : static_cast<int>(static_cast<float>(amount) * elapsed / kCountSeconds);
        shownNotes_ += due - added;
        added = due;
        SetText(noteText.get(), std::to_string(shownNotes_));
    }
    // Reached for an amount of zero or less too, so the badge is refreshed whenever a count ends.
    SetRewardRoadNotification();
}

// ---- Mini-games ----

void DiceRollGamePlayView::StartMiniGame(DiceRollMiniGameType type, std::function<void()> onComplete) {
    Engine::Ref<DiceRollGamePlayView> self(this);
    // The notes won spray from the mini-game's spray point onto the counter; then the roll ends.
    auto won = [self, onComplete = std::move(onComplete)](std::int32_t notes) mutable {
        DiceRollGamePlayView* view = self.get();
        if (!view) {
            if (onComplete) onComplete();
            return;
        }
        view->lastMiniGameNotes_ = notes;
        if (notes <= 0) {
            if (onComplete) onComplete();
            return;
        }
        const Engine::Vector3 from =
            view->miniGameSprayStart ? view->miniGameSprayStart->position() : view->transform()->position();
        // The notes spread towards a point 100 units straight above the spray point, as there is
        // no tile to aim at.
        const Engine::Vector3 spread = from + Engine::Vector3{0, kUnit, 0};
        view->PlaySpreadNoteAnimation(notes, from, spread, std::move(onComplete));
    };
    if (type == DiceRollMiniGameType::VaultMatch && vaultMatch) {
        ++miniGamesStarted_;
        vaultMatch->Show(std::move(won));
        return;
    }
    if (type == DiceRollMiniGameType::CashRain && cashRain) {
        ++miniGamesStarted_;
        cashRain->Show(std::move(won));
        return;
    }
    Engine::Log::Warning("DiceRollGamePlayView: no view for mini-game " + std::to_string(static_cast<int>(type)) +
                         "; it stays saved");
    // Reports zero notes so that the caller's callback still runs and the flag is lowered; without
    // it the screen would stay locked.
    won(0);
}

// Resumes a mini-game that the stored data still marks as running. There is no roll behind it, so
// the callback does the part of EndRoll that applies: it lowers the flag and checks the reward
// road.
void DiceRollGamePlayView::CheckForMiniGameToPlay() {
    const auto* data = FindOne<DiceRollEventDataManager>();
    if (!data || data->CurrentRunningMiniGameType() == static_cast<std::int32_t>(DiceRollMiniGameType::None)) return;
    isAnimationPlaying = true;
    Engine::Ref<DiceRollGamePlayView> self(this);
    StartMiniGame(static_cast<DiceRollMiniGameType>(data->CurrentRunningMiniGameType()), [self] {
        if (auto* view = self.get()) {
            view->isAnimationPlaying = false;
            view->CheckForAutoOpenDiceRollRewardRoadWhenEventEnd();
        }
    });
}

// Opens the road when the dice are down to 0 and something in the current stage can be bought. It
// is checked after a roll or a resumed mini-game, whether or not the event is over.
void DiceRollGamePlayView::CheckForAutoOpenDiceRollRewardRoadWhenEventEnd() {
    const auto* data = FindOne<DiceRollEventDataManager>();
    if (data && data->Dice() == 0 && data->CanUserBuyAnyRewardFromCurrentStage())
        if (UI::BaseView* road = RoadOf(*this)) road->ShowView();
}

// ---- The other buttons ----

void DiceRollGamePlayView::OnMultiplierButtonClick() {
    // The multiplier stays locked until the roll button's tutorial is completed.
    if (isAnimationPlaying || !TutorialDone(*this, TutorialType::DiceRollButton)) return;
    auto* manager = FindOne<DiceRollEventManager>();
    if (!manager || manager->AvailableMultipliers().empty()) return;
    // Must come before the toast is played, which reads CurrentMultiplier and would otherwise
    // announce the old step.
    manager->SetDiceMultiplier(true);
    // The new step rises from the button in a toast of its own.
    using UI::PopupParts::Label;
    using UI::PopupParts::Node;
    using UI::PopupParts::Paint;
    using UI::PopupParts::Stretch;
    Engine::GameObject* root = Node("DiceRollMultiplierToast", transform(), {0.5f, 0.5f}, {0, 0}, {170, 100});
    auto* toast = root->AddComponent<DiceRollMultiplierToastMessage>();
    toast->objectToAnimate = root->transform();
    toast->multiplierbg = Paint(root, Engine::Color::white());
    // Keeps the toast from catching taps meant for the buttons beneath it.
    toast->multiplierbg->SetRaycastTarget(false);
    toast->multiplierText = Label(Stretch("Text", root->transform()), "", 52);
    toast->canvasGroup = root->AddComponent<Engine::CanvasGroup>();
    toast->scaleAnimationCurve = Engine::AnimationCurve::EaseInOut(0, 0.6f, 1, 1.2f);
    const Engine::Vector3 from =
        multiplierText ? multiplierText->transform()->position() : transform()->position();
    toast->PlayToastMessageAnimation(from, manager->CurrentMultiplier());
    ++multiplierToasts_;
}

void DiceRollGamePlayView::OnDiceAddButtonClick() {
    if (isAnimationPlaying) return;
    const auto* data = FindOne<DiceRollEventDataManager>();
    // A completed event has no use for more dice, so the offer is not opened.
    if (data && data->IsEventCompleted()) return;
    if (auto* manager = FindOne<DiceRollEventManager>()) manager->ShowDiceOffer(true);
}

void DiceRollGamePlayView::OnIapOfferButtonClick() {
    if (isAnimationPlaying) return;
    if (auto* offers = FindOne<IDiceRollOffers>()) offers->ShowDicePurchaseOffer(false);
}

void DiceRollGamePlayView::OnRewardRoadButtonClick() {
    if (isAnimationPlaying) return;
    if (UI::BaseView* road = RoadOf(*this)) road->ShowView();
}

void DiceRollGamePlayView::OnInfoButtonClick() {
    if (isAnimationPlaying) return;
    if (MetaGame::EventKit::EventInfoPopup* info = infoPopup.get()) info->ShowView();
}

// Decides whether leaving an ended event needs a question first: one die or one reward within
// reach is enough.
bool DiceRollGamePlayView::CanStillPlay() const {
    const auto* data = FindOne<DiceRollEventDataManager>();
    return data && (data->HasSufficientDice(1) || data->CanUserBuyAnyRewardFromCurrentStage());
}

void DiceRollGamePlayView::OnCloseButtonClick() {
    if (isAnimationPlaying) return;
    const auto* data = FindOne<DiceRollEventDataManager>();
    auto* manager = FindOne<DiceRollEventManager>();
    // While the event runs, or when its state cannot be read, closing just hides the screen and
    // gives nothing up.
    if (!data || !manager || !data->IsEventOver()) {
        HideView();
        return;
    }
    Engine::Ref<DiceRollGamePlayView> self(this);
    // Giving up comes before hiding. It is kept in a closure because the confirmation popup may
    // run it later, when the view has to be checked again.
    auto giveUp = [self] {
        DiceRollGamePlayView* view = self.get();
        if (!view) return;
        if (auto* m = view->FindOne<DiceRollEventManager>()) m->GiveUpOnEndedEvent();
        view->HideView();
    };
    // Without a confirmation popup the event is given up straight away, even with dice left.
    if (CanStillPlay() && leaveConfirmation) {
        const std::string text = manager->eventData ? manager->eventData->leaveConfirmationTextWhenEnoughDice : "";
        leaveConfirmation->ShowPopup(text, giveUp);
        return;
    }
    giveUp();
}

void DiceRollGamePlayView::ShowNotEnoughDiceToastMassage() {
    auto* toasts = FindOne<UI::ToastMessageManager>();
    if (!toasts) return;
    const Engine::Vector3 at = rollButton ? rollButton->position() : transform()->position();
    // Placed 300 units above the roll button, or above the screen's own position if there is no
    // button.
    toasts->PlayCommonToastMessageAnimation({at.x, at.y + 3 * kUnit, at.z}, kNotEnoughDice);
}

void DiceRollGamePlayView::UpgradeBoard() {
    const auto* data = FindOne<DiceRollEventDataManager>();
    if (data && data->IsEventCompleted()) return;
    // Closing is blocked during the upgrade. UpgradeRoutine unblocks it after about 3 s; when the
    // screen is inactive and the routine is not started, the branch below does so at once.
    if (closeButton) closeButton->SetInteractable(false);
    if (DiceRollBoardUI* ring = board.get())
        for (const auto& slot : ring->Tiles())
            if (slot) slot->UpgradeTile();
    if (gameObject()->activeInHierarchy())
        StartCoroutine(UpgradeRoutine());
    else if (closeButton)
        closeButton->SetInteractable(true);
}

Engine::Routine DiceRollGamePlayView::UpgradeRoutine() {
    co_await Engine::WaitForSeconds(0.25);
    if (Engine::GameObject* effect = upgradeEffect.get()) {
        // Switched off and on so that an effect left active starts again from its beginning.
        effect->SetActive(false);
        effect->SetActive(true);
    }
    // Together with the first wait this makes 3 s, the time until the effect is hidden and the
    // close button works again.
    co_await Engine::WaitForSeconds(3.0 - 0.25);
    if (Engine::GameObject* effect = upgradeEffect.get()) effect->SetActive(false);
    if (closeButton) closeButton->SetInteractable(true);
}

}  // namespace Orvyn::Feature::DiceRollEvent

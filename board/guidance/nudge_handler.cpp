/*
 * Counts idle time on the main board and, when a check comes due, picks one target and hands it to
 * the NudgeHand. Update starts the count on an untouched frame and stops it on a touch; the
 * running IdleRoutine calls CheckToStartNudge, which asks ChooseTarget for the first rule that
 * applies and passes the result to ActivateNudge. Services are looked up at the moment of use, and
 * a missing one means its rule is skipped or a default is taken. The count's handle, _checkCo, is
 * the state that ties the touch handling to the routine.
 */
#include "board/guidance/nudge_handler.h"

#include <algorithm>
#include <vector>

#include "board/generators/simple_source_item.h"
#include "board/grid/board_item_data_handler.h"
#include "board/grid/item_handler.h"
#include "board/guidance/i_tutorial_hand_state.h"
#include "board/guidance/item_info_view.h"
#include "board/guidance/nudge_hand.h"
#include "board/guidance/nudge_view_targets.h"
#include "board/guidance/recharge_panel_view.h"
#include "board/items/base_item.h"
#include "board/items/i_item_frame_handler.h"
#include "contracts/neighbours/board_services.h"
#include "contracts/neighbours/content_services.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "persistence/gifts/character_data_handler.h"
#include "ui/guards/back_handler.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::CoreGame {

namespace {

// A target that is on screen: its object is active.
Engine::Transform* Shown(Engine::Component* component) {
    if (!component || !component->gameObject()->activeInHierarchy()) return nullptr;
    return component->transform();
}

}  // namespace

// ---- The clock ----

// The idle checks' look-ups are learnt here, when the board opens, so that an idle frame
// later allocates nothing.
void NudgeHandler::Start() {
    static_cast<void>(IsOnBoard());
    static_cast<void>(NoPopupOpen());
    static_cast<void>(TutorialHandShows());
    static_cast<void>(CurrentLevel());
}

void NudgeHandler::Update() {
    // A tap goes down and up between two frames: it is not held, yet it went down.
    const bool pressed = Engine::Input::GetMouseButtonDown(0);
    const bool held = Engine::Input::touchCount() > 0 || Engine::Input::GetMouseButton(0);
    const bool onBoard = IsOnBoard();
    // Start comes before stop, so a frame with a press ends with no count running and the next
    // untouched frame on the board begins a new one from zero. Away from the board nothing starts,
    // but a held touch still stops a running count.
    if ((!held || pressed) && onBoard) StartTouchCO();
    if (held || (pressed && onBoard)) StopTouchCO();
}

void NudgeHandler::OnDisable() { _checkCo = {}; }

void NudgeHandler::StartTouchCO() {
    // Update calls this on every untouched frame, so a count that is already running must be left
    // alone or it would never come due.
    if (!canNudgeStart || _checkCo.IsRunning()) return;
    _checkCo = StartCoroutine(IdleRoutine());
}

void NudgeHandler::StopTouchCO() {
    if (!canNudgeStart) return;
    if (_checkCo.IsRunning()) StopCoroutine(_checkCo);
    _checkCo = {};
    // The check keeps a long touch from resetting a hidden hand on every frame.
    if (NudgeHand* hand = nudgeHand.get(); hand && hand->gameObject()->activeSelf()) hand->DeActivateHand();
}

void NudgeHandler::DeActivateNudge() {
    StopTouchCO();
    // StopTouchCO returns early while canNudgeStart is false, so the hand is put away here as
    // well, whatever the flag says.
    if (NudgeHand* hand = nudgeHand.get()) hand->DeActivateHand();
}

void NudgeHandler::DeActivateNudgeForceFully() { DeActivateNudge(); }

Engine::Routine NudgeHandler::IdleRoutine() {
    // With the default _wait of 5 the first check comes after 2 + 5 = 7 untouched seconds, and
    // later ones every 5. A check that falls while a popup is open is dropped, and the next one
    // comes a full _wait later.
    co_await Engine::WaitForSeconds(kFirstWait);
    co_await Engine::WaitForSeconds(_wait);
    while (true) {
        if (IsOnBoard() && NoPopupOpen()) CheckToStartNudge();
        co_await Engine::WaitForSeconds(_wait);
    }
}

bool NudgeHandler::IsHandShown() const {
    const NudgeHand* hand = nudgeHand.get();
    return hand && hand->gameObject()->activeInHierarchy();
}

bool NudgeHandler::IsOnBoard() const {
    // The handler lives on the main board; without a game manager the board is all there is.
    const auto* game = FindOne<UI::IGameManagerPlayMode>();
    return !game || game->IsInCoreGame();
}

bool NudgeHandler::NoPopupOpen() const {
    const auto* back = FindOne<UI::BackHandler>();
    return !back || back->canNudgeStart();
}

bool NudgeHandler::TutorialHandShows() const {
    const auto* tutorial = FindOne<ITutorialHandState>();
    return tutorial && tutorial->IsTutorialHandActive();
}

std::int32_t NudgeHandler::CurrentLevel() const {
    const auto* level = FindOne<Foundation::ICoreGameLevelSource>();
    // Without a level source the level counts as 1, which the default limits of 15 and 30 both let
    // through.
    return level ? level->CurrentCoreGameLevel() : 1;
}

// ---- The choice ----

void NudgeHandler::ActivateNudge(Engine::Transform* target, bool doubleTapEnable) {
    NudgeHand* hand = nudgeHand.get();
    if (!hand || !target || TutorialHandShows() || IsHandShown()) return;
    // The target is set before the hand starts, because its slide reads startPosition on each
    // frame to know where to go.
    hand->startPosition = target;
    hand->gameObject()->SetActive(true);
    hand->OnTapAnimation(doubleTapEnable);
    // Does nothing when the call came from IdleRoutine, whose count is still running. For a nudge
    // started from elsewhere it makes sure a count is under way.
    StartTouchCO();
}

void NudgeHandler::CheckToStartNudge() {
    // Asked first, though ActivateNudge would refuse too: while a hand shows, the idle checks
    // look at nothing else.
    if (TutorialHandShows() || IsHandShown()) return;
    if (const std::optional<Choice> choice = ChooseTarget()) ActivateNudge(choice->target, choice->doubleTap);
}

// The rules are tried in a fixed order and the first with a target on screen wins. With the
// default limits, level 10 may use all of them, level 20 only the bubble rule, and level 31 none.
std::optional<NudgeHandler::Choice> NudgeHandler::ChooseTarget() const {
    const std::int32_t level = CurrentLevel();
    if (level <= maxLevel) {
        if (Engine::Transform* button = NudgeViewTargets::FirstOrderCompleteButton())
            return Choice{button, false, Rule::CompletedOrder};
    }
    const auto* frame = FindOne<IItemFrameHandler>();
    const BaseItem* selected = frame ? frame->CurrentFramedItem() : nullptr;
    if (level <= maxLevelForBubble) {
        // A selected bubble shows its own countdown and buttons: pointing at it says nothing new.
        if (BaseItem* bubble = GetBubbleForNudge(); bubble && bubble != selected)
            return Choice{bubble->transform(), false, Rule::Bubble};
    }
    if (level > maxLevel) return std::nullopt;
    return ChooseBelowMaxLevel(selected);
}

std::optional<NudgeHandler::Choice> NudgeHandler::ChooseBelowMaxLevel(const BaseItem* selected) const {
    const auto* gifts = FindOne<Persistence::CharacterDataHandler>();
    // A rule whose target is not on screen does not end the search: with a gift ready but nothing
    // to point at, the generator rules still get their turn.
    if (gifts && gifts->IsGiftAvailable())
        if (Engine::Transform* gift = GiftTarget()) return Choice{gift, false, Rule::Gift};
    // The cast gives null both for no selection and for an item that is no generator, so either
    // one skips this rule.
    if (const auto* source = dynamic_cast<const SimpleSourceItem*>(selected); source && !source->GetCanSpawn())
        if (Engine::Transform* skip = SkipButtonTarget()) return Choice{skip, false, Rule::GeneratorSkip};
    return OrderGeneratorTarget();
}

Engine::Transform* NudgeHandler::GiftTarget() const {
    if (Engine::Transform* stack = NudgeViewTargets::GiftStack()) return stack;
    // The view is found through its interface, so it has to be cast to a component before its
    // object can be checked.
    if (auto* view = FindOne<ICharacterGiftView>()) return Shown(dynamic_cast<Engine::Component*>(view));
    return nullptr;
}

// The button that skips the recharge: the recharge panel's while it shows, else the info bar's.
Engine::Transform* NudgeHandler::SkipButtonTarget() const {
    // A panel that shows without an active skip button falls through to the info bar's button.
    if (const auto* panel = FindOne<RechargePanelView>(); panel && panel->IsShown())
        if (Engine::Transform* skip = Shown(panel->_skipButton.get())) return skip;
    if (const auto* info = FindOne<ItemInfoView>()) return Shown(info->GetUnlockButton());
    return nullptr;
}

// Works back from the order to the board: the first unready item gives its category, the category
// gives its producers, and the first producer's category finds a generator on the board. A gap
// anywhere in that chain means no nudge.
std::optional<NudgeHandler::Choice> NudgeHandler::OrderGeneratorTarget() const {
    const auto* orders = FindOne<IGameOrderHandler>();
    const auto* catalogue = FindOne<BoardItemDataHandler>();
    const auto* items = FindOne<ItemHandler>();
    if (!orders || !catalogue || !items) return std::nullopt;
    const std::string wanted = orders->GetFirstNotReadyItem();
    if (wanted.empty()) return std::nullopt;
    const Engine::Ref<BaseItemDataSO> data = catalogue->GetBaseItemDataSO(wanted);
    if (!data) return std::nullopt;
    const std::vector<std::string> producers = catalogue->GetObtainData(data->categoryId.stringId);
    if (producers.empty()) return std::nullopt;
    // Wrapped and boxed generators are skipped by the look-up: they cannot be tapped yet.
    BaseItem* generator = items->GetItemByCategoryId(catalogue->GetCategoryByItemId(producers.front()));
    const auto* source = dynamic_cast<const SimpleSourceItem*>(generator);
    // A generator that cannot spawn now is not pointed at, as tapping it would give nothing. This
    // is the only rule that asks for the double tap.
    if (!source || !source->GetCanSpawn()) return std::nullopt;
    return Choice{generator->transform(), true, Rule::OrderGenerator};
}

BaseItem* NudgeHandler::GetBubbleForNudge() const {
    const auto* items = FindOne<ItemHandler>();
    const auto* orders = FindOne<IGameOrderHandler>();
    const auto* catalogue = FindOne<BoardItemDataHandler>();
    if (!items || !orders || !catalogue) return nullptr;
    const std::vector<Engine::Ref<BaseItem>> bubbles = items->GetBoardItemListByType(ItemType::Bubble);
    if (bubbles.empty()) return nullptr;
    std::vector<std::string> wanted;
    // Orders and bubbles are compared by category, not by item id, so a bubble counts even when it
    // holds a different item of the category an order needs.
    for (const std::string& itemId : orders->GetNotReadyOrderItemsList())
        wanted.push_back(catalogue->GetCategoryByItemId(itemId));
    for (const Engine::Ref<BaseItem>& bubble : bubbles) {
        BaseItem* item = bubble.get();
        if (!item) continue;
        const std::string category = catalogue->GetCategoryByItemId(item->ItemId());
        // The empty check matters: two items without a category would otherwise match each other.
        // Among several matches the first in the list wins.
        if (!category.empty() && std::find(wanted.begin(), wanted.end(), category) != wanted.end()) return item;
    }
    return nullptr;
}

}  // namespace Orvyn::CoreGame

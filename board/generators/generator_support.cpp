/*
 * Carries out the steps that a generator's tap, sale, undo, skip and cooldown clock have in
 * common, as static helpers that keep no state about the item between calls. Collaborators such as
 * the board, the sounds or the reward store are looked up through the item's scene library at the
 * moment of use, and the step is passed over when one is absent. A tap is meant to run in order:
 * RefuseWhenBoardFull, SpendEnergy, DropNearby, then one save by the caller. AddClock stands
 * apart, since it builds scene objects under a template's root instead of acting on a live item.
 */
#include "board/generators/generator_support.h"

#include "board/generators/generator_services.h"

#include <algorithm>
#include <cmath>

#include "board/animation/item_spawn_animation.h"
#include "board/grid/board_manager.h"
#include "board/grid/cell.h"
#include "board/grid/i_board_item_animations.h"
#include "board/grid/item_handler.h"
#include "board/guidance/common_energy_animation.h"
#include "board/guidance/cool_down_timer_effect.h"
#include "board/guidance/item_info_view.h"
#include "board/guidance/timer.h"
#include "board/input/drop_rule_services.h"
#include "board/input/i_merge_hint_blinker.h"
#include "board/items/common_analytics_constants.h"
#include "board/items/i_item_frame_handler.h"
#include "board/items/kinds/i_game_storage_slots.h"
#include "board/items/kinds/i_item_analytics_handler.h"
#include "contracts/neighbours/content_services.h"
#include "contracts/shop/i_shop_view.h"
#include "engine/assets/sprites.h"
#include "engine/core/bind_to.h"
#include "engine/scene/destroy.h"
#include "engine/world/sprite_renderer.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/tasks/task_engine.h"
#include "foundation/tasks/task_trigger_data.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/utility.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/reward_fx/fx_item_factory.h"
#include "ui/sound/sound_handler.h"
#include "ui/toasts/toast_message_animation.h"

namespace Orvyn::CoreGame {

namespace {

constexpr int kSellIconCount = 2;
constexpr float kSellIconSpread = 0.5f;

// Folds two absences into one null, the item without a scene library and the library without a T,
// so callers need a single test. The ml() check must come first because FindOne searches through
// that library.
template <class T>
T* Find(const BaseItem& item) {
    return item.ml() ? item.FindOne<T>() : nullptr;
}

IBoardItemAnimations& Animations(const BaseItem& item) {
    // One placeholder serves every item and lives as long as the program, so the returned
    // reference stays valid and the undo paths can call PlaySpawn without a null test.
    static PlaceholderBoardItemAnimations placeholder;
    if (auto* animations = Find<IBoardItemAnimations>(item)) return *animations;
    return placeholder;
}

}  // namespace

double GeneratorSupport::Now() { return Utility::GetTotalSeconds(Foundation::CustomeTimer::GetCurrentUtcTime()); }

std::int32_t GeneratorSupport::SecondsSince(double stamp) {
    constexpr double kLimit = 1e9;
    // The clamp has to come before the cast, because converting a double outside the int32 range
    // is undefined. A difference of 90.7 gives 90, a stamp 5.5 s in the future gives -5, and a
    // difference of 3e9 is held at 1,000,000,000.
    return static_cast<std::int32_t>(std::clamp(Now() - stamp, -kLimit, kLimit));
}

std::int32_t GeneratorSupport::SkipMinutes(std::int32_t seconds) {
    if (seconds <= 0) return 0;
    // Rounds up by testing the remainder instead of adding 59 first, which could overflow near the
    // largest int32. 125 s gives 2 + 1 = 3, while 120 s gives exactly 2.
    return seconds / 60 + (seconds % 60 != 0 ? 1 : 0);
}

std::string GeneratorSupport::ItemTypeName(ItemType type) {
    switch (type) {
        case ItemType::Source: return "Source";
        case ItemType::Breakable: return "Breakable";
        case ItemType::StaticSimpleSource: return "StaticSimpleSource";
        case ItemType::AutomaticStaticSimpleSource: return "AutomaticStaticSimpleSource";
        // A type without a name here is reported by its number, so two such types still get
        // different labels.
        default: return std::to_string(static_cast<int>(type));
    }
}

// Null when the item has no cell or its ICell is not a Cell, so callers must test the result
// before using it.
Cell* GeneratorSupport::CellOf(const BaseItem& item) { return dynamic_cast<Cell*>(item.MyCell()); }

bool GeneratorSupport::IsSelected(const BaseItem& item) {
    const auto* frame = Find<IItemFrameHandler>(item);
    // Compares addresses, so an equal item elsewhere on the board does not count as selected;
    // without a frame handler nothing does.
    return frame && frame->CurrentFramedItem() == &item;
}

void GeneratorSupport::SaveItemAndBoard(BaseItem& item) {
    // The item's record has to be stored first: the board's file is written from what the cells
    // hold, and the reverse order would save the item's previous state.
    item.SaveData();
    SaveBoard(item);
}

void GeneratorSupport::SaveBoard(const BaseItem& item) {
    if (auto* board = Find<BoardManager>(item)) board->SaveBoard();
}

void GeneratorSupport::Toast(const BaseItem& item, UI::MessageType message) {
    if (auto* toasts = Find<UI::ToastMessageAnimation>(item))
        toasts->PlayTextAnimation(message, item.transform()->position());
}

void GeneratorSupport::PlaySpawnSound(const BaseItem& item) {
    if (auto* sounds = Find<UI::SoundHandler>(item)) sounds->PlaySound(UI::SoundType::ItemSpawn);
}

bool GeneratorSupport::RefuseWhenBoardFull(const BaseItem& item) {
    auto* board = Find<BoardManager>(item);
    // A missing board counts as a refusal, so the caller stops here before any energy is spent on
    // an item that could not be placed.
    if (!board) return true;
    if (board->IsEmptyCellAvailable()) return false;
    Toast(item, UI::MessageType::GridFull);
    board->ShowBoardFullShakeAnimation();
    return true;
}

bool GeneratorSupport::SpendEnergy(const BaseItem& item, std::int32_t cost) {
    return GeneratorServices(item).Energy().SpendEnergy(cost);
}

void GeneratorSupport::RaiseSpawnByEnergy(std::int32_t cost, Cell* cell) {
    Foundation::TaskEngine* tasks = Foundation::TaskEngine::Instance();
    if (!tasks) return;
    Foundation::SpawnItemByEnergyTriggerData data;
    data.value = cost;
    data.energySpendCell = cell;
    tasks->InvokeAction(Foundation::TaskID::ItemSpawnByEnergy, data);
}

void GeneratorSupport::DropNearby(const BaseItem& item, const std::string& itemId, Cell* from) {
    // The tap writes the generator's own record and then the board once (SaveItemAndBoard or
    // SaveBoard), which tells the spawn's listeners.
    if (auto* board = Find<BoardManager>(item))
        board->Spawn(itemId, from, SpawnSource::Generator, ItemType::None, BoardManager::BoardWrite::ByCaller);
}

void GeneratorSupport::ReportSpawn(const BaseItem& item, const std::string& itemId) {
    if (auto* analytics = Find<IItemAnalyticsHandler>(item)) analytics->OnItemSpawn(itemId);
}

void GeneratorSupport::StopMergeHints(const BaseItem& item) {
    if (auto* hints = Find<IMergeHintBlinker>(item)) hints->StopBlinkItems();
}

void GeneratorSupport::SetSellOrDeleteButton(BaseCoreItem& item, const Foundation::RewardData& sellingCost,
                                             bool askRegistry, std::function<void()> onSell,
                                             std::function<void()> onDelete) {
    auto* bar = Find<ItemInfoView>(item);
    const auto* asset = item.BaseItemDataSO();
    if (!bar || !asset) return;
    if (askRegistry) {
        // With askRegistry, a missing registry also leaves the bar without a button, since nothing
        // can then confirm that a higher item exists.
        const auto* registry = Find<ItemHandler>(item);
        if (!registry || !registry->CheckIsHigherItemOfChainOnGrid(&item)) return;
    }
    // The asset alone decides which button appears, and only the matching callback is handed to
    // the bar; the other is dropped with this call.
    if (asset->isDeletable)
        bar->SetDeleteButton(std::move(onDelete));
    else
        bar->SetSellButton(sellingCost, std::move(onSell));
}

void GeneratorSupport::RemoveForUndo(BaseCoreItem& item, const Foundation::RewardData& sellingCost, bool sold,
                                     bool stopHints) {
    // An item without a scene library is left wholly as it was, not even destroyed.
    if (!item.ml()) return;
    if (stopHints) StopMergeHints(item);
    Cell* cell = CellOf(item);
    // The board receives its undo data while the item still stands in its cell, so this has to
    // precede ResetCell. The selling cost goes along only for a sale, because undoing a deletion
    // has nothing to take back.
    if (auto* board = Find<BoardManager>(item)) {
        if (sold)
            board->SetRemoveItemCellData(cell, sellingCost);
        else
            board->SetRemoveItemCellData(cell);
    }
    if (auto* spawns = Find<ItemSpawnAnimation>(item)) spawns->StopAllAnimation();
    if (sold) {
        if (auto* analytics = Find<Foundation::AnalyticsManager>(item))
            analytics->ResourceEvent_Source(sellingCost, CommonAnalyticsConstants::ResourceEventItemType::CORE,
                                            CommonAnalyticsConstants::SELL_ITEM);
        // The flight starts at the item's own position, so it must be launched before the item is
        // destroyed.
        if (auto* flights = Find<UI::FxItemFactory>(item))
            flights->PlayCurrencyCollectAnimationFromCore(sellingCost.rewardId, item.transform()->position(),
                                                          kSellIconCount, kSellIconSpread, nullptr, nullptr);
        if (auto* rewards = Find<Persistence::RewardDataManager>(item))
            rewards->AddRewardValue(sellingCost, false, Persistence::CurrencyEarnType::FreeEarn);
    }
    if (auto* frame = Find<IItemFrameHandler>(item)) frame->HideFrame();
    if (cell) cell->SetGreenBG(false);
    // The item lets go of its cell before the board is saved, so that the file describes the board
    // without it. The background is cleared just above through the pointer fetched at the start.
    item.ResetCell();
    SaveBoard(item);
    if (auto* registry = Find<ItemHandler>(item)) registry->RemoveItem(&item);
    // Looked up while the item can still serve the lookup, but told only at the end, once the
    // registry has dropped the item and its removal has been requested. Orders worked out earlier
    // could still count it as servable.
    auto* orders = Find<IGameOrderHandler>(item);
    Engine::Destroy(item.gameObject());
    if (orders) orders->OnServableItemUpdate();
}

void GeneratorSupport::UndoSale(BaseItem& item, const Foundation::RewardData& sellingCost) {
    // Runs ahead of the library test because Animations falls back to the placeholder, whereas the
    // save, the analytics and the reward store below need the library.
    Animations(item).PlaySpawn(&item, nullptr);
    if (!item.ml()) return;
    SaveItemAndBoard(item);
    if (auto* analytics = Find<Foundation::AnalyticsManager>(item))
        analytics->ResourceEvent_Sink(sellingCost, CommonAnalyticsConstants::ResourceEventItemType::CORE,
                                      CommonAnalyticsConstants::UNDO_ITEM);
    // Takes back the same reward and quantity that the sale added in RemoveForUndo, so sellingCost
    // must be the value used for that sale.
    if (auto* rewards = Find<Persistence::RewardDataManager>(item))
        rewards->SubtractRewardValue(sellingCost.rewardId.stringId, sellingCost.quantity, true);
}

void GeneratorSupport::UndoDelete(BaseItem& item) {
    Animations(item).PlaySpawn(&item, nullptr);
    if (item.ml()) SaveItemAndBoard(item);
}

void GeneratorSupport::WrongDrop(BaseItem& item) {
    ICell* cell = item.MyCell();
    // No cell means the item was lifted out of storage, so there is no board position to fly back
    // to. Otherwise the flight ends in ItemMoveAnimationEnd; that callback holds the item by
    // reference, which is why it is bound to the item.
    if (!cell) {
        if (auto* slots = Find<IGameStorageSlots>(item)) slots->ResetToStorage();
        return;
    }
    DropRuleServices::Animations().PlayWrongDropAnimation(
        &item, cell->WorldPosition(), Engine::BindTo(&item, [&item] { item.ItemMoveAnimationEnd(); }));
}

void GeneratorSupport::PaySkip(const BaseItem& item, const Foundation::RewardData& price,
                               std::function<void(bool)> answer) {
    auto* rewards = Find<Persistence::RewardDataManager>(item);
    // Without a store the answer comes at once as false, so a caller waiting for it is never left
    // hanging. An empty answer is accepted on this path.
    if (!rewards) {
        if (answer) answer(false);
        return;
    }
    rewards->SubtractRewardValue(price.rewardId.stringId, price.quantity, true, answer);
}

void GeneratorSupport::RecordSkipShopOpen(const BaseItem& item) {
    if (auto* shop = Find<IShopView>(item)) shop->TriggerShopOpenEvent(CommonAnalyticsConstants::COOLDOWN_SKIP_SOURCE);
}

void GeneratorSupport::ReportSkipSink(const BaseItem& item, const Foundation::RewardData& price) {
    if (auto* analytics = Find<Foundation::AnalyticsManager>(item))
        analytics->ResourceEvent_Sink(price, CommonAnalyticsConstants::ResourceEventItemType::CORE,
                                      CommonAnalyticsConstants::RECHARGE_SOURCE);
}

namespace {

// Shared by the clock and the energy icon, so the icon appears exactly where the clock was.
constexpr Engine::Vector3 kClockPlace{0.32f, 0.32f, 0};

// The ready generator's energy icon in the clock's corner; the pulse scales the inner sprite,
// so the holder keeps the icon corner-sized.
CommonEnergyAnimation* AddEnergyIcon(Engine::GameObject* root, std::int32_t sortingOrder) {
    Engine::GameObject* holder = Engine::GameObject::Create("EnergyIcon");
    holder->transform()->SetParent(root->transform(), false);
    holder->transform()->SetLocalPosition(kClockPlace);
    holder->transform()->SetLocalScale({0.4f, 0.4f, 1});
    Engine::GameObject* icon = Engine::GameObject::Create("EnergySprite");
    icon->transform()->SetParent(holder->transform(), false);
    auto* sprite = icon->AddComponent<Engine::SpriteRenderer>();
    sprite->SetSprite(Engine::Sprites::Get(GeneratorSupport::kEnergySprite).get());
    sprite->SetSortingOrder(sortingOrder);
    auto* pulse = holder->AddComponent<CommonEnergyAnimation>();
    pulse->_energySprite = sprite;
    // A gentle beat that never hides the icon: it swells and softens, then rests.
    pulse->_scaleCurve = Engine::AnimationCurve({{0.0f, 0.85f}, {0.5f, 1.0f}, {1.0f, 0.85f}});
    // Opacity dips to 0.75 at the moment the scale peaks. Under the holder's 0.4 the sprite swells
    // from 0.4 × 0.85 = 0.34 to 0.4 of the root's size and back.
    pulse->_alphaCurve = Engine::AnimationCurve({{0.0f, 1.0f}, {0.5f, 0.75f}, {1.0f, 1.0f}});
    pulse->_animationTime = 1.0f;
    pulse->_delay = 1.5f;
    return pulse;
}

}  // namespace

// Builds up to three siblings under the root: the clock with its Timer, the closing effect, and
// the energy icon. They are wired to each other by plain pointers, so they must live and go
// together with the root.
Timer* GeneratorSupport::AddClock(Engine::GameObject* root, ClockEffects effects) {
    Engine::GameObject* clock = Engine::GameObject::Create("Clock");
    clock->transform()->SetParent(root->transform(), false);
    clock->transform()->SetLocalPosition(kClockPlace);
    clock->transform()->SetLocalScale({0.45f, 0.45f, 1});
    auto* face = clock->AddComponent<Engine::SpriteRenderer>();
    face->SetSprite(Engine::Sprites::Get(kClockSprite).get());
    // The root needs its SpriteRenderer before this call; an item drawn at order 5 then gets its
    // clock at 6. Without one the face keeps its default order.
    if (auto* item = root->GetComponent<Engine::SpriteRenderer>()) face->SetSortingOrder(item->sortingOrder() + 1);
    auto* timer = clock->AddComponent<Timer>();
    // Hidden from the start, so a generator that is ready shows no clock until its cooldown calls
    // ShowTimer.
    clock->SetActive(false);
    if (effects == ClockEffects::None) return timer;

    // The effect lives beside the clock: the clock's own object goes off as it closes.
    Engine::GameObject* holder = Engine::GameObject::Create("ClockEffect");
    holder->transform()->SetParent(root->transform(), false);
    auto* effect = holder->AddComponent<CoolDownTimerEffect>();
    effect->_timer = timer;
    effect->_timerCurve = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    // Brisk, about 0.6 s in all: the item is ready only once the clock has gone.
    effect->_timerInSpeed = 6.0f;
    // Read as fractions per second, the speeds give 1/6 s in, 0.2 s held and 1/4 s out, about 0.62
    // s together. Changing one of them changes how long the generator refuses taps after its
    // cooldown.
    effect->_timerHoldTime = 0.2f;
    effect->_timerOutSpeed = 4.0f;
    effect->_timerfillSpeed = 6.0f;
    timer->_coolDownTimerEffect = effect;
    if (effects == ClockEffects::ClosingAndEnergy) {
        // The icon takes the face's sorting order, so it too is drawn above the item. The timer
        // gets the component and the effect gets its game object, and both must point at the same
        // icon.
        CommonEnergyAnimation* energy = AddEnergyIcon(root, face->sortingOrder());
        timer->_energyAnimation = energy;
        effect->_energyAnimation = energy->gameObject();
    }
    return timer;
}

}  // namespace Orvyn::CoreGame

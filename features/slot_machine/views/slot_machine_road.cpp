#include <algorithm>
#include <string>
#include <utility>

#include "engine/assets/sprites.h"
#include "engine/loop/time.h"
#include "engine/scene/destroy.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "features/slot_machine/slot_machine_event_manager.h"
#include "features/slot_machine/views/slot_machine_reward_progress_fillbar.h"
#include "features/slot_machine/views/slot_machine_reward_road_popup.h"
#include "features/slot_machine/views/slot_machine_reward_view.h"
#include "features/slot_machine/views/slot_machine_view.h"
#include "ui/helpers/popup_parts.h"
#include "ui/reward_fx/i_sprite_handler.h"

namespace Orvyn::Feature::SlotMachine {

namespace {

using UI::PopupParts::Label;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Stretch;

Engine::Sprite* SpriteOf(const KestrunFramework::CustomBehaviour& from, const std::string& id) {
    auto* sprites = from.FindOne<UI::ISpriteHandler>();
    return sprites ? sprites->GetItemSprite(id) : Engine::Sprites::Get(id).get();
}

// An icon and its "x" count, as the bar and the road's rows show a reward.
Engine::Image* RewardFace(Engine::GameObject* tile, Engine::Sprite* sprite, int count, Engine::Text** countText) {
    Engine::Image* image = Paint(Node("Icon", tile->transform(), {0.5f, 0.5f}, {0, 14}, {80, 80}), UI::Palette::kWhite);
    image->SetSprite(sprite);
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    Engine::Text* text = Label(Node("Count", tile->transform(), {0.5f, 0}, {0, 18}, {120, 40}), "x" + std::to_string(count), 30);
    if (countText) *countText = text;
    return image;
}

}  // namespace

// ---- Bar reward icon ----

void SlotMachineProgressRewardSlot::Init(Engine::Sprite* sprite, int count, bool isFirst, Action onComplete) {
    count_ = count;
    if (Engine::Image* image = itemImage.get()) image->SetSprite(sprite);
    if (Engine::Text* text = itemCountText.get()) text->SetText("x" + std::to_string(count));
    if (Engine::GameObject* plus = plusGO.get()) plus->SetActive(!isFirst);
    Engine::Image* image = itemImage.get();
    if (!image || !gameObject()->activeInHierarchy()) {
        if (onComplete) onComplete();
        return;
    }
    image->transform()->SetLocalScale({0, 0, 0});
    Engine::Tweens::Scale(image->transform(), 1.0f, kGrowSeconds).SetEase(Engine::Ease::OutBack).OnComplete([onComplete] {
        if (onComplete) onComplete();
    });
}

void SlotMachineProgressRewardSlot::DoRewardAnimation(Action onComplete) {
    Engine::Image* image = itemImage.get();
    if (!image || !gameObject()->activeInHierarchy()) {
        if (onComplete) onComplete();
        return;
    }
    Engine::Transform* icon = image->transform();
    icon->SetLocalScale({1, 1, 1});
    Engine::Ref<SlotMachineProgressRewardSlot> self(this);
    Engine::Tweens::PunchScale(icon, {1.01f, 1.01f, 1.01f}, 0.25f, 2, 1).OnComplete([self, onComplete] {
        SlotMachineProgressRewardSlot* slot = self.get();
        if (!slot) {
            if (onComplete) onComplete();
            return;
        }
        // The fly-up: a copy of the reward (with its "+") rises from the icon and fades.
        Engine::Transform* parent = slot->transform()->parent();
        Engine::GameObject* flying = Node("FlyingReward", parent, {0.5f, 0.5f}, {0, 0}, {140, 140});
        auto* rect = static_cast<Engine::RectTransform*>(flying->transform());
        if (auto* own = dynamic_cast<Engine::RectTransform*>(slot->transform()))
            rect->SetAnchoredPosition({own->anchoredPosition().x, own->anchoredPosition().y + kFlyStartOffset});
        Engine::Image* copy = Paint(Node("Icon", flying->transform(), {0.5f, 0.5f}, {0, 0}, {90, 90}), UI::Palette::kWhite);
        if (Engine::Image* image = slot->itemImage.get()) copy->SetSprite(image->sprite());
        copy->SetRaycastTarget(false);
        Label(Node("Count", flying->transform(), {0.5f, 0}, {0, 0}, {160, 40}), "+" + std::to_string(slot->count_), 32);
        flying->transform()->SetLocalScale({0, 0, 0});
        Engine::Ref<Engine::GameObject> made(flying);
        auto sequence = Engine::Tweens::Sequence();
        sequence.Append(Engine::Tweens::Scale(flying->transform(), 1.0f, 0.15f));
        sequence.Append(Engine::Tweens::PunchScale(flying->transform(), {0.1f, 0.1f, 0.1f}, 0.15f, 2, 1));
        sequence.Join(Engine::Tweens::LocalMoveY(flying->transform(), kFlyTop, 2.0f).SetEase(Engine::Ease::OutCubic));
        sequence.Join(Engine::Tweens::Fade(copy, 0, 0.35f).SetDelay(0.4f).SetEase(Engine::Ease::InExpo));
        Engine::Ref<SlotMachineProgressRewardSlot> owner(slot);
        sequence.OnComplete([made, owner] {
            // Token rewards reach the token count once their icon has flown.
            if (SlotMachineProgressRewardSlot* s = owner.get()) {
                if (auto* screen = s->FindOne<SlotMachineView>()) screen->SetSpinPoints(0);
                if (auto* manager = s->FindOne<SlotMachineEventManager>()) manager->SetNotification();
            }
            if (Engine::GameObject* object = made.get()) Engine::Destroy(object);
        });
        if (Engine::Image* image = slot->itemImage.get())
            Engine::Tweens::Scale(image->transform(), 0.0f, kGrowSeconds).OnComplete([onComplete] {
                if (onComplete) onComplete();
            });
        else if (onComplete)
            onComplete();
    });
}

// ---- Bar ----

void SlotMachineRewardProgressFillbar::Init(const SlotMachinePlayerData* record) {
    saveData = record;
    totalRewardCount = record ? record->GetTotalIndexCount() : 0;
}

void SlotMachineRewardProgressFillbar::ComputeWindow() {
    if (!saveData) {
        currentPoint = targetPoints = 0;
        return;
    }
    const std::int32_t previous = saveData->GetIndexPoint(currentProgressIndex - 1);
    currentPoint = saveData->progress - previous;
    targetPoints = saveData->GetIndexPoint(currentProgressIndex) - previous;
}

void SlotMachineRewardProgressFillbar::SetLabel() {
    if (Engine::Text* label = indexTextParam.get())
        label->SetText(std::to_string(currentProgressIndex) + "/" + std::to_string(totalRewardCount));
}

void SlotMachineRewardProgressFillbar::SetLayout() {
    isRewardAnimationPlaying = false;
    popped_.clear();
    if (!saveData) return;
    totalRewardCount = saveData->GetTotalIndexCount();
    currentProgressIndex = saveData->GetCurrentIndex();
    ComputeWindow();
    if (UI::FillBar* bar = pointFillBar.get())
        bar->SetFillValue(pointText.get(), static_cast<float>(std::clamp(currentPoint, 0, std::max(targetPoints, 0))),
                          static_cast<float>(targetPoints));
    SetLabel();
    const bool complete = saveData->IsReachMaxLevel();
    SetComplete(complete);
    if (!complete) BuildRewards();
}

void SlotMachineRewardProgressFillbar::SetComplete(bool complete) {
    if (Engine::Transform* parent = rewardSlotsParent.get()) parent->gameObject()->SetActive(!complete);
    if (Engine::GameObject* tick = rightTickImage.get()) tick->SetActive(complete);
    if (complete)
        if (Engine::GameObject* back = rewardBg.get()) back->SetActive(false);
}

void SlotMachineRewardProgressFillbar::BuildRewards() {
    for (const auto& slot : rewardSlots)
        if (slot) Engine::Destroy(slot->gameObject());
    rewardSlots.clear();
    Engine::Transform* parent = rewardSlotsParent.get();
    if (!saveData || !parent) return;
    const std::vector<Foundation::RewardData> rewards = saveData->GetIndexRewardData(currentProgressIndex);
    if (Engine::GameObject* back = rewardBg.get()) back->SetActive(rewards.size() > 1);
    const float width = 130;
    const float left = -width * static_cast<float>(rewards.size() - 1) / 2;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        Engine::GameObject* tile = Node("Reward" + std::to_string(i + 1), parent, {0.5f, 0.5f},
                                        {left + width * static_cast<float>(i), 0}, {120, 130});
        auto* slot = tile->AddComponent<SlotMachineProgressRewardSlot>();
        Engine::Text* count = nullptr;
        slot->itemImage = RewardFace(tile, nullptr, rewards[i].quantity, &count);
        slot->itemCountText = count;
        Engine::GameObject* plus = Node("Plus", tile->transform(), {0, 0.5f}, {-4, 14}, {30, 40});
        Label(plus, "+", 34);
        slot->plusGO = plus;
        rewardSlots.emplace_back(slot);
        slot->Init(SpriteOf(*this, rewards[i].rewardId.stringId), rewards[i].quantity, i == 0, nullptr);
    }
}

void SlotMachineRewardProgressFillbar::SetRewardFillBar(Action onComplete) {
    if (isRewardAnimationPlaying) return;
    isRewardAnimationPlaying = true;
    if (!gameObject()->activeInHierarchy()) {
        // Not on screen: nothing to animate; the bar is laid out at the next opening.
        isRewardAnimationPlaying = false;
        if (onComplete) onComplete();
        return;
    }
    StartCoroutine(ProgressSequence(std::move(onComplete)));
}

Engine::Routine SlotMachineRewardProgressFillbar::ProgressSequence(Action onComplete) {
    const std::int32_t target = saveData ? saveData->GetCurrentIndex() : 0;
    while (saveData && target >= currentProgressIndex) {
        ComputeWindow();
        SetLabel();
        const bool final = currentProgressIndex >= target;
        UI::FillBar* bar = pointFillBar.get();
        const std::int32_t shown = std::clamp(currentPoint, 0, std::max(targetPoints, 0));
        if (bar && bar->gameObject()->activeInHierarchy()) {
            bool filled = false;
            bar->StartFillValue(pointText.get(), shown, static_cast<float>(targetPoints), [&filled] { filled = true; },
                                final ? kFinalFillSeconds : kPassedFillSeconds);
            co_await Engine::WaitUntil([&filled] { return filled; });
        }
        if (!final) {
            popped_.push_back(currentProgressIndex);
            ++currentProgressIndex;
            co_await RewardPop();
            BuildRewards();
            ComputeWindow();
            if (bar) bar->SetFillValue(pointText.get(), 0, static_cast<float>(targetPoints));
            continue;
        }
        if (currentProgressIndex == totalRewardCount && currentPoint >= targetPoints) {
            popped_.push_back(currentProgressIndex);
            co_await RewardPop();
            SetComplete(true);
        } else {
            SetComplete(false);
        }
        break;
    }
    isRewardAnimationPlaying = false;
    if (onComplete) onComplete();
}

Engine::Routine SlotMachineRewardProgressFillbar::RewardPop() {
    if (Engine::GameObject* back = rewardBg.get()) back->SetActive(false);
    if (rewardSlots.empty()) co_return;
    bool lastDone = false;
    for (std::size_t i = 0; i < rewardSlots.size(); ++i) {
        SlotMachineProgressRewardSlot* slot = rewardSlots[i].get();
        if (!slot) continue;
        const bool last = i + 1 == rewardSlots.size();
        slot->DoRewardAnimation([&lastDone, last] {
            if (last) lastDone = true;
        });
    }
    co_await Engine::WaitUntil([&lastDone] { return lastDone; });
}

// ---- Road popup and its rows ----

void SlotMachineRewardRoadPopUp::Init() {
    for (const auto& row : rewardSlots)
        if (row) Engine::Destroy(row->gameObject());
    rewardSlots.clear();
    const SlotMachineEventManager* manager = FindOne<SlotMachineEventManager>();
    const SlotMachinePlayerData* record = manager ? manager->PlayerData() : nullptr;
    Engine::RectTransform* parent = rowsParent.get();
    if (!record || !parent) return;
    const std::vector<SlotMachineRewardPlayerData>& road = record->GetRewardConfigs();
    // The last milestone is listed first, so the road reads upward.
    for (std::size_t k = road.size(); k-- > 0;) {
        const std::size_t position = road.size() - 1 - k;
        Engine::GameObject* rowObject = Node("Milestone" + std::to_string(road[k].index), parent, {0.5f, 1},
                                             {0, -(static_cast<float>(position) + 0.5f) * kRowHeight}, {900, kRowHeight - 20});
        Engine::Transform* r = rowObject->transform();
        auto* row = rowObject->AddComponent<SlotMachineRewardView>();
        UI::PopupParts::Clickable(rowObject, row, &SlotMachineRewardView::OnButtonClick);
        Paint(rowObject, {1, 1, 1, 0.55f});
        Engine::GameObject* line = Node("Line", r, {0, 0.5f}, {90, -kRowHeight / 2}, {12, kRowHeight});
        Paint(line, UI::Palette::kTrackNavy)->SetRaycastTarget(false);
        row->indexLineGO = line;
        Engine::GameObject* claimedLine = Node("ClaimedLine", r, {0, 0.5f}, {90, -kRowHeight / 2}, {12, kRowHeight});
        Paint(claimedLine, UI::Palette::kClaimGreen)->SetRaycastTarget(false);
        row->claimedIndexLineGo = claimedLine;
        Engine::GameObject* fx = Node("CurrentFx", r, {0, 0.5f}, {90, 0}, {130, 130});
        Paint(fx, {1.0f, 0.85f, 0.3f, 0.9f})->SetRaycastTarget(false);
        row->currentIndexFXGO = fx;
        Engine::GameObject* number = Node("Index", r, {0, 0.5f}, {90, 0}, {100, 100});
        Paint(number, UI::Palette::kTitleBlue)->SetRaycastTarget(false);
        row->indexText = Label(Stretch("Text", number->transform()), "", 44, {}, {.colour = UI::Palette::kWhite});
        Engine::GameObject* claimed = Node("ClaimedIndex", r, {0, 0.5f}, {90, 0}, {100, 100});
        Paint(claimed, UI::Palette::kClaimGreen)->SetRaycastTarget(false);
        row->claimedIndexText = Label(Stretch("Text", claimed->transform()), "", 44, {}, {.colour = UI::Palette::kWhite});
        row->claimedIndexGO = claimed;
        Engine::GameObject* rewards = Node("Rewards", r, {0.5f, 0.5f}, {60, 0}, {560, 160});
        row->rewardObject = rewards;
        for (std::size_t i = 0; i < road[k].rewards.size(); ++i) {
            const Foundation::RewardPlayerData& reward = road[k].rewards[i];
            Engine::GameObject* tile = Node("Reward" + std::to_string(i + 1), rewards->transform(), {0, 0.5f},
                                            {80 + 140.0f * static_cast<float>(i), 0}, {130, 150});
            RewardFace(tile, SpriteOf(*this, reward.rewardId), reward.quantity, nullptr);
        }
        Engine::GameObject* tick = Node("Tick", r, {1, 0.5f}, {-80, 0}, {90, 90});
        UI::PopupParts::Picture(tick, "slot_machine/tick");
        row->normalRightTickGO = tick;
        Engine::GameObject* lock = Node("Lock", r, {1, 0.5f}, {-80, 0}, {80, 80});
        UI::PopupParts::Picture(lock, "slot_machine/lock");
        row->normalLockGO = lock;
        row->Init(road[k], k == 0);
        rewardSlots.emplace_back(row);
    }
    parent->SetSizeDelta({parent->sizeDelta().x, kRowHeight * static_cast<float>(road.size())});
}

void SlotMachineRewardRoadPopUp::ShowView() {
    const SlotMachineEventManager* manager = FindOne<SlotMachineEventManager>();
    const SlotMachinePlayerData* record = manager ? manager->PlayerData() : nullptr;
    const std::int32_t current = record ? record->GetCurrentIndex() : 0;
    for (const auto& row : rewardSlots)
        if (row) row->SetLayout(current);
    UI::BaseView::ShowView();
}

void SlotMachineRewardRoadPopUp::AfterShowFxComplete() {
    UI::BaseView::AfterShowFxComplete();
    const SlotMachineEventManager* manager = FindOne<SlotMachineEventManager>();
    const SlotMachinePlayerData* record = manager ? manager->PlayerData() : nullptr;
    const std::int32_t current = record ? record->GetCurrentIndex() : 0;
    std::size_t position = 0;
    for (std::size_t i = 0; i < rewardSlots.size(); ++i)
        if (rewardSlots[i] && rewardSlots[i]->Index() == current) position = i;
    Engine::RectTransform* content = rowsParent.get();
    const auto* viewport = content ? dynamic_cast<Engine::RectTransform*>(content->parent()) : nullptr;
    if (!content || !viewport) return;
    const float height = viewport->rect().height;
    const float most = std::max(0.0f, content->sizeDelta().y - height);
    const float target = std::clamp((static_cast<float>(position) + 0.5f) * kRowHeight - height / 2, 0.0f, most);
    if (gameObject()->activeInHierarchy()) StartCoroutine(CentreOn(target));
}

Engine::Routine SlotMachineRewardRoadPopUp::CentreOn(float target) {
    Engine::RectTransform* content = rowsParent.get();
    if (!content) co_return;
    const float from = content->anchoredPosition().y;
    float elapsed = 0;
    while (elapsed < kCentreSeconds) {
        elapsed += Engine::Time::unscaledDeltaTime();
        const float t = Engine::Easing::Evaluate(Engine::Ease::OutCubic, std::min(1.0f, elapsed / kCentreSeconds));
        if (Engine::RectTransform* c = rowsParent.get()) c->SetAnchoredPosition({c->anchoredPosition().x, from + (target - from) * t});
        co_await Engine::NextFrame{};
    }
}

void SlotMachineRewardView::Init(const SlotMachineRewardPlayerData& milestone, bool isFirst) {
    ResetLayout();
    index_ = milestone.index;
    isFirst_ = isFirst;
    if (Engine::Text* text = indexText.get()) text->SetText(std::to_string(index_));
    if (Engine::Text* text = claimedIndexText.get()) text->SetText(std::to_string(index_));
    if (Engine::GameObject* line = indexLineGO.get()) line->SetActive(!isFirst);
    if (Engine::GameObject* line = claimedIndexLineGo.get()) line->SetActive(!isFirst);
}

void SlotMachineRewardView::ResetLayout() {
    if (Engine::GameObject* rewards = rewardObject.get()) rewards->SetActive(true);
    if (Engine::GameObject* lock = normalLockGO.get()) lock->SetActive(true);
    if (Engine::Text* text = indexText.get()) text->transform()->parent()->gameObject()->SetActive(true);
    if (Engine::GameObject* claimed = claimedIndexGO.get()) claimed->SetActive(false);
    if (Engine::GameObject* fx = currentIndexFXGO.get()) fx->SetActive(false);
    if (Engine::GameObject* tick = normalRightTickGO.get()) tick->SetActive(false);
}

void SlotMachineRewardView::SetLayout(std::int32_t currentIndex) {
    ResetLayout();
    if (Engine::GameObject* line = claimedIndexLineGo.get()) line->SetActive(!isFirst_ && currentIndex >= index_);
    if (index_ == currentIndex) {
        if (Engine::GameObject* fx = currentIndexFXGO.get()) fx->SetActive(true);
    } else if (index_ < currentIndex) {
        if (Engine::Text* text = indexText.get()) text->transform()->parent()->gameObject()->SetActive(false);
        if (Engine::GameObject* tick = normalRightTickGO.get()) tick->SetActive(true);
        if (Engine::GameObject* claimed = claimedIndexGO.get()) claimed->SetActive(true);
        if (Engine::GameObject* rewards = rewardObject.get()) rewards->SetActive(false);
        if (Engine::GameObject* lock = normalLockGO.get()) lock->SetActive(false);
    }
}

bool SlotMachineRewardView::IsClaimedShown() const {
    const Engine::GameObject* claimed = claimedIndexGO.get();
    return claimed && claimed->activeSelf();
}

bool SlotMachineRewardView::IsCurrentShown() const {
    const Engine::GameObject* fx = currentIndexFXGO.get();
    return fx && fx->activeSelf();
}

void SlotMachineRewardView::OnButtonClick() {
    if (Engine::GameObject* rewards = rewardObject.get()) {
        rewards->transform()->SetLocalScale({1, 1, 1});
        Engine::Tweens::PunchScale(rewards->transform(), {-0.1f, -0.1f, -0.1f}, 0.15f, 4, 1);
    }
    Engine::GameObject* lock = normalLockGO.get();
    if (!lock || !lock->activeInHierarchy()) return;
    Engine::Transform* t = lock->transform();
    Engine::Tweens::Kill(Engine::TweenId(t));
    t->SetLocalEulerAngles({0, 0, 0});
    auto shake = Engine::Tweens::Sequence();
    shake.Append(Engine::Tweens::Scale(t, 1.1f, 0.12f));
    shake.Append(Engine::Tweens::PunchRotation(t, {0, 0, 25}, 0.3f, 16, 1));
    shake.Append(Engine::Tweens::Scale(t, 1.0f, 0.12f));
}

}  // namespace Orvyn::Feature::SlotMachine

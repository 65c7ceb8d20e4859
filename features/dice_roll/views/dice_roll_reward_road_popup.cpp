#include "features/dice_roll/views/dice_roll_reward_road_popup.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/destroy.h"
#include "engine/ui/widgets/button.h"
#include "features/dice_roll/dice_roll_event_data_manager.h"
#include "features/dice_roll/dice_roll_event_manager.h"
#include "ui/gift_box/i_top_view.h"
#include "ui/helpers/palette.h"
#include "ui/helpers/popup_parts.h"
#include "ui/toasts/toast_message_manager.h"

namespace Orvyn::Feature::DiceRollEvent {

namespace {

using UI::PopupParts::Clickable;
using UI::PopupParts::Label;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Picture;
using UI::PopupParts::Stretch;

constexpr float kRowHeight = 250;
constexpr float kCellWidth = 240;

// A cell's button carries the reward it buys.
class DiceRollRoadCell : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<DiceRollRewardRoadPopUp> road;
    std::int32_t stage = 0;
    std::int32_t rewardId = 0;
    void OnClick() {
        if (DiceRollRewardRoadPopUp* popup = road.get()) popup->OnBuyButtonClick(stage, rewardId);
    }
};

}  // namespace

void DiceRollRewardRoadPopUp::Init() {
    auto* manager = FindOne<DiceRollEventManager>();
    if (manager && !listening_) {
        listening_ = true;
        Engine::Ref<DiceRollRewardRoadPopUp> self(this);
        manager->RegisterOnTimerTick(this, [self](const std::string& text) {
            if (auto* p = self.get(); p && p->timerText) p->timerText->SetText(text);
        });
        manager->RegisterOnEventEnd(this, [self] {
            if (auto* p = self.get(); p && p->timerText) p->timerText->SetText("Event Ended!");
        });
    }
    Rebuild();
}

void DiceRollRewardRoadPopUp::OnDestroy() {
    if (listening_)
        if (auto* manager = FindOne<DiceRollEventManager>()) {
            manager->DeRegisterOnTimerTick(this);
            manager->DeRegisterOnEventEnd(this);
        }
    listening_ = false;
    UI::BaseView::OnDestroy();
}

void DiceRollRewardRoadPopUp::Rebuild() {
    for (auto& row : rows_)
        if (row) Engine::Destroy(row.get());
    rows_.clear();
    auto* data = FindOne<DiceRollEventDataManager>();
    Engine::Transform* parent = rowsParent.get();
    if (!data || !parent) return;
    const std::vector<DiceRollStagePlayerData>& stages = data->GetAllStageData();
    for (std::size_t i = 0; i < stages.size(); ++i) {
        const DiceRollStagePlayerData& stage = stages[i];
        Engine::GameObject* row = Node("Stage" + std::to_string(stage.stage), parent, {0.5f, 1},
                                       {0, -kRowHeight / 2 - kRowHeight * static_cast<float>(i)}, {900, kRowHeight - 20});
        Paint(row, {1, 1, 1, 0.35f})->SetRaycastTarget(false);
        Label(Node("Title", row->transform(), {0, 0.5f}, {90, 0}, {160, 80}), "Stage " + std::to_string(stage.stage), 32);
        const int shown = ShownCells(stage.rewards.size());
        if (static_cast<int>(stage.rewards.size()) > shown &&
            std::find(loggedStages_.begin(), loggedStages_.end(), stage.stage) == loggedStages_.end()) {
            loggedStages_.push_back(stage.stage);
            Engine::Log::Warning("DiceRollRewardRoadPopUp: stage " + std::to_string(stage.stage) + " holds " +
                                 std::to_string(stage.rewards.size()) + " rewards, the row shows " +
                                 std::to_string(shown) + "; the rest are left out");
        }
        for (int c = 0; c < shown; ++c) {
            const DiceRollRewardPlayerData& reward = stage.rewards[static_cast<std::size_t>(c)];
            Engine::GameObject* cell = Node("Reward" + std::to_string(reward.id), row->transform(), {0, 0.5f},
                                            {300 + kCellWidth * static_cast<float>(c), 0}, {kCellWidth - 20, kRowHeight - 50});
            Paint(cell, UI::Palette::kWhite);
            Picture(Node("Icon", cell->transform(), {0.5f, 1}, {0, -55}, {80, 80}), "items/" + reward.reward.rewardId);
            Label(Node("Amount", cell->transform(), {0.5f, 0.5f}, {0, -10}, {200, 40}), "x" + std::to_string(reward.reward.quantity), 30);
            Engine::GameObject* price = Node("BuyButton", cell->transform(), {0.5f, 0}, {0, 35}, {190, 56});
            Paint(price, UI::Palette::kClaimGreen);
            auto* handler = cell->AddComponent<DiceRollRoadCell>();
            handler->road = this;
            handler->stage = stage.stage;
            handler->rewardId = reward.id;
            Clickable(price, handler, &DiceRollRoadCell::OnClick);
            Picture(Node("NoteIcon", price->transform(), {0, 0.5f}, {30, 0}, {44, 44}), "items/DiceRoll_Note");
            Label(Node("Cost", price->transform(), {0, 0.5f}, {115, 0}, {120, 50}), std::to_string(reward.cost), 30);
            Engine::GameObject* tick = Node("Claimed", cell->transform(), {0.5f, 0}, {0, 35}, {60, 60});
            Picture(tick, "slot_machine/tick");
            Engine::GameObject* lock = Node("Locked", cell->transform(), {1, 1}, {-26, -26}, {44, 44});
            Picture(lock, "slot_machine/lock");
        }
        rows_.emplace_back(row);
    }
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(parent))
        rect->SetSizeDelta({rect->sizeDelta().x, kRowHeight * static_cast<float>(stages.size())});
    SetLayout();
}

void DiceRollRewardRoadPopUp::SetLayout() {
    auto* data = FindOne<DiceRollEventDataManager>();
    if (!data) return;
    const std::int32_t current = data->GetCurrentStage();
    if (noteText) noteText->SetText(std::to_string(data->Notes()));
    if (keyText)
        keyText->SetText(std::to_string(data->Key()) + "/" + std::to_string(data->GetAllStageData().size()));
    for (const auto& row : rows_) {
        if (!row) continue;
        for (auto* cell : row->GetComponentsInChildren<DiceRollRoadCell>(true)) {
            const DiceRollRewardPlayerData* reward = nullptr;
            for (const DiceRollStagePlayerData& stage : data->GetAllStageData())
                if (stage.stage == cell->stage)
                    for (const DiceRollRewardPlayerData& r : stage.rewards)
                        if (r.id == cell->rewardId) reward = &r;
            const bool claimed = reward && reward->Claimed();
            const bool locked = cell->stage > current;
            Engine::Transform* t = cell->transform();
            if (Engine::Transform* buy = t->Find("BuyButton")) buy->gameObject()->SetActive(!claimed);
            if (Engine::Transform* tick = t->Find("Claimed")) tick->gameObject()->SetActive(claimed);
            if (Engine::Transform* lock = t->Find("Locked")) lock->gameObject()->SetActive(locked && !claimed);
        }
    }
}

void DiceRollRewardRoadPopUp::ShowView() {
    topBar_ = UI::RaiseTopBar(FindOne<UI::ITopView>(), _canvas.get(),
                              {.counters = UI::TopBarCounters{.xp = false, .leaf = false, .energy = false}});
    Rebuild();
    UI::BaseView::ShowView();
}

void DiceRollRewardRoadPopUp::AfterHideFxComplete() {
    topBar_.Restore();
    UI::BaseView::AfterHideFxComplete();
}

void DiceRollRewardRoadPopUp::OnBuyButtonClick(std::int32_t stage, std::int32_t rewardId) {
    auto* data = FindOne<DiceRollEventDataManager>();
    if (!data) return;
    const DiceRollRewardPlayerData* reward = nullptr;
    for (const DiceRollStagePlayerData& s : data->GetAllStageData())
        if (s.stage == stage)
            for (const DiceRollRewardPlayerData& r : s.rewards)
                if (r.id == rewardId) reward = &r;
    if (!reward || reward->Claimed()) return;
    if (stage > data->GetCurrentStage()) {
        if (auto* toasts = FindOne<UI::ToastMessageManager>())
            toasts->PlayCommonToastMessageAnimation(toasts->MainCanvasCentre(), kLockedToast);
        return;
    }
    const DiceRollRewardPlayerData bought = *reward;
    Engine::Ref<DiceRollRewardRoadPopUp> self(this);
    data->OnBuyButtonClick(stage, bought, [self] {
        if (auto* p = self.get()) p->SetLayout();
    });
}

void DiceRollRewardRoadPopUp::OnCloseButtonClick() {
    auto* data = FindOne<DiceRollEventDataManager>();
    auto* manager = FindOne<DiceRollEventManager>();
    // After the end with nothing left to play, closing gives the run up at once.
    if (data && manager && data->IsEventOver() && !data->HasSufficientDice(1) &&
        !data->CanUserBuyAnyRewardFromCurrentStage() && !data->IsEventCompleted())
        manager->GiveUpOnEndedEvent();
    HideView();
}

}  // namespace Orvyn::Feature::DiceRollEvent

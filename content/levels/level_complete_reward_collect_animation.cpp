/*
 * Shows a level's rewards in the popup's widgets and plays their collection. OnShow fills the
 * widgets; PlayRewardCollectAnimation stores the rewards and starts CollectRewards, which first
 * brings in the top bar and then walks the list, sending gift rewards through MoveReward and
 * currencies through the reward flights service. The end action runs when the walk is over, while
 * gift flights may still be in the air. runningAnimation counts those flights, and the popup polls
 * it before it hides and calls OnHide.
 */
#include "content/levels/level_complete_reward_collect_animation.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "contracts/neighbours/board_services.h"
#include "engine/core/bind_to.h"
#include "engine/loop/time.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/gift_box/i_top_view.h"
#include "ui/reward_fx/i_flight_receivers.h"
#include "ui/reward_popup/i_reward_flights.h"

namespace Orvyn::CoreGame {

namespace {

// The five counters of the top bar, in the order the bar takes them.
constexpr std::array<std::string_view, 5> kTopBarIds = {"XP Point", "Leaf", "Energy", "Coin", "Gem"};
// The scale a gift icon has reached when it lands on the gift stack.
const Engine::Vector3 kGiftScale{0.5f, 0.5f, 1.0f};

}  // namespace

// Gives null both for an index past the widgets and for an empty reference, so callers need a
// single check.
UI::RewardItemView* LevelCompleteRewardCollectAnimation::Widget(std::size_t index) const {
    return index < items.size() ? items[index].get() : nullptr;
}

bool LevelCompleteRewardCollectAnimation::IsCharacterReward(const Foundation::RewardData& reward) const {
    const auto* store = FindOne<Persistence::RewardDataManager>();
    // Without a reward store no reward counts as a gift, and all of them take the currency path.
    return store && store->IsIdManagedByCharacter(reward.rewardId.stringId);
}

bool LevelCompleteRewardCollectAnimation::HasCharacterReward() const {
    return std::any_of(_rewardDatas.begin(), _rewardDatas.end(),
                       [this](const Foundation::RewardData& reward) { return IsCharacterReward(reward); });
}

// With four widgets and a gift as the sixth reward, Widget(5) is null and the answer is true. It
// reads the widgets as they stand at the call, so it has to be asked before the popup hides them.
bool LevelCompleteRewardCollectAnimation::HasCharacterRewardWithoutFlight() const {
    for (std::size_t i = 0; i < _rewardDatas.size(); ++i) {
        UI::RewardItemView* widget = Widget(i);
        if (IsCharacterReward(_rewardDatas[i]) && !(widget && widget->gameObject()->activeSelf())) return true;
    }
    return false;
}

void LevelCompleteRewardCollectAnimation::OnShow(const std::vector<Foundation::RewardData>& rewardDatas) {
    _rewardDatas = rewardDatas;
    // A level may carry more rewards than there are widgets: the first ones still show, and
    // the claim grants all of them.
    const std::size_t shown = std::min(rewardDatas.size(), items.size());
    for (std::size_t i = 0; i < shown; ++i) {
        UI::RewardItemView* widget = Widget(i);
        if (!widget) continue;
        widget->ShowView();
        widget->Init(rewardDatas[i]);
    }
}

void LevelCompleteRewardCollectAnimation::OnHide() {
    for (const auto& handle : items) {
        UI::RewardItemView* widget = handle.get();
        if (!widget) continue;
        // Done before the activeSelf check, because the fade switches the text off and a widget
        // that has already landed may no longer be active.
        if (Engine::Text* text = widget->RewardText()) text->gameObject()->SetActive(true);
        if (widget->gameObject()->activeSelf()) {
            widget->HideView();
            widget->transform()->SetLocalScale({1, 1, 1});
        }
    }
}

void LevelCompleteRewardCollectAnimation::PlayRewardCollectAnimation(
    const std::vector<Foundation::RewardData>& rewardDatas, Action endAction) {
    _rewardDatas = rewardDatas;
    // Kept in a field so that the end of CollectRewards, several frames later, acts on the same
    // answer as the EnableGift call here.
    _hasCharacterReward = HasCharacterReward();
    if (_hasCharacterReward)
        if (auto* giftView = FindOne<ICharacterGiftView>()) giftView->EnableGift();
    StartCoroutine(CollectRewards(std::move(endAction)));
}

// Coin and Energy among the rewards give the flags false, false, true, true, false, passed on in
// the order of kTopBarIds. Gift rewards are skipped. With no currency to show, or no top bar, it
// returns at once and the flights start without waiting.
Engine::Routine LevelCompleteRewardCollectAnimation::SetTopBarForCurrencyRewards() {
    std::array<bool, kTopBarIds.size()> shown{};
    bool any = false;
    for (const Foundation::RewardData& reward : _rewardDatas) {
        if (IsCharacterReward(reward)) continue;
        for (std::size_t k = 0; k < kTopBarIds.size(); ++k)
            if (reward.rewardId.stringId == kTopBarIds[k]) shown[k] = any = true;
    }
    auto* topBar = FindOne<UI::ITopView>();
    if (!any || !topBar) co_return;
    topBar->SetTopBarButtons(shown[0], shown[1], shown[2], shown[3], shown[4]);
    topBar->SetTopBarPlusButtons(false, false, false, false);
    // Cleared before ShowTopBar, so a callback that comes at once is not overwritten.
    _topBarShown = false;
    topBar->ShowTopBar(Engine::BindTo(this, [this] { _topBarShown = true; }));
    while (!_topBarShown) co_await Engine::NextFrame();
}

Engine::Routine LevelCompleteRewardCollectAnimation::CollectRewards(Action endAction) {
    // The counters have to be in place before currency icons fly to them.
    co_await SetTopBarForCurrencyRewards();
    for (std::size_t i = 0; i < _rewardDatas.size(); ++i) {
        UI::RewardItemView* widget = Widget(i);
        const bool active = widget && widget->gameObject()->activeSelf();
        if (IsCharacterReward(_rewardDatas[i])) {
            // Without a widget there is nothing to fly: the popup refreshes the gift stack
            // from the queue once the claim has granted it.
            if (!active) continue;
            if (Engine::Text* text = widget->RewardText())
                StartCoroutine(RemoveGlowAndText(Engine::Ref<Engine::Text>(text),
                                                 Engine::Ref<Engine::Image>(GetRewardBackgroundImage(widget))));
            widget->PlayEffect();
            // Raised before the coroutine starts: MoveReward lowers it again, possibly without
            // waiting a frame when there is no target to fly to.
            ++runningAnimation;
            StartCoroutine(MoveReward(Engine::Ref<UI::RewardItemView>(widget), i));
            // Spaces the starts, not the landings. At the default delay three gifts start at about
            // 0, 0.2 and 0.4 seconds and the walk ends near 0.6, while each flight lasts 1 / 0.8 =
            // 1.25 seconds.
            co_await Engine::WaitForSeconds(_delay);
            continue;
        }
        // A currency past the widgets is on its counter already: the claim raises counters.
        if (!active) continue;
        if (auto* flights = FindOne<UI::IRewardFlights>())
            flights->PlayCurrencyCollectAnimation(_rewardDatas[i].rewardId.stringId, widget->transform()->position(),
                                                  kCurrencyIconCount, 0.0f, nullptr, nullptr);
        co_await Engine::WaitForSeconds(_delay);
    }
    if (_hasCharacterReward)
        if (auto* giftView = FindOne<ICharacterGiftView>()) giftView->SetInteractable(true);
    if (endAction) endAction();
}

// Glides one gift icon onto the gift stack and then reports the landing. With no image or no
// target the glide is skipped, but the closing steps still run, so the counter comes down and the
// popup can hide.
Engine::Routine LevelCompleteRewardCollectAnimation::MoveReward(Engine::Ref<UI::RewardItemView> widget,
                                                                std::size_t index) {
    // Copied up front, because _rewardDatas can be replaced while the flight is under way.
    const std::string rewardId = index < _rewardDatas.size() ? _rewardDatas[index].rewardId.stringId : std::string();
    Engine::Image* image = widget ? widget->RewardImage() : nullptr;
    auto* receiver = FindOne<UI::ICharacterGiftView>();
    Engine::Transform* target = receiver ? receiver->RewardImageTransform() : nullptr;
    if (image && target) {
        Engine::Ref<Engine::Image> moving(image);
        const Engine::Vector3 start = image->transform()->position();
        const Engine::Vector3 scale = widget->transform()->localScale();
        if (Engine::Image* glow = widget->Glow()) glow->gameObject()->SetActive(false);
        for (float t = 0; t < 1 && moving && widget;) {
            t = std::min(1.0f, t + Engine::Time::deltaTime() * kMoveRate);
            // Read again each frame, so the icon still arrives if the gift stack moves during the
            // flight.
            const Engine::Vector3 end = target->position();
            moving->transform()->SetPosition(start + (end - start) * _speedCurve.Evaluate(t));
            // Blends from the widget's scale to kGiftScale. From 1 to 0.5 on the linear curve, t =
            // 0.5 gives 0.75.
            moving->transform()->SetLocalScale(scale + (kGiftScale - scale) * _scaleCurve.Evaluate(t));
            // Leaves without waiting another frame once the final position is set.
            if (t >= 1) break;
            co_await Engine::NextFrame();
        }
    }
    if (UI::RewardItemView* done = widget.get()) {
        done->HideView();
        // Undoes the switch-off at the end of RemoveGlowAndText, so the fade has to finish first.
        // At the default speed it takes about a third of a second against 1.25 for the flight.
        if (Engine::Image* background = GetRewardBackgroundImage(done)) background->SetEnabled(true);
        if (Engine::Image* glow = done->Glow()) glow->gameObject()->SetActive(true);
    }
    if (auto* gifts = FindOne<UI::ICharacterGiftView>()) gifts->SetLatestGiftReward(rewardId);
    // Comes last, so the gift stack knows of the reward before the waiting popup sees the count
    // drop.
    --runningAnimation;
}

// Fades text and background together, then switches both off. Each reference is tested on every
// pass, because either object may be gone before the fade ends.
Engine::Routine LevelCompleteRewardCollectAnimation::RemoveGlowAndText(Engine::Ref<Engine::Text> text,
                                                                       Engine::Ref<Engine::Image> background) {
    const Engine::Color textColour = text ? text->color() : Engine::Color::white();
    const Engine::Color backgroundColour = background ? background->color() : Engine::Color::white();
    for (float a = 0; a < 1;) {
        a = std::min(1.0f, a + Engine::Time::deltaTime() * _speed * 3);
        Engine::Color fadedText = textColour;
        fadedText.a = 1 - a;
        Engine::Color fadedBackground = backgroundColour;
        fadedBackground.a = 1 - a;
        if (text) text->SetColor(fadedText);
        if (background) background->SetColor(fadedBackground);
        if (a >= 1) break;
        co_await Engine::NextFrame();
    }
    // Alpha returns to 1 only after the objects are switched off, so nothing flashes back and the
    // next show does not start out transparent.
    Engine::Color restoredText = textColour;
    restoredText.a = 1;
    Engine::Color restoredBackground = backgroundColour;
    restoredBackground.a = 1;
    if (Engine::Text* shown = text.get()) {
        shown->gameObject()->SetActive(false);
        shown->SetColor(restoredText);
    }
    if (Engine::Image* shown = background.get()) {
        shown->SetEnabled(false);
        shown->SetColor(restoredBackground);
    }
}

Engine::Image* LevelCompleteRewardCollectAnimation::GetRewardBackgroundImage(UI::RewardItemView* widget) {
    if (!widget) return nullptr;
    Engine::Transform* root = widget->transform();
    if (root->childCount() > 0)
        if (auto* image = root->GetChild(0)->gameObject()->GetComponent<Engine::Image>()) return image;
    // Fallback for a widget whose first child carries no image.
    return widget->gameObject()->GetComponentInChildren<Engine::Image>(true);
}

}  // namespace Orvyn::CoreGame

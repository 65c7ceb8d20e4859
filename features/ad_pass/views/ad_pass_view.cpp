/*
 * Draws the pass window from the manager and animates what changed since the last drawing.
 * ShowView notes the claim index, subscribes, raises the top bar and draws; after that data
 * updates lead to SetView, while the two timers refresh the countdowns and buttons. The gap
 * between _lastDisplayedClaimIndex and the manager's index decides which claimed cards play their
 * clip. _isAnimating and _isTokenAnimating hold back the close button, so each path that sets one
 * must also have a completion that clears it.
 */
#include "features/ad_pass/views/ad_pass_view.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/bind_to.h"
#include "engine/localisation/localisation.h"
#include "engine/loop/time.h"
#include "features/ad_pass/ad_pass_manager.h"
#include "features/ad_pass/views/countdown_text.h"
#include "ui/gift_box/i_top_view.h"
#include "ui/reward_fx/fx_item_factory.h"

namespace Orvyn::Feature::AdPass {

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.get()) o->SetActive(active);
}

}  // namespace

// Looked up on each call and null when there is no ml() or no manager, so callers check the result
// before using it.
AdPassManager* AdPassView::Manager() const { return ml() ? FindOne<AdPassManager>() : nullptr; }

void AdPassView::Awake() {
    // One entry per listed graphic, white for a missing one, so that SetButtonIntractable can find
    // a graphic's normal colour by the same index.
    _defaultColours.clear();
    for (const auto& graphic : requireGrayScaleObjectList)
        _defaultColours.push_back(graphic ? graphic->color() : Engine::Color::white());
}

void AdPassView::OnDestroy() {
    // A window destroyed while open has not been through HideView, and the registered callbacks
    // hold a plain this.
    Unsubscribe();
    UI::BaseView::OnDestroy();
}

void AdPassView::Subscribe() {
    AdPassManager* manager = Manager();
    if (!manager) return;
    const Engine::SignalKey data{this, kDataTag};
    // Removing the old entry first keeps one subscription when ShowView runs twice without a hide
    // between; a second one would redraw twice for each update.
    manager->onDataUpdate.RemoveFirst(data);
    manager->onDataUpdate.Add(
        this, [this] { SetView(); }, data);
    manager->RegisterOnTimer(this, [this](double remaining) { OnTick(remaining); }, {this, kDailyTimerTag});
    manager->RegisterOnClaimCooldownTimer(this, [this](double remaining) { OnAdCooldownTick(remaining); },
                                          {this, kCooldownTimerTag});
}

// The keys must match those used in Subscribe: the tag tells this window's three registrations
// apart.
void AdPassView::Unsubscribe() {
    AdPassManager* manager = Manager();
    if (!manager) return;
    manager->onDataUpdate.RemoveFirst({this, kDataTag});
    manager->DeRegisterFromTimer({this, kDailyTimerTag});
    manager->DeRegisterFromClaimCooldownTimer({this, kCooldownTimerTag});
}

void AdPassView::ShowView() {
    AdPassManager* manager = Manager();
    // Set before the ticks start: a cooldown that ran out while the window was closed redraws
    // at the first tick, and an opening plays no claimed animation.
    _lastDisplayedClaimIndex = manager ? manager->LatestClaimRewardIndex() : 0;
    _wasAdCooldownActive = false;
    // Makes the next ShowCooldown without a cooldown write the translated term again rather than
    // keep the text of an earlier opening.
    _showsFree = false;
    Subscribe();
    topBar_ = UI::RaiseTopBar(FindOne<UI::ITopView>(), _canvas.get(),
                              {.counters = UI::TopBarCounters{.xp = false, .leaf = false}});
    UI::BaseView::ShowView();
    SetView();
}

void AdPassView::HideView() {
    // Comes before the IsActive check, so a window that is not open drops its callbacks too.
    Unsubscribe();
    // The pass hides a window that is not open when it is switched off: the top bar is then
    // another view's, and the popup queue has nothing to hear.
    if (!IsActive()) return;
    UI::BaseView::HideView();
    topBar_.Restore();
}

void AdPassView::HideWithoutFx() {
    topBar_.Restore();
    UI::BaseView::HideWithoutFx();
}

void AdPassView::OnCloseButtonClick() {
    if (_isAnimating || _isTokenAnimating) return;
    UI::BaseView::OnCloseButtonClick();
}

void AdPassView::OnAdButtonClick() {
    if (AdPassManager* manager = Manager()) manager->RequestRewardAd(Engine::BindTo(this, [this] { SetView(); }));
}

void AdPassView::OnIapButtonClick(bool callBack) {
    // The manager has granted the purchase before it answers; the window only redraws.
    if (callBack) SetView();
}

bool AdPassView::OfferedPurchase() const {
    const AdPassManager* manager = Manager();
    return manager && manager->IsPurchaseOffered();
}

// The claim index is both the number of claimed positions and the position of the next claim: at
// 3, positions 0 to 2 are claimed and card 3 is current. A road longer than the card list gives
// null, as does a negative index, which turns into a huge unsigned number.
AdPassRewardCard* AdPassView::CurrentCard() const {
    const AdPassManager* manager = Manager();
    if (!manager || !manager->HasDailyRewardRemaining()) return nullptr;
    const auto index = static_cast<std::size_t>(manager->LatestClaimRewardIndex());
    return index < _rewardCards.size() ? _rewardCards[index].get() : nullptr;
}

// Redraws everything in a fixed order: cards, cooldown, buttons, scroll, weekly road. The layout
// comes before the scroll because it computes the yReactPosition the scroll aims at.
void AdPassView::SetView() {
    AdPassManager* manager = Manager();
    if (!manager) return;
    const std::int32_t index = manager->LatestClaimRewardIndex();
    const AdPassDataSO* data = manager->Data();
    if (data && !data->rewards.empty()) {
        UpdateRewardCardsLayout(data->rewards.size());
        for (std::size_t p = 0; p < data->rewards.size() && p < _rewardCards.size(); ++p) {
            AdPassRewardCard* card = _rewardCards[p].get();
            if (!card) continue;
            const auto position = static_cast<std::int32_t>(p);
            // A redraw while a claimed card's clip plays lets the clip end.
            if (position < index && position < _lastDisplayedClaimIndex && card->IsPlayingClaimed()) continue;
            card->SetCard(&data->rewards[p]);
            if (position < index) {
                // Only claims not yet drawn play the clip. With 2 displayed and an index of 5,
                // positions 2, 3 and 4 play it, while 0 and 1 are put away at once.
                card->SetCollected(position >= _lastDisplayedClaimIndex);
            } else if (position == index) {
                card->SetCurrent();
            } else {
                card->SetLocked();
            }
        }
    } else {
        UpdateRewardCardsLayout(0);
    }
    // Updated only after the loop, which compares against the old value; from here on a redraw
    // with the same index starts no clip again.
    _lastDisplayedClaimIndex = index;
    // The claim just made starts its cooldown before the next tick comes.
    const double cooldown = manager->GetClaimCooldownRemainingSeconds();
    // Has to follow the loop, since SetCard has just switched off the current card's cooldown
    // objects.
    ShowCooldown(cooldown);
    _wasAdCooldownActive = cooldown > 0;

    const bool remaining = manager->HasDailyRewardRemaining();
    if (IapPurchaseButton* purchase = _iapPurchaseButton.get()) {
        // The purchase callback holds a Ref to the manager because the press may come long after
        // this drawing; with the manager gone it answers with a failure.
        purchase->SetData(manager->GetIapProductId(),
                          Engine::BindTo(this, [this](bool paid) { OnIapButtonClick(paid); }),
                          [manager = Engine::Ref<AdPassManager>(manager)](std::function<void()> onSuccess,
                                                                          std::function<void()> onFail) {
                              if (AdPassManager* m = manager.get()) {
                                  m->PurchaseRemainingRewards(std::move(onSuccess), std::move(onFail));
                              } else if (onFail) {
                                  onFail();
                              }
                          });
    }
    SetButtonIntractable(manager->CanClaimAnyReward(), remaining, OfferedPurchase());
    SetAllRewardsClaimedGO(!remaining);

    AdPassRewardCard* current = CurrentCard();
    if (remaining && current && scrollReactTransform) {
        // Set before the call, because a closed window completes the scroll inside it. Set
        // afterwards, the flag would stay up and block the close button.
        _isAnimating = true;
        SetScrollRectTransform(current->yReactPosition, Engine::BindTo(this, [this] { _isAnimating = false; }));
    }
    if (AdPassWeeklyRewardRoadView* road = _adPassWeeklyRewardRoadView.get()) road->UpdateData(nullptr);
}

// The viewport is the content's parent; without one the height counts as 0.
float AdPassView::ViewportHeight() const {
    const Engine::RectTransform* content = scrollReactTransform.get();
    const auto* viewport = content ? dynamic_cast<const Engine::RectTransform*>(content->parent()) : nullptr;
    return viewport ? viewport->rect().height : 0;
}

// Shows the first cards, sizes the content to reach below the last one and gives each card its
// centring scroll position. With a viewport of 600 and a last card 200 high centred at -900, its
// bottom is at 1000, the content is 1100 high and the range is 500. A card at -450 then gets 150,
// one at -100 gets 0 and the last gets 500 instead of 600.
void AdPassView::UpdateRewardCardsLayout(std::size_t visibleRewardCount) {
    const std::size_t visible = std::min(visibleRewardCount, _rewardCards.size());
    for (std::size_t i = 0; i < _rewardCards.size(); ++i)
        if (AdPassRewardCard* card = _rewardCards[i].get()) card->gameObject()->SetActive(i < visible);
    Engine::RectTransform* content = scrollReactTransform.get();
    // With no visible card the index visible - 1 below would wrap around.
    if (!content || visible == 0) return;
    // Cards hang from the content's top: their anchored y is the negative distance of their
    // centre from it, and the content scrolls up by a positive anchored y.
    const float viewport = ViewportHeight();
    const auto* last = dynamic_cast<const Engine::RectTransform*>(_rewardCards[visible - 1]->transform());
    const float lastBottom = last ? -last->anchoredPosition().y + last->rect().height / 2 : 0;
    // Never lower than the viewport, so a short road has a range of 0 and does not scroll.
    const float height = std::max(viewport, lastBottom + kContentTopPadding);
    content->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
    const float range = std::max(0.0f, height - viewport);
    for (std::size_t i = 0; i < visible; ++i) {
        AdPassRewardCard* card = _rewardCards[i].get();
        const auto* rect = card ? dynamic_cast<const Engine::RectTransform*>(card->transform()) : nullptr;
        if (!rect) continue;
        card->yReactPosition = std::clamp(-rect->anchoredPosition().y - viewport / 2, 0.0f, range);
    }
}

void AdPassView::SetScrollRectTransform(float targetY, std::function<void()> onComplete) {
    // A stopped scroll never reaches its onComplete. SetView passes an equal one with every new
    // target, so the flag is still cleared by the scroll that replaces it.
    if (_scroll) StopCoroutine(_scroll);
    _scroll = {};
    if (!gameObject()->activeInHierarchy()) {
        // A window drawn while closed takes its place at once.
        if (Engine::RectTransform* content = scrollReactTransform.get())
            content->SetAnchoredPosition({content->anchoredPosition().x, targetY});
        if (onComplete) onComplete();
        return;
    }
    Engine::Coroutine started = StartCoroutine(Scroll(targetY, std::move(onComplete)));
    // A scroll that is already over when StartCoroutine returns leaves no handle behind.
    if (started.IsRunning()) _scroll = std::move(started);
}

Engine::Routine AdPassView::Scroll(float targetY, std::function<void()> onComplete) {
    // The window can be destroyed between frames, so this reference is checked after each wait,
    // before any member is touched.
    Engine::Ref<AdPassView> alive(this);
    Engine::RectTransform* content = scrollReactTransform.get();
    if (!content) {
        if (onComplete) onComplete();
        co_return;
    }
    const float start = content->anchoredPosition().y;
    float progress = 0;
    for (;;) {
        co_await Engine::NextFrame{};
        if (!alive) co_return;
        // Fetched again each frame, as the content may have gone during the wait; the scroll then
        // ends early but still completes.
        content = scrollReactTransform.get();
        if (!content) break;
        // Progress runs from 0 to 1 at 5 per second, so a scroll takes about 0.2 seconds whatever
        // the distance; a frame of 0.02 seconds adds 0.1.
        progress += kScrollSpeed * Engine::Time::deltaTime();
        if (progress >= 1) {
            content->SetAnchoredPosition({content->anchoredPosition().x, targetY});
            break;
        }
        content->SetAnchoredPosition({content->anchoredPosition().x, start + progress * (targetY - start)});
    }
    // Emptied before the completion runs, so a scroll started from there keeps its own handle.
    _scroll = {};
    if (onComplete) onComplete();
}

// The advert button is pressable while the day has rewards left, but its face, the tooltip and the
// greyed graphics follow whether a claim is possible right now.
void AdPassView::SetButtonIntractable(bool canClaimAdReward, bool hasDailyRewardRemaining, bool hasIapData) {
    if (Engine::Button* advert = _adButton.get()) {
        // Pressable through the cooldown: the manager ignores the press then.
        advert->SetInteractable(hasDailyRewardRemaining);
        if (auto* face = advert->GetComponent<Engine::Image>())
            face->SetColor(canClaimAdReward ? _adButtonColour : _grayButtonColour);
    }
    const bool offered = hasIapData && hasDailyRewardRemaining;
    if (Engine::Button* purchase = _iapButton.get()) {
        purchase->SetInteractable(offered);
        if (auto* face = purchase->GetComponent<Engine::Image>())
            face->SetColor(offered ? _iapButtonColour : _grayButtonColour);
        // Nobody is asked to pay for nothing: without an offer the button is not there.
        purchase->gameObject()->SetActive(offered);
    }
    SetActive(_adToolTip, canClaimAdReward);
    for (std::size_t i = 0; i < requireGrayScaleObjectList.size(); ++i) {
        Engine::Graphic* graphic = requireGrayScaleObjectList[i].get();
        if (!graphic) continue;
        const Engine::Color normal = i < _defaultColours.size() ? _defaultColours[i] : graphic->color();
        graphic->SetColor(canClaimAdReward ? normal : _grayScaleColour);
    }
}

void AdPassView::SetAllRewardsClaimedGO(bool allRewardsClaimed) {
    for (const auto& object : _allRewardsClaimedGo) SetActive(object, allRewardsClaimed);
    if (Engine::Button* advert = _adButton.get()) advert->gameObject()->SetActive(!allRewardsClaimed);
    // The purchase button stays away while it is not offered (SetButtonIntractable).
    if (Engine::Button* purchase = _iapButton.get())
        purchase->gameObject()->SetActive(!allRewardsClaimed && OfferedPurchase());
}

void AdPassView::OnTick(double remainingTime) { WriteCountdown(_timerText.get(), remainingTime); }

void AdPassView::ShowCooldown(double remainingSeconds) {
    if (remainingSeconds > 0) {
        WriteCountdown(_adCooldownTimerText.get(), remainingSeconds);
        // A running countdown has overwritten the term, so it must be written again once this
        // cooldown ends.
        _showsFree = false;
    } else if (Engine::Text* text = _adCooldownTimerText.get(); text && !_showsFree) {
        text->SetText(Engine::Localisation::Main().GetTranslation(kFreeTerm));
        _showsFree = true;
    }
    if (AdPassRewardCard* current = CurrentCard()) current->SetCooldown(remainingSeconds);
}

void AdPassView::OnAdCooldownTick(double remainingTime) {
    const double r = std::max(0.0, remainingTime);
    ShowCooldown(r);
    // True only on the step from running to finished: a tick of 1 followed by 0 redraws the
    // window, while a further 0 finds the flag down and only refreshes texts and buttons.
    const bool ended = _wasAdCooldownActive && r <= 0;
    _wasAdCooldownActive = r > 0;
    if (ended) SetView();
    AdPassManager* manager = Manager();
    const bool remaining = manager && manager->HasDailyRewardRemaining();
    SetButtonIntractable(manager && manager->IsSystemInitialized() && r <= 0 && remaining, remaining,
                         OfferedPurchase());
}

void AdPassView::PlayAdTokenRedirectAnimation(std::int32_t tokenCount, std::function<void()> onComplete) {
    auto* fx = ml() ? FindOne<UI::FxItemFactory>() : nullptr;
    const Engine::GameObject* from = _adIconGO.get();
    const Engine::Transform* to = _weeklyRewardAdIconTransform.get();
    // When the flight cannot be shown, the road is updated at once and still receives the
    // completion.
    if (!IsActive() || !gameObject()->activeInHierarchy() || !from || !to || !fx) {
        UpdateWeeklyRewardRoad(std::move(onComplete));
        return;
    }
    _isTokenAnimating = true;
    // Limits only the tokens seen flying: 0 becomes 1 and 12 becomes 5.
    const std::int32_t tokens = std::clamp(tokenCount, 1, kMaxFlyingTokens);
    // The manager's completion runs once the tokens land, also when the window went meanwhile:
    // only the window's part is bound to it.
    auto own = Engine::BindTo(this, [this](std::function<void()> action) {
        _isTokenAnimating = false;
        UpdateWeeklyRewardRoad(std::move(action));
    });
    // The lambda is mutable because it moves the captured action out; just one branch runs, so the
    // action is handed on once.
    fx->PlayAdTokenCollectAnimation(
        from->transform()->position(), to->position(), tokens,
        [own, action = std::move(onComplete), alive = Engine::Ref<AdPassView>(this)]() mutable {
            if (alive) {
                own(std::move(action));
            } else if (action) {
                action();
            }
        });
}

// The road view takes over the action; without a road view it runs here at once, so the caller's
// next step is not lost.
void AdPassView::UpdateWeeklyRewardRoad(std::function<void()> action) {
    if (AdPassWeeklyRewardRoadView* road = _adPassWeeklyRewardRoadView.get()) {
        road->UpdateData(std::move(action));
        return;
    }
    if (action) action();
}

}  // namespace Orvyn::Feature::AdPass

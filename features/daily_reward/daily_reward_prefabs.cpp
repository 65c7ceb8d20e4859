/*
 * Builds the calendar popup's object tree in code and fills the fields that DailyRewardPopup and
 * its cards work with. A static initialiser enters the builder in the view catalogue; the builder
 * lays out the panel, calls Card for each day, and Card calls RewardView for each reward slot.
 * Later siblings are drawn over earlier ones, so the order in which nodes are made is part of the
 * layout. The texts, ticks and frames set here are only starting values, which the popup's SetView
 * updates through the cards.
 */
#include "features/daily_reward/daily_reward_prefabs.h"

#include <string>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/input/graphic_raycaster.h"
#include "engine/ui/canvas.h"
#include "engine/ui/horizontal_layout_group.h"
#include "features/daily_reward/daily_reward_manager.h"
#include "ui/helpers/popup_parts.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::Feature::DailyReward {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using UI::PopupParts::Clickable;
using UI::PopupParts::Label;
using UI::PopupParts::LabelLook;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Stretch;

constexpr Vector2 kPanelSize{1000, 1380};
constexpr Vector2 kCardSize{210, 320};
// Four cards on the upper row, three on the lower.
constexpr float kUpperRowY = 230;
// The rows are 350 apart and a card is 320 high, which leaves a gap of 30 between them.
constexpr float kLowerRowY = -120;
// A card is 210 wide, so neighbours stand 22 apart, and the row of four spans 3 * 232 + 210 = 906
// of the panel's 1000.
constexpr float kCardStep = 232;

// The value is never read; the variable exists so that its initialiser makes the Add call. Each
// name is paired with the member it stands for, so a renamed or added popup field has to be
// changed here too. The ignored back key agrees with the popup's empty OnBack.
[[maybe_unused]] const bool kCatalogued =
    UI::ViewCatalogue::Add(DailyRewardPrefabs::kDailyRewardPopup, &DailyRewardPrefabs::BuildDailyRewardPopup,
                           {{"_canvas", &DailyRewardPopup::_canvas},
                            {"_claimButton", &DailyRewardPopup::_claimButton},
                            {"_doubleClaimButton", &DailyRewardPopup::_doubleClaimButton},
                            {"_dailyRewardCardViews", &DailyRewardPopup::_dailyRewardCardViews}},
                           UI::ViewCatalogue::BackKey::Ignored);

// Both rows are centred on the panel: indices 0 to 3 give x = -348, -116, 116 and 348, indices 4
// to 6 give -232, 0 and 232. An eighth card (index 7) would land at 464 and stick out of the
// panel, so raising kCardCount needs a new layout here.
Vector2 CardPosition(int index) {
    if (index < 4) return {kCardStep * (static_cast<float>(index) - 1.5f), kUpperRowY};
    return {kCardStep * static_cast<float>(index - 5), kLowerRowY};
}

UI::RewardItemView* RewardView(Engine::Transform* parent, int index) {
    GameObject* tile = Node("Reward" + std::to_string(index), parent, {0.5f, 0.5f}, {0, 0}, {96, 150});
    auto* view = tile->AddComponent<UI::RewardItemView>();
    view->_rewardImage = Paint(Node("Icon", tile->transform(), {0.5f, 1}, {0, -45}, {86, 86}), UI::Palette::kWhite);
    view->_rewardImage->SetRaycastTarget(false);
    // The amount starts empty; the card fills it in when it is given its day.
    view->_rewardText = Label(Node("Amount", tile->transform(), {0.5f, 0}, {0, 25}, {110, 44}), "", 32);
    return view;
}

DailyRewardCardView* Card(Engine::Transform* parent, int index) {
    GameObject* root = Node("Day" + std::to_string(index + 1), parent, {0.5f, 0.5f}, CardPosition(index), kCardSize);
    auto* card = root->AddComponent<DailyRewardCardView>();
    card->rewardCardAnim = root->AddComponent<Engine::Animator>();
    card->rewardCardAnim->SetController(DailyRewardPrefabs::kCardAnimator);
    auto* flip = root->AddComponent<Engine::SkeletonAnimation>();
    flip->SetSkeletonData(std::string_view(DailyRewardPrefabs::kCardFlip));
    card->_cardAnimation = flip;
    Engine::Transform* r = root->transform();
    // Behind everything else of the card: today's frame shows around its edge.
    GameObject* frame = Node("TodayFrame", r, {0.5f, 0.5f}, {0, 0}, kCardSize + Vector2{18, 18});
    // The frame is 18 larger than the card each way, so 9 shows on every side, well within the gap
    // of 22 to the next card.
    Paint(frame, DailyRewardPrefabs::kTodayColour)->SetRaycastTarget(false);
    card->_todayFrame = frame;
    // The face carries the claimed colour and the hider, made next, covers it with the unclaimed
    // one: switching the hider off is enough to turn the card to its claimed look.
    Paint(Stretch("Face", r), DailyRewardPrefabs::kClaimedCardColour)->SetRaycastTarget(false);
    GameObject* hider = Stretch("CardHider", r);
    Paint(hider, DailyRewardPrefabs::kCardColour)->SetRaycastTarget(false);
    card->_cardHider = hider;
    GameObject* day = Node("DayLabel", r, {0.5f, 1}, {0, -32}, {kCardSize.x, 56});
    card->_dayTextParams = day->AddComponent<Engine::LocalisationParams>();
    Label(day, "Day " + std::to_string(index + 1), 34, DailyRewardCardView::kDayTerm);
    // Fetched after the Label call, since nothing before it puts a localised text on this node.
    card->_dayText = day->GetComponent<Engine::LocalisedText>();
    GameObject* rewards = Node("Rewards", r, {0.5f, 0.5f}, {0, -20}, {kCardSize.x, 160});
    auto* row = rewards->AddComponent<Engine::HorizontalLayoutGroup>();
    row->SetSpacing(4);
    // The row neither resizes nor spreads its tiles: two of 96 with a spacing of 4 take 196 of the
    // card's 210, and a lone tile sits in the middle.
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    row->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    for (int i = 0; i < DailyRewardPrefabs::kRewardsPerCard; ++i)
        card->_rewardViews.emplace_back(RewardView(rewards->transform(), i));
    // Over the rewards: a claimed day is dimmed and ticked, its rewards still readable.
    GameObject* blur = Stretch("Blur", r);
    Paint(blur, UI::Palette::kVignette)->SetRaycastTarget(false);
    blur->SetActive(false);
    card->_blurImage = blur;
    // Made after the blur, so the tick is drawn undimmed on top of it.
    GameObject* tick = Node("Tick", r, {0.5f, 0}, {0, 46}, {72, 72});
    Paint(tick, UI::Palette::kWhite, DailyRewardPrefabs::kTickSprite)->SetRaycastTarget(false);
    tick->SetActive(false);
    card->_rightTick = tick;
    // With the blur and the tick off as well, a new card starts as an unclaimed day that is not
    // today.
    frame->SetActive(false);
    return card;
}

}  // namespace

DailyRewardPopup* DailyRewardPrefabs::BuildDailyRewardPopup(Engine::Transform* parent) {
    GameObject* root = Stretch("DailyRewardPopup", parent);
    // Null when there is no parent or no canvas above it; the sorting order then falls back to 0.
    const Engine::Canvas* enclosing =
        parent ? parent->gameObject()->GetComponentInParent<Engine::Canvas>(true) : nullptr;
    auto* canvas = root->AddComponent<Engine::Canvas>();
    // A nested canvas follows its parent's order unless it overrides it, so the order set next
    // depends on this.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(enclosing ? enclosing->sortingOrder() : 0);
    // A canvas with its own sorting needs its own raycaster, or the buttons on it would receive no
    // presses.
    root->AddComponent<Engine::GraphicRaycaster>();
    GameObject* panel = UI::PopupParts::PopupFrame(root, kPanelSize, DailyRewardManager::kRewardTitleTerm);
    // Has to exist before the buttons are made, since Clickable takes it as the target of their
    // handlers.
    auto* popup = root->AddComponent<DailyRewardPopup>();
    popup->_canvas = canvas;
    Engine::Transform* p = panel->transform();
    // The English line is passed twice, as the text and as its localisation term, so rewording it
    // also changes the term that is looked up.
    const std::string line = "Come back every day for a new reward!";
    Label(Node("Message", p, {0.5f, 1}, {0, -170}, {920, 70}), line, 36, line);
    // Added in day order, because SetView matches cards to days by index.
    for (int i = 0; i < kCardCount; ++i) popup->_dailyRewardCardViews.emplace_back(Card(p, i));

    // The place beside the advert button: both are 400 wide and centred 230 either side of the
    // middle, which leaves 60 between them. ShowView moves this one when it stands alone.
    GameObject* claim = Node("ClaimButton", p, {0.5f, 0}, {-DailyRewardPopup::kButtonOffset, 130}, {400, 130});
    Paint(claim, kClaimColour);
    popup->_claimButton = Clickable(claim, popup, &DailyRewardPopup::OnClaim);
    Label(Stretch("Label", claim->transform()), "Claim", 46, "Claim", LabelLook{UI::Palette::kWhite});

    GameObject* doubled = Node("DoubleClaimButton", p, {0.5f, 0}, {DailyRewardPopup::kButtonOffset, 130}, {400, 130});
    Paint(doubled, kDoubleClaimColour);
    popup->_doubleClaimButton = Clickable(doubled, popup, &DailyRewardPopup::OnDoubleClaim);
    // The icon lets presses through to the button beneath it, and the label is shifted 40 to the
    // right to make room for it.
    Paint(Node("AdvertIcon", doubled->transform(), {0, 0.5f}, {62, 0}, {80, 80}), UI::Palette::kWhite, kAdvertSprite)
        ->SetRaycastTarget(false);
    Label(Node("Label", doubled->transform(), {0.5f, 0.5f}, {40, 0}, {300, 110}), "Claim x2", 46, "Claim x2",
          LabelLook{UI::Palette::kWhite});
    root->SetActive(false);
    return popup;
}

}  // namespace Orvyn::Feature::DailyReward

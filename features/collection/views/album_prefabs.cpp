/*
 * Builds the node trees of the album page, the single-card focus view and the set-complete popup,
 * and hands each view component references to the parts it drives. Each builder makes a stretched
 * root, adds the view to it, fills in the parts, and returns the view with its root inactive.
 * Sibling order matters: later nodes draw over earlier ones. The page and the popup share
 * RewardView for their reward tiles, while Slot makes the page's tappable cards.
 */
#include <string>

#include "engine/input/graphic_raycaster.h"
#include "engine/ui/canvas.h"
#include "features/collection/views/collection_prefabs.h"
#include "features/collection/views/collection_shop_prefabs.h"
#include "ui/helpers/popup_parts.h"
#include "ui/helpers/rect_of.h"

namespace Orvyn::Collections {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using UI::PopupParts::Clickable;
using UI::PopupParts::Label;
using UI::PopupParts::LabelLook;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Picture;
using UI::PopupParts::Stretch;

const LabelLook kWhiteText{.colour = UI::Palette::kWhite};

constexpr Vector2 kAlbumPanel{1020, 1640};
// Three columns of 300 take 900 of the panel's 1020 and leave 60 at each side; three rows of 330
// take 990.
constexpr float kSlotStepX = 300;
constexpr float kSlotStepY = 330;

UI::RewardItemView* RewardView(Engine::Transform* parent, const std::string& name, Vector2 position) {
    GameObject* tile = Node(name, parent, {0.5f, 0.5f}, position, {130, 150});
    Paint(tile, UI::Palette::kCardWhite)->SetRaycastTarget(false);
    auto* view = tile->AddComponent<UI::RewardItemView>();
    view->_rewardImage = Paint(Node("Icon", tile->transform(), {0.5f, 1}, {0, -50}, {90, 90}), UI::Palette::kWhite);
    view->_rewardImage->SetRaycastTarget(false);
    view->_rewardImage->SetPreserveAspect(true);
    view->_rewardText = Label(Node("Amount", tile->transform(), {0.5f, 0}, {0, 25}, {130, 44}), "", 32);
    // Starts hidden with an empty amount, so a spare slot stays out of sight until it is turned
    // on.
    tile->SetActive(false);
    return view;
}

AlbumCardsView* Slot(AlbumView* album, Engine::Transform* parent, int index) {
    // Index 4 is column 1, row 1: x = (1 - 1) * 300 = 0 and y = -330, then half a step more for
    // the node's centre, which puts it 495 below the top of the cards area.
    const float x = (static_cast<float>(index % 3) - 1) * kSlotStepX;
    const float y = -static_cast<float>(index / 3) * kSlotStepY;
    GameObject* root = Node("Card" + std::to_string(index + 1), parent, {0.5f, 1}, {x, y - kSlotStepY / 2},
                            CollectionPrefabs::kCardSize);
    auto* slot = root->AddComponent<AlbumCardsView>();
    slot->albumView = album;
    Clickable(root, slot, &AlbumCardsView::OnClick);
    // A clear hit area, so a tap anywhere on the card reaches the slot.
    Paint(root, UI::Palette::kClear);
    slot->_lockedCardView = CollectionPrefabs::BuildCardBack(root->transform());
    slot->_cardView = CollectionPrefabs::BuildCardView(root->transform());
    // In the bottom corner, clear of the star marks and the name.
    GameObject* tag = Node("NewTag", root->transform(), {1, 0}, {-30, 4}, {90, 44});
    Paint(tag, CollectionPrefabs::kNewColour)->SetRaycastTarget(false);
    Label(Stretch("Label", tag->transform()), "New", 28, "New", kWhiteText);
    slot->_newTag = tag;
    // Built after the card parts, so it lies on top of them and takes its own tap; its centre sits
    // 30 below the card's lower edge.
    GameObject* wild = Node("WildCardButton", root->transform(), {0.5f, 0}, {0, -30}, {220, 70});
    Paint(wild, UI::Palette::kOfferPurple);
    Clickable(wild, slot, &AlbumCardsView::OnWildCardButtonClick);
    Picture(Node("Icon", wild->transform(), {0, 0.5f}, {34, 0}, {50, 50}), CollectionPrefabs::kWildCardSprite);
    Label(Node("Label", wild->transform(), {0.5f, 0.5f}, {24, 0}, {160, 60}), "Use", 30, "Use", kWhiteText);
    slot->_wildCardButton = wild;
    // Runs after the references are set, because SetActive skips an empty one: any earlier, the
    // tag and the button would stay active. It also leaves the slot inactive until SetCard.
    slot->ResetView();
    return slot;
}

}  // namespace

AlbumView* CollectionPrefabs::BuildAlbumView(Engine::Transform* parent) {
    GameObject* root = Stretch("AlbumView", parent);
    Paint(root, UI::Palette::kShade);
    GameObject* panel = Node("Panel", root->transform(), {0.5f, 0.5f}, {0, 0}, kAlbumPanel);
    Paint(panel, UI::Palette::kPanelCream);
    auto* view = root->AddComponent<AlbumView>();
    Engine::Transform* p = panel->transform();

    // The head: picture, name, progress.
    GameObject* head = Node("Head", p, {0.5f, 1}, {0, -110}, {kAlbumPanel.x, 220});
    Paint(head, UI::Palette::kTitleBlue)->SetRaycastTarget(false);
    Engine::Transform* h = head->transform();
    view->_albumThumbImage = Picture(Node("Picture", h, {0, 0.5f}, {110, 0}, {170, 170}), {});
    GameObject* name = Node("Name", h, {0.5f, 0.5f}, {60, 45}, {640, 70});
    Label(name, "", 48, {}, kWhiteText);
    view->_albumNameText = name->AddComponent<Engine::LocalisedText>();
    GameObject* bar = Node("Bar", h, {0.5f, 0.5f}, {60, -40}, {560, 50});
    view->_perfectFill =
        UI::PopupParts::FillBar(bar, {.back = UI::Palette::kTrackNavy, .fill = UI::Palette::kFillGreen});
    view->_albumStatusText =
        Label(Node("Status", bar->transform(), {0.5f, 0.5f}, {0, 0}, {560, 50}), "0/0", 34, {}, kWhiteText);
    // After the head, so it draws over it.
    UI::PopupParts::CloseButton(panel, view, &AlbumView::OnCloseButtonClick);

    // The rewards of a complete album, or the stamp once it is complete.
    GameObject* rewards = Node("Rewards", p, {0.5f, 1}, {0, -330}, {kAlbumPanel.x - 40, 170});
    Paint(rewards, UI::Palette::kPageCream)->SetRaycastTarget(false);
    Label(Node("Label", rewards->transform(), {0, 0.5f}, {170, 0}, {300, 60}), "Complete to win:", 32,
          "Complete to win:");
    // The tiles stand at 60, 210 and 360 right of the middle, 20 apart at a width of 130, clear of
    // the label on the left.
    for (int i = 0; i < kAlbumRewardSlots; ++i)
        view->_rewardItemViews.emplace_back(
            RewardView(rewards->transform(), "Reward" + std::to_string(i + 1), {60.0f + 150.0f * i, 0}));
    view->_albumRewardsView = rewards;
    GameObject* complete = Node("AlbumComplete", p, {0.5f, 1}, {0, -330}, {560, 130});
    Paint(complete, kClaimColour)->SetRaycastTarget(false);
    Label(Stretch("Label", complete->transform()), "Album Complete!", 48, "Album Complete!", kWhiteText);
    // The stamp shares its centre with the rewards block, so only one of them can show at a time
    // without overlap; the page starts with the block on.
    complete->SetActive(false);
    view->_albumCompleteView = complete;

    // The centre is at -440 - 495 = -935 and the height 990, so the area runs from -440 to -1430,
    // just under the rewards block that ends at -415.
    GameObject* cards = Node("Cards", p, {0.5f, 1}, {0, -440 - 3 * kSlotStepY / 2}, {kAlbumPanel.x, 3 * kSlotStepY});
    for (int i = 0; i < kAlbumCardSlots; ++i) view->_albumCardsViews.emplace_back(Slot(view, cards->transform(), i));
    root->SetActive(false);
    return view;
}

CardSelectionView* CollectionPrefabs::BuildCardSelectionView(Engine::Transform* parent) {
    GameObject* root = Stretch("CardSelectionView", parent);
    Paint(root, UI::Palette::kDim);
    auto* view = root->AddComponent<CardSelectionView>();
    Clickable(root, view, &CardSelectionView::OnClick);
    GameObject* holder = Node("Holder", root->transform(), {0.5f, 0.5f}, {0, 0}, kCardSize);
    // Both sparkles are 60 larger than the card and built before it, so the card covers their
    // middle and leaves a rim 30 wide.
    GameObject* silver = Node("SilverSparkle", holder->transform(), {0.5f, 0.5f}, {0, 0}, kCardSize + Vector2{60, 60});
    Paint(silver, kSilverColour)->SetRaycastTarget(false);
    view->_silverParticle = silver;
    GameObject* gold = Node("GoldSparkle", holder->transform(), {0.5f, 0.5f}, {0, 0}, kCardSize + Vector2{60, 60});
    Paint(gold, kGoldColour)->SetRaycastTarget(false);
    view->_goldParticle = gold;
    view->_cardView = BuildCardView(holder->transform());
    Label(Node("Hint", root->transform(), {0.5f, 0}, {0, 260}, {800, 60}), "Tap to close", 36, "Tap to close",
          kWhiteText);
    root->SetActive(false);
    return view;
}

SetCompleteView* CollectionPrefabs::BuildSetCompleteView(Engine::Transform* parent) {
    GameObject* root = Stretch("SetCompleteView", parent);
    // Searched from the parent, so the popup's own canvas cannot be the one found. An enclosing
    // order of 10 gives 11 below; no parent or no canvas gives 1.
    const Engine::Canvas* enclosing =
        parent ? parent->gameObject()->GetComponentInParent<Engine::Canvas>(true) : nullptr;
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    // Above the album page on the popup canvas: at the same order the page's graphics took
    // the taps meant for the claim.
    canvas->SetSortingOrder((enclosing ? enclosing->sortingOrder() : 0) + 1);
    // The nested canvas gets its own raycaster so that its graphics, the claim button among them,
    // can be hit.
    root->AddComponent<Engine::GraphicRaycaster>();
    GameObject* panel = UI::PopupParts::PopupFrame(root, {960, 1240}, "Set Complete!");
    auto* view = root->AddComponent<SetCompleteView>();
    view->_canvas = canvas;
    Engine::Transform* p = panel->transform();
    constexpr Vector2 kSmallCard{150, 200};
    GameObject* cards = Node("Cards", p, {0.5f, 1}, {0, -440}, {900, 460});
    for (int i = 0; i < kAlbumCardSlots; ++i) {
        // The first five cards stand at x = -340 to 340 in steps of 170. Later ones go to the
        // lower row, shifted by 85: i = 5 to 8 give -255 to 255, which centres a row of four.
        const float x = (static_cast<float>(i % 5) - 2) * 170;
        const float y = i < 5 ? 110 : -120;
        GameObject* place =
            Node("Card" + std::to_string(i + 1), cards->transform(), {0.5f, 0.5f}, {i < 5 ? x : x + 85, y}, kSmallCard);
        CardView* card = BuildCardView(place->transform(), kSmallCard);
        card->HideCard();
        view->_cardViews.emplace_back(card);
    }
    GameObject* rewards = Node("Rewards", p, {0.5f, 0}, {0, 380}, {900, 170});
    // As many rewards as the album pays, centred.
    CollectionShopPrefabs::CentredRow(rewards, 30);
    // Positions -160, 0 and 160 step by the tile width of 130 plus the 30 given to CentredRow.
    for (int i = 0; i < kAlbumRewardSlots; ++i)
        view->_rewardViews.emplace_back(
            RewardView(rewards->transform(), "Reward" + std::to_string(i + 1), {(i - 1) * 160.0f, 0}));
    GameObject* claim = Node("ClaimButton", p, {0.5f, 0}, {0, 130}, {400, 130});
    Paint(claim, kClaimColour);
    Clickable(claim, view, &SetCompleteView::OnClick);
    Label(Stretch("Label", claim->transform()), "Claim", 46, "Claim", kWhiteText);
    root->SetActive(false);
    return view;
}

}  // namespace Orvyn::Collections

/*
 * Builds the wild-card bar, popups, screen and templates as node trees, and wires their parts into
 * the components' fields. Static initialisers enter four of the builders in the view catalogue by
 * name. RegisterTemplates puts the album, card and flying-card builders under the names that
 * Prefabs::Get looks up, so it runs before a builder fetches one. BuildCardFace serves both the
 * album cards and the reveal, and Flight serves both the reveal and the distribution. The popups,
 * the screen and the separate counter are switched off as the last step of their builders.
 */
#include "features/collection/views/wild_card_prefabs.h"

#include <string>

#include "engine/localisation/localised_text.h"
#include "engine/scene/prefab.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/mask.h"
#include "engine/ui/vertical_layout_group.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "features/collection/views/wild_card_album_card.h"
#include "features/collection/views/wild_card_album_view.h"
#include "ui/helpers/popup_parts.h"
#include "ui/helpers/rect_of.h"
#include "ui/helpers/scrolling_row_list.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::Collections {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using UI::RectOf;
using UI::PopupParts::Clickable;
using UI::PopupParts::Label;
using UI::PopupParts::LabelledButton;
using UI::PopupParts::LabelLook;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Picture;
using UI::PopupParts::Stretch;

const LabelLook kWhiteText{.colour = UI::Palette::kWhite};
constexpr Vector2 kCardSize{190, 260};
constexpr float kCardGap = 20;
constexpr int kCardColumns = 4;
constexpr float kAlbumWidth = 900;
constexpr float kAlbumHeader = 90;

// A label localised by its term; the term is also the text shown before the table is read.
Engine::LocalisedText* TermLabel(GameObject* node, int size, const LabelLook& look = {}) {
    Label(node, "", size, {}, look);
    return node->AddComponent<Engine::LocalisedText>();
}

// The icon of a wild card with a count over its corner.
Engine::Text* WildCardBadge(Engine::Transform* parent, Vector2 position, float size) {
    GameObject* icon = Node("WildCardIcon", parent, {0.5f, 0.5f}, position, {size, size});
    Picture(icon, WildCardPrefabs::kWildCardSprite);
    GameObject* badge =
        Node("Count", icon->transform(), {1, 0}, {-size * 0.15f, size * 0.15f}, {size * 0.6f, size * 0.45f});
    Paint(badge, UI::Palette::kBadgeRed)->SetRaycastTarget(false);
    return Label(Stretch("Text", badge->transform()), "0", static_cast<int>(size * 0.3f), {}, kWhiteText);
}

// Sibling order decides what covers what: the frame is made first and lies behind, the face comes
// next, and the banner ends up last.
GameObject* BuildAlbumCard() {
    GameObject* root = Node("WildCardAlbumCard", nullptr, {0.5f, 0.5f}, {0, 0}, kCardSize);
    auto* card = root->AddComponent<WildCardAlbumCard>();
    // The chosen card's frame behind its face, and its banner over the face's foot.
    GameObject* frame = Stretch("Chosen", root->transform());
    Paint(frame, WildCardPrefabs::kSelectedColour)->SetRaycastTarget(false);
    // The face is 174 by 244 on a 190 by 260 card, so 8 units of the chosen frame show on each
    // side.
    GameObject* face = Node("Face", root->transform(), {0.5f, 0.5f}, {0, 0}, {kCardSize.x - 16, kCardSize.y - 16});
    card->_cardView = WildCardPrefabs::BuildCardFace(face);
    GameObject* banner = Node("Banner", frame->transform(), {0.5f, 0}, {0, 30}, {kCardSize.x, 60});
    Paint(banner, WildCardPrefabs::kSelectedColour)->SetRaycastTarget(false);
    Picture(Node("Tick", banner->transform(), {0, 0.5f}, {34, 0}, {44, 44}), WildCardPrefabs::kTickSprite);
    Label(Node("Label", banner->transform(), {0.5f, 0.5f}, {22, 0}, {kCardSize.x - 60, 50}),
          WildCardPrefabs::kChosenTerm, 28, WildCardPrefabs::kChosenTerm, kWhiteText);
    // The banner is a child of the frame, yet must draw over the face: it moves to the root's end.
    banner->transform()->SetParent(root->transform(), false);
    frame->SetActive(false);
    // Once moved to the root, the banner is no longer hidden along with the frame, so it needs its
    // own switch here and its own field on the card.
    banner->SetActive(false);
    card->_selectedView = frame;
    card->_selectedBanner = banner;
    // The frame, the banner and the face's backgrounds ignore raycasts; this invisible paint gives
    // the whole card an area that takes the tap.
    Paint(root, UI::Palette::kClear);
    Clickable(root, card, &WildCardAlbumCard::OnClick);
    return root;
}

// The album's height follows its cards. The column stacks the header and the grid, and the fitter
// sizes the root to the result, so the 400 given here is just a starting value. With five missing
// cards the grid has two rows, 2 x 260 + 20 = 540, and the album is 90 + 10 + 540 + 20 = 660 high.
GameObject* BuildAlbumView() {
    GameObject* root = Node("WildCardAlbumView", nullptr, {0.5f, 1}, {0, 0}, {kAlbumWidth, 400});
    Paint(root, UI::Palette::kPageCream)->SetRaycastTarget(false);
    auto* view = root->AddComponent<WildCardAlbumView>();
    auto* column = root->AddComponent<Engine::VerticalLayoutGroup>();
    column->SetPadding({20, 20, 0, 20});
    column->SetSpacing(10);
    column->SetChildAlignment(Engine::TextAnchor::UpperCenter);
    // Children keep the width they were built with, while their height is set by the column from
    // their preferred height.
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(true);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    root->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);

    GameObject* header = Node("Header", root->transform(), {0.5f, 1}, {0, 0}, {kAlbumWidth - 40, kAlbumHeader});
    // The header has no layout group to report a height, so without this element the column would
    // give it none.
    header->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(kAlbumHeader);
    view->_albumName = TermLabel(Node("Name", header->transform(), {0, 0.5f}, {260, 0}, {500, 70}), 40,
                                 {.alignment = Engine::TextAnchor::MiddleLeft});
    view->_unlockCardCountText = Label(Node("Owned", header->transform(), {1, 0.5f}, {-200, 0}, {160, 70}), "", 40);
    GameObject* gift = Node("GiftBox", header->transform(), {1, 0.5f}, {-50, 0}, {80, 80});
    // The clear paint makes the whole 80 by 80 square tappable, whatever the shape of the gift
    // picture.
    Paint(gift, UI::Palette::kClear);
    Picture(Stretch("Icon", gift->transform()), WildCardPrefabs::kGiftSprite);
    Clickable(gift, view, &WildCardAlbumView::OnGiftBoxClick);
    GameObject* tipNode = Node("RewardToolTip", gift->transform(), {0.5f, 0}, {-160, -60}, {360, 80});
    Paint(tipNode, UI::Palette::kToastNavy)->SetRaycastTarget(false);
    Label(Stretch("Label", tipNode->transform()), WildCardPrefabs::kSetRewardsTerm, 30,
          WildCardPrefabs::kSetRewardsTerm, kWhiteText);
    auto* tip = tipNode->AddComponent<UI::RewardToolTipUI>();
    tip->_autoHideDelay = 0;
    // Both tips start hidden: this one waits for the gift box to be tapped, the one-card-left tip
    // for SetWildCardAlbumCards to count the cards.
    tipNode->SetActive(false);
    view->_rewardToolTipUI = tip;
    GameObject* oneLeft = Node("OneCardLeft", header->transform(), {0.5f, 0}, {60, -10}, {420, 44});
    Paint(oneLeft, UI::Palette::kSaleOrange)->SetRaycastTarget(false);
    Label(Stretch("Label", oneLeft->transform()), WildCardPrefabs::kOneCardLeftTerm, 24,
          WildCardPrefabs::kOneCardLeftTerm, kWhiteText);
    oneLeft->SetActive(false);
    view->_albumCompleteToolTip = oneLeft;

    // Four columns need 4 x 190 + 3 x 20 = 820, which fits the 860 width. A larger card, gap or
    // column count has to be checked against kAlbumWidth - 40.
    GameObject* cards = Node("Cards", root->transform(), {0.5f, 1}, {0, 0}, {kAlbumWidth - 40, kCardSize.y});
    auto* grid = cards->AddComponent<Engine::GridLayoutGroup>();
    grid->SetCellSize(kCardSize);
    grid->SetSpacing({kCardGap, kCardGap});
    grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(kCardColumns);
    grid->SetChildAlignment(Engine::TextAnchor::UpperLeft);
    view->_wildCardAlbumCardParent = cards->transform();
    // Fetched while the album view is being built, so the card's template has to be registered by
    // then.
    view->_wildCardAlbumCardTemplate = Engine::Prefabs::Get(WildCardPrefabs::kAlbumCardTemplate);
    return root;
}

GameObject* BuildFlyingCard() {
    GameObject* root = Node("WildCardFlyingCard", nullptr, {0.5f, 0.5f}, {0, 0}, {120, 160});
    Picture(root, WildCardPrefabs::kWildCardSprite);
    return root;
}

// A flight from the node's own place; its target is given with each flight.
UI::MoveWithCurve* Flight(Engine::Transform* parent, const std::string& name, Vector2 from) {
    GameObject* start = Node(name, parent, {0.5f, 0.5f}, from, {10, 10});
    // The middle point is a child of the start, so its offset is relative: a flight from (0, 40)
    // bends through (-200, 340).
    GameObject* mid = Node("Mid", start->transform(), {0.5f, 0.5f}, {-200, 300}, {10, 10});
    auto* curve = start->AddComponent<UI::MoveWithCurve>();
    // Callers run RegisterTemplates first, since the flying card is looked up by name here.
    curve->objToAnimate = Engine::Prefabs::Get(WildCardPrefabs::kFlyingCardTemplate);
    curve->startPoss = start->transform();
    curve->midPos = mid->transform();
    curve->time = 0.5f;
    return curve;
}

// These constants exist for their initialisers, which run the Add calls during static
// initialisation; their values are not read, hence maybe_unused. Each entry pairs field names with
// member pointers, so renaming a member means changing its entry too.
[[maybe_unused]] const bool kWonCatalogued =
    UI::ViewCatalogue::Add(WildCardPrefabs::kWonView, &WildCardPrefabs::BuildWonView,
                           {{"_totalWildCardCountText", &WildCardWonView::_totalWildCardCountText},
                            {"_addedWildCardCountText", &WildCardWonView::_addedWildCardCountText}});
[[maybe_unused]] const bool kUseCatalogued = UI::ViewCatalogue::Add(
    WildCardPrefabs::kUseView, &WildCardPrefabs::BuildUseView, {{"_lockedButton", &WildCardUseView::_lockedButton}});
[[maybe_unused]] const bool kScreenCatalogued =
    UI::ViewCatalogue::Add(WildCardPrefabs::kWildCardView, &WildCardPrefabs::BuildWildCardView,
                           {{"scrollRect", &WildCardView::scrollRect},
                            {"_wildCardAlbumViewTemplate", &WildCardView::_wildCardAlbumViewTemplate},
                            {"_wildCardAlbumViewParent", &WildCardView::_wildCardAlbumViewParent},
                            {"_lockedUseButton", &WildCardView::_lockedUseButton},
                            {"_useButton", &WildCardView::_useButton}});
// The card is the player's once claimed: the back key leaves the reveal open.
[[maybe_unused]] const bool kRevealCatalogued =
    UI::ViewCatalogue::Add(WildCardPrefabs::kRevelView, &WildCardPrefabs::BuildRevelView,
                           {{"_cardView", &WildCardRevelView::_cardView},
                            {"_moveWithCurve", &WildCardRevelView::_moveWithCurve},
                            {"_mainView", &WildCardRevelView::_mainView}},
                           UI::ViewCatalogue::BackKey::Ignored);

}  // namespace

void WildCardPrefabs::RegisterTemplates() {
    // The card first: the album view's template takes it when it builds.
    Engine::Prefabs::Register(kAlbumCardTemplate, &BuildAlbumCard);
    Engine::Prefabs::Register(kAlbumViewTemplate, &BuildAlbumView);
    Engine::Prefabs::Register(kFlyingCardTemplate, &BuildFlyingCard);
}

// Measures come from the node's sizeDelta, so the node must be given a fixed size first; a
// stretched node reports its difference from the parent instead. A 174 by 244 face gets a 158 by
// 204 tile and a picture about 104 wide, and the reveal's 380 by 520 face gets 364 by 480 and 228.
CardFace* WildCardPrefabs::BuildCardFace(GameObject* node) {
    auto* face = node->AddComponent<CardFace>();
    face->silverFrame = kSilverFrame;
    face->goldFrame = kGoldFrame;
    // The frame starts silver; both colours are handed to the face above.
    face->_frame = Paint(node, kSilverFrame);
    face->_frame->SetRaycastTarget(false);
    // Raising the tile by 12 leaves 8 units of frame at the top and 32 at the foot, where the
    // stars go.
    GameObject* tile = Node("Tile", node->transform(), {0.5f, 0.5f}, {0, 12},
                            {RectOf(node)->sizeDelta().x - 16, RectOf(node)->sizeDelta().y - 40});
    Paint(tile, UI::Palette::kCardWhite)->SetRaycastTarget(false);
    const float picture = RectOf(node)->sizeDelta().x * 0.6f;
    face->_objectImage = Picture(Node("Picture", tile->transform(), {0.5f, 0.5f}, {0, 22}, {picture, picture}), {});
    face->_cardName =
        TermLabel(Node("Name", tile->transform(), {0.5f, 0}, {0, 58}, {RectOf(node)->sizeDelta().x - 20, 40}), 24);
    // Added after the tile, so the stars draw over its lower edge where the two overlap.
    GameObject* stars = Node("Stars", node->transform(), {0.5f, 0}, {0, 22}, {120, 36});
    for (int i = 0; i < kStarMarks; ++i) {
        // Offsets are -38, 0 and 38. The 1.0 subtracted is the middle index of three marks, so it
        // must change along with kStarMarks to keep the row centred.
        GameObject* star = Node("Star" + std::to_string(i + 1), stars->transform(), {0.5f, 0.5f},
                                {(static_cast<float>(i) - 1.0f) * 38, 0}, {34, 34});
        Picture(star, kStarSprite);
        face->_starMarks.emplace_back(star);
    }
    return face;
}

// The bar spans -390 to 250 and the counter 275 to 405, which leaves a gap of 25 between them
// inside the 900 wide root. Each has its own tap handler on the same component.
WildCardProgressUI* WildCardPrefabs::BuildProgress(Engine::Transform* parent) {
    GameObject* root = Node("WildCardProgress", parent, {0.5f, 0.5f}, {0, 0}, {900, 130});
    auto* progress = root->AddComponent<WildCardProgressUI>();
    GameObject* bar = Node("Bar", root->transform(), {0.5f, 0.5f}, {-70, 0}, {640, 60});
    Paint(bar, UI::Palette::kTrackNavy);
    auto* smooth = bar->AddComponent<UI::UIPerfectFillSmooth>();
    smooth->rect = UI::PopupParts::LeftFill(bar, kBarFill);
    smooth->zero = 0;
    smooth->minusOne = 0;
    // The full width is read from the bar itself, 640 here, so resizing the bar needs no second
    // edit.
    smooth->totalWidth = RectOf(bar)->sizeDelta().x;
    progress->_uIPerfectFill = smooth;
    Clickable(bar, progress, &WildCardProgressUI::OnBarClick);
    progress->_progressText = Label(Stretch("Progress", bar->transform()), "0/0", 36, {}, kWhiteText);
    GameObject* counter = Node("Counter", root->transform(), {0.5f, 0.5f}, {340, 0}, {130, 130});
    Paint(counter, UI::Palette::kClear);
    Clickable(counter, progress, &WildCardProgressUI::OnCardClick);
    progress->_wildCardCountText = WildCardBadge(counter->transform(), {0, 0}, 120);
    // WildCardBadge returns just the count's text, so its icon is found by node name; the name
    // here must match the one used there.
    progress->wildCard = counter->transform()->Find("WildCardIcon");
    return progress;
}

WildCardDistribution* WildCardPrefabs::AddDistribution(GameObject* screen) {
    RegisterTemplates();
    auto* distribution = screen->AddComponent<WildCardDistribution>();
    // The flight hangs under the screen's own object and starts 600 below its centre. Its target
    // is left open, because AnimateCard passes the album's thumbnail each time.
    distribution->_distributionCurve = Flight(screen->transform(), "DistributionFlight", {0, -600});
    return distribution;
}

WildCardUI* WildCardPrefabs::BuildWildCardUI(Engine::Transform* parent) {
    // Under the top bar (180 high), at the right of "Choose Cards"'s title, clear of its close
    // button; over the use popup it stands on the shade above it.
    GameObject* root = Node("WildCardUI", parent, {0.5f, 1}, {300, -228}, {90, 90});
    auto* counter = root->AddComponent<WildCardUI>();
    counter->wildCardCountText = WildCardBadge(root->transform(), {0, 0}, 90);
    root->SetActive(false);
    return counter;
}

WildCardWonView* WildCardPrefabs::BuildWonView(Engine::Transform* parent) {
    GameObject* root = Stretch("WildCardWonView", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {800, 760}, kWonTitleTerm);
    auto* view = root->AddComponent<WildCardWonView>();
    Engine::Transform* p = panel->transform();
    Picture(Node("WildCard", p, {0.5f, 0.5f}, {0, 110}, {240, 240}), kWildCardSprite);
    // The total and added counts are placeholders without a term, kept in fields so that the view
    // can write the numbers.
    view->_totalWildCardCountText = Label(Node("Total", p, {0.5f, 0.5f}, {0, -80}, {300, 110}), "0", 90);
    view->_addedWildCardCountText =
        Label(Node("Added", p, {0.5f, 0.5f}, {200, 40}, {160, 80}), "+0", 60, {}, {.colour = UI::Palette::kClaimGreen});
    LabelledButton("CollectButton", p, {0, -260}, {320, 110}, kCollectTerm, view, &WildCardWonView::OnCollectCard,
                   kUseColour);
    root->SetActive(false);
    return view;
}

WildCardUseView* WildCardPrefabs::BuildUseView(Engine::Transform* parent) {
    GameObject* root = Stretch("WildCardUseView", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {820, 720}, kUseTitleTerm);
    auto* view = root->AddComponent<WildCardUseView>();
    Engine::Transform* p = panel->transform();
    Picture(Node("WildCard", p, {0.5f, 0.5f}, {0, 110}, {220, 220}), kWildCardSprite);
    Label(Node("Explain", p, {0.5f, 0.5f}, {0, -70}, {700, 120}), kUseExplainTerm, 34, kUseExplainTerm);
    GameObject* use = LabelledButton("UseButton", p, {0, -240}, {320, 110}, kUseTerm, view,
                                     &WildCardUseView::OnUseButtonClick, kUseColour);
    // The locked look is a stretched child of the use button: while active it covers the button
    // and takes the tap with its own handler, and switching it off uncovers the button below.
    GameObject* locked = Stretch("LockedUseButton", use->transform());
    Paint(locked, kLockedColour);
    Clickable(locked, view, &WildCardUseView::OnLockedUseButtonClick);
    Label(Stretch("Label", locked->transform()), kUseTerm, 34, kUseTerm, kWhiteText);
    view->_lockedButton = locked;
    UI::PopupParts::CloseButton(panel, view, &WildCardUseView::OnCloseButtonClick, UI::Palette::kCloseRed, kWhiteText);
    root->SetActive(false);
    return view;
}

WildCardView* WildCardPrefabs::BuildWildCardView(Engine::Transform* parent) {
    // The album template fetched further down must exist by then, whether or not another builder
    // has run.
    RegisterTemplates();
    GameObject* root = Stretch("WildCardView", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {1000, 1640}, kChooseTitleTerm);
    auto* view = root->AddComponent<WildCardView>();
    Engine::Transform* p = panel->transform();
    GameObject* info = Node("InfoButton", p, {0, 1}, {70, -60}, {80, 80});
    Paint(info, UI::Palette::kInfoBlue);
    Clickable(info, view, &WildCardView::OnInfoClick);
    Label(Stretch("Label", info->transform()), "i", 48, {}, kWhiteText);

    constexpr Vector2 kViewport{960, 1260};
    const UI::PopupParts::RowList list =
        UI::PopupParts::ScrollingRowList("Viewport", p, {0.5f, 1}, {0, -140 - kViewport.y / 2}, kViewport,
                                         {.spacing = 24,
                                          .padding = {0, 0, 10, 10},
                                          .controlChildHeight = true,
                                          .rectMask = false,
                                          .background = UI::Palette::kPanelCream});
    view->scrollRect = list.scroll;
    view->_wildCardAlbumViewParent = list.content->transform();
    view->_wildCardAlbumViewTemplate = Engine::Prefabs::Get(kAlbumViewTemplate);

    GameObject* use = LabelledButton("UseButton", p, {0, -720}, {360, 120}, kUseTerm, view,
                                     &WildCardView::OnUseButtonClick, kUseColour);
    view->_useButton = use;
    // Same place and size as the use button, but a sibling rather than a child, so each can be
    // switched without affecting the other. Being built later, it lies on top if both are active.
    GameObject* locked = LabelledButton("LockedUseButton", p, {0, -720}, {360, 120}, kUseTerm, view,
                                        &WildCardView::OnLockedUseButtonClick, kLockedColour);
    view->_lockedUseButton = locked;
    UI::PopupParts::CloseButton(panel, view, &WildCardView::OnCloseButtonClick, UI::Palette::kCloseRed, kWhiteText);
    root->SetActive(false);
    return view;
}

WildCardRevelView* WildCardPrefabs::BuildRevelView(Engine::Transform* parent) {
    RegisterTemplates();
    GameObject* root = Stretch("WildCardRevelView", parent);
    // The shade stays a raycast target, unlike the decorative paints, so taps beside the card do
    // not reach what lies beneath.
    Paint(root, UI::PopupParts::kShadeColour);
    auto* view = root->AddComponent<WildCardRevelView>();
    GameObject* main = Node("Main", root->transform(), {0.5f, 0.5f}, {0, 0}, {700, 900});
    Picture(Node("WildCard", main->transform(), {0.5f, 1}, {0, -70}, {120, 120}), kWildCardSprite);
    GameObject* face = Node("Card", main->transform(), {0.5f, 0.5f}, {0, 40}, {380, 520});
    view->_cardView = BuildCardFace(face);
    LabelledButton("ClaimButton", main->transform(), {0, -360}, {320, 110}, kClaimTerm, view,
                   &WildCardRevelView::OnClaimClick, kUseColour);
    view->_mainView = main;
    // The start matches the card's centre, (0, 40) in a centred main node, so the flight leaves
    // from where the card stands. It hangs under the root, not the main node, so hiding the main
    // view does not switch the flight off.
    view->_moveWithCurve = Flight(root->transform(), "CardFlight", {0, 40});
    root->SetActive(false);
    return view;
}

}  // namespace Orvyn::Collections

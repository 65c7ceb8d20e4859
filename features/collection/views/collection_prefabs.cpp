/*
 * Builds the collection screen, the information popup, the cards and the small templates node by
 * node, and adds the views' builders to the view catalogue during static initialisation. A builder
 * creates the nodes, adds the component and stores references to the parts in its fields, so the
 * component's methods work on those fields. Card faces and backs share helpers that size their
 * parts as fractions of the card, which keeps them aligned at different sizes. BuildCollectionView
 * registers the templates before it fetches them, and both views built here are switched off once
 * they are wired.
 */
#include "features/collection/views/collection_prefabs.h"

#include <string>

#include "engine/input/graphic_raycaster.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "features/collection/views/album_thumb_view.h"
#include "features/collection/views/collection_shop_prefabs.h"
#include "features/collection/views/wild_card_prefabs.h"
#include "ui/helpers/popup_parts.h"
#include "ui/helpers/rect_of.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::Collections {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using UI::RectOf;
using UI::PopupParts::Clickable;
using UI::PopupParts::Label;
using UI::PopupParts::LabelLook;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Picture;
using UI::PopupParts::Stretch;

const LabelLook kWhiteText{.colour = UI::Palette::kWhite};

using Back = UI::ViewCatalogue::BackKey;

// The collection's views as the main scene builds them on the popup canvas (the wild cards' and
// the pack shop's are catalogued beside their templates).
[[maybe_unused]] const bool kCatalogued = [] {
    using UI::ViewCatalogue;
    // The constant exists for its initialiser: running the lambda is what makes these entries.
    // Each entry ties a catalogue name to a builder and to the members listed by field name, so
    // renaming a member means changing both its string and its pointer.
    ViewCatalogue::Add("Collection/CollectionView", &CollectionPrefabs::BuildCollectionView,
                       {{"_contentCG", &CollectionView::_contentCG}, {"_scrollRect", &CollectionView::_scrollRect}});
    ViewCatalogue::Add("Collection/AlbumView", &CollectionPrefabs::BuildAlbumView,
                       {{"_albumCompleteView", &AlbumView::_albumCompleteView}});
    ViewCatalogue::Add("Collection/CardSelectionView", &CollectionPrefabs::BuildCardSelectionView,
                       {{"_cardView", &CardSelectionView::_cardView}});
    // This view and the pack opening view ignore the back key; the other entries keep the
    // catalogue's default.
    ViewCatalogue::Add("Collection/SetCompleteView", &CollectionPrefabs::BuildSetCompleteView,
                       {{"_canvas", &SetCompleteView::_canvas}}, Back::Ignored);
    ViewCatalogue::Add("Collection/CollectionInfoView", &CollectionPrefabs::BuildCollectionInfoView,
                       {{"_horizontalScrollSnap", &CollectionInfoView::_horizontalScrollSnap}});
    ViewCatalogue::Add("Collection/PacketUnlockView", &CollectionPrefabs::BuildPacketUnlockView,
                       {{"_claimButtonGO", &PacketUnlockView::_claimButtonGO}}, Back::Ignored);
    return true;
}();

constexpr Vector2 kScreenPanel{1020, 1640};
constexpr Vector2 kThumbSize{440, 330};
// Measured down from the panel's top. The wild-card bar is centred at 280 and 130 high, so it ends
// at 345, just above the albums.
constexpr float kThumbsTop = 350;
// The pack shop along the panel's bottom edge, under the albums.
constexpr float kShopHeight = 460;

// The star marks along the card's top edge, each a glyph shown while the card has that star.
void Stars(BaseCardTypeView* face, Engine::Transform* parent, Vector2 size) {
    // On a card 220 wide a mark is 44, the row's centre lies 30.8 below the top edge and the stars
    // sit at -44, 0 and 44.
    const float mark = size.x / 5;
    GameObject* row = Node("Stars", parent, {0.5f, 1}, {0, -mark * 0.7f}, {size.x, mark});
    for (int i = 0; i < CollectionPrefabs::kStarMarks; ++i) {
        // Subtracting 1 from the index centres the row for exactly three marks; another kStarMarks
        // needs another offset.
        GameObject* star = Node("Star" + std::to_string(i + 1), row->transform(), {0.5f, 0.5f},
                                {(static_cast<float>(i) - 1) * mark, 0}, {mark, mark});
        Picture(star, CollectionPrefabs::kStarSprite);
        // Stars are added from left to right, so an index in the face's list is also the star's
        // place in the row.
        face->stars.emplace_back(star);
    }
}

// Between the picture and the card's foot, where the new-card marker sits: a longer name
// shrinks to the width of the card rather than losing its letters.
Engine::LocalisedText* NameLabel(Engine::Transform* parent, Vector2 size, const LabelLook& look = {}) {
    // For a 220 by 290 card the label is 200 wide and about 41 high, centred 58 above the bottom
    // edge.
    GameObject* name = Node("Name", parent, {0.5f, 0}, {0, size.y * 0.2f}, {size.x - 20, size.y * 0.14f});
    Engine::Text* text = Label(name, "", static_cast<int>(size.y / 10), {}, look);
    // Best fit picks a size between the two limits below: 29 down to 14 on a card 290 high, as the
    // cast drops the half of 14.5.
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(static_cast<int>(size.y / 20));
    text->SetResizeTextMaxSize(static_cast<int>(size.y / 10));
    return name->AddComponent<Engine::LocalisedText>();
}

// Builds one face for a card kind. The kinds differ here only in component type and frame colour,
// so a change to this layout reaches both silver and gold.
template <class Face>
Face* PictureFace(const std::string& name, Engine::Transform* parent, Vector2 size, Engine::Color frame) {
    GameObject* root = Stretch(name, parent);
    // Raycasts are off on the frame and the inner tile, so these paints do not take clicks meant
    // for whatever holds the card.
    Paint(root, frame)->SetRaycastTarget(false);
    // The inner tile is 16 smaller in each direction, which leaves 8 of the frame's colour showing
    // on each side.
    GameObject* inner = Node("Inner", root->transform(), {0.5f, 0.5f}, {0, 0}, size - Vector2{16, 16});
    Paint(inner, UI::Palette::kCardWhite)->SetRaycastTarget(false);
    auto* face = root->AddComponent<Face>();
    face->cardObjectImage =
        Picture(Node("Picture", root->transform(), {0.5f, 0.5f}, {0, size.y * 0.02f}, size * 0.5f), {});
    Stars(face, root->transform(), size);
    face->_cardNameText = NameLabel(root->transform(), size);
    // Faces start hidden; CardView::SetCard turns on the one that matches the card.
    root->SetActive(false);
    return face;
}

}  // namespace

CardView* CollectionPrefabs::BuildCardView(Engine::Transform* parent, Vector2 size) {
    GameObject* root = Node("CardView", parent, {0.5f, 0.5f}, {0, 0}, size);
    auto* view = root->AddComponent<CardView>();
    // Each face is listed with the kind it stands for, which is what GetCardViewByType searches. A
    // new card kind needs its own entry here, or SetCard shows no face for it.
    view->_cardViews.push_back(
        {PictureFace<SilverCardView>("SilverCard", root->transform(), size, kSilverColour), AlbumCardType::SilverCard});
    view->_cardViews.push_back(
        {PictureFace<GoldCardView>("GoldCard", root->transform(), size, kGoldColour), AlbumCardType::GoldCard});
    return view;
}

LockedCardView* CollectionPrefabs::BuildCardBack(Engine::Transform* parent, Vector2 size) {
    GameObject* root = Node("CardBack", parent, {0.5f, 0.5f}, {0, 0}, size);
    Paint(root, kBackColour)->SetRaycastTarget(false);
    auto* back = root->AddComponent<LockedCardView>();
    // The question mark fills the place the picture has on a face, at half the card's size; its
    // font is 72 on a card 290 high.
    Label(Node("Mark", root->transform(), {0.5f, 0.5f}, {0, size.y * 0.02f}, size * 0.5f), "?",
          static_cast<int>(size.y / 4), {}, kWhiteText);
    // The same helpers as on the faces put stars and name in the same spots, so an owned and a
    // missing card of one size line up. Unlike a face, the back is left switched on.
    Stars(back, root->transform(), size);
    back->_cardNameText = NameLabel(root->transform(), size, kWhiteText);
    return back;
}

namespace {

GameObject* BuildAlbumThumb() {
    // Templates are built without a parent.
    Engine::Transform* parent = nullptr;
    GameObject* root = Node("AlbumThumb", parent, {0.5f, 0.5f}, {0, 0}, kThumbSize);
    Paint(root, UI::Palette::kCardWhite);
    auto* thumb = root->AddComponent<AlbumThumbView>();
    Clickable(root, thumb, &AlbumThumbView::OnViewClick);
    Engine::Transform* r = root->transform();

    // The thumbnail has two full-size layers, one for an unlocked album and one for a locked one.
    // Here the unlocked layer starts on and the locked one off.
    GameObject* unlocked = Stretch("Unlocked", r);
    thumb->_unlockedObject = unlocked;
    Engine::Transform* u = unlocked->transform();
    thumb->_albumThumbImage = Picture(Node("Picture", u, {0.5f, 1}, {0, -110}, {170, 170}), {});
    GameObject* name = Node("Name", u, {0.5f, 0}, {0, 110}, {kThumbSize.x - 20, 50});
    Label(name, "", 36);
    thumb->_albumNameText = name->AddComponent<Engine::LocalisedText>();
    // The progress bar, the "Complete!" text and the claim mark share one spot, 50 above the
    // bottom edge. The last two start hidden so that only the bar shows at first.
    GameObject* bar = Node("Bar", u, {0.5f, 0}, {0, 50}, {360, 44});
    Paint(bar, UI::Palette::kTrackNavy)->SetRaycastTarget(false);
    Engine::RectTransform* fillRect = UI::PopupParts::LeftFill(bar, UI::Palette::kFillGreen);
    auto* fill = fillRect->gameObject()->AddComponent<UI::UIPerfectFillSmooth>();
    fill->rect = fillRect;
    fill->zero = 0;
    fill->minusOne = 0;
    // Must match the bar's width of 360 set above, since the fill works from this number and not
    // from the bar itself.
    fill->totalWidth = 360;
    thumb->_perfectFill = fill;
    thumb->_albumStatusText =
        Label(Node("Status", bar->transform(), {0.5f, 0.5f}, {0, 0}, {360, 44}), "0/0", 30, {}, kWhiteText);
    GameObject* complete = Node("Complete", u, {0.5f, 0}, {0, 50}, {360, 50});
    Label(complete, "Complete!", 36, "Complete!", {.colour = CollectionPrefabs::kClaimColour});
    complete->SetActive(false);
    thumb->_completeText = complete;
    GameObject* claim = Node("ClaimMark", u, {0.5f, 0}, {0, 50}, {260, 56});
    Paint(claim, CollectionPrefabs::kClaimColour)->SetRaycastTarget(false);
    Label(Stretch("Label", claim->transform()), "Claim", 34, "Claim", kWhiteText);
    claim->SetActive(false);
    thumb->_claimButton = claim;
    // The new-card dot hangs on the root and not on the unlocked layer, so switching that layer
    // does not switch the dot. It is 56 wide and its centre is 30 in from the corner, which keeps
    // it 2 inside the edges.
    GameObject* dot = Node("NewCards", r, {1, 1}, {-30, -30}, {56, 56});
    Paint(dot, UI::Palette::kDotRed)->SetRaycastTarget(false);
    thumb->_newCardCount = Label(Stretch("Count", dot->transform()), "", 32, {}, kWhiteText);
    dot->SetActive(false);
    thumb->_redDot = dot;

    GameObject* locked = Stretch("Locked", r);
    Paint(locked, CollectionPrefabs::kLockedColour)->SetRaycastTarget(false);
    Engine::Transform* l = locked->transform();
    GameObject* icon = Node("Icon", l, {0.5f, 1}, {0, -110}, {150, 150});
    thumb->_lockedObjectIcon = Picture(icon, {});
    thumb->_lockedObjectIcon->SetColor(UI::Palette::kGrey);
    // The lock overlaps the lower right corner of the greyed icon: the icon ends 75 right of
    // centre and 185 down, while the lock covers 20 to 100 across and 120 to 200 down.
    GameObject* lock = Node("Lock", l, {0.5f, 1}, {60, -160}, {80, 80});
    Picture(lock, CollectionPrefabs::kLockSprite);
    thumb->_lockedObjectIconTransform = lock->transform();
    // Same position and size as the unlocked layer's name, so the name stays put when the album
    // unlocks.
    GameObject* lockedName = Node("Name", l, {0.5f, 0}, {0, 110}, {kThumbSize.x - 20, 50});
    Label(lockedName, "", 36, {}, kWhiteText);
    thumb->_lockedAreaName = lockedName->AddComponent<Engine::LocalisedText>();
    Label(Node("Hint", l, {0.5f, 0}, {0, 50}, {kThumbSize.x - 20, 44}), "Locked", 30, "Locked", kWhiteText);
    locked->SetActive(false);
    thumb->_lockedObject = locked;
    return root;
}

GameObject* BuildComingSoon() {
    Engine::Transform* parent = nullptr;
    // As large as an album thumbnail, so it fills a grid cell like one, but it has no click
    // handler.
    GameObject* root = Node("ComingSoon", parent, {0.5f, 0.5f}, {0, 0}, kThumbSize);
    Paint(root, UI::Palette::kTileSand)->SetRaycastTarget(false);
    Label(Stretch("Label", root->transform()), "More albums coming soon!", 34, "More albums coming soon!");
    return root;
}

GameObject* BuildFlyingCard() {
    Engine::Transform* parent = nullptr;
    // Half of kCardSize in each direction, with the same border of 8 as a full card: 110 - 94 =
    // 16, split over two sides.
    GameObject* root = Node("FlyingCard", parent, {0.5f, 0.5f}, {0, 0}, {110, 145});
    Paint(root, CollectionPrefabs::kGoldColour)->SetRaycastTarget(false);
    Paint(Node("Inner", root->transform(), {0.5f, 0.5f}, {0, 0}, {94, 129}), UI::Palette::kCardWhite)
        ->SetRaycastTarget(false);
    return root;
}

GameObject* BuildFlyingToken() {
    Engine::Transform* parent = nullptr;
    GameObject* root = Node("FlyingToken", parent, {0.5f, 0.5f}, {0, 0}, {70, 70});
    Picture(root, CollectionPrefabs::kWildCardSprite);
    return root;
}

}  // namespace

void CollectionPrefabs::RegisterTemplates() {
    // Registers the builder functions under their template names. This has to come before
    // Prefabs::Get asks for those names.
    Engine::Prefabs::Register(kAlbumThumbTemplate, &BuildAlbumThumb);
    Engine::Prefabs::Register(kComingSoonTemplate, &BuildComingSoon);
    Engine::Prefabs::Register(kFlyingCardTemplate, &BuildFlyingCard);
    Engine::Prefabs::Register(kFlyingTokenTemplate, &BuildFlyingToken);
}

CollectionView* CollectionPrefabs::BuildCollectionView(Engine::Transform* parent) {
    // Must stay first: the view's two template fields are fetched by name a few lines below.
    RegisterTemplates();
    GameObject* root = Stretch("CollectionView", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, kScreenPanel, "Collections");
    auto* view = root->AddComponent<CollectionView>();
    view->albumThumbTemplate = Engine::Prefabs::Get(kAlbumThumbTemplate);
    view->comingSoonTemplate = Engine::Prefabs::Get(kComingSoonTemplate);
    Engine::Transform* p = panel->transform();
    UI::PopupParts::CloseButton(panel, view, &CollectionView::OnCloseButtonClick);
    GameObject* info = Node("InfoButton", p, {0, 1}, {60, -60}, {90, 90});
    Paint(info, UI::Palette::kInfoBlue);
    Clickable(info, view, &CollectionView::OnInfoClick);
    Label(Stretch("Label", info->transform()), "i", 56, {}, kWhiteText);

    GameObject* content = Stretch("Content", p);
    // The canvas group covers the content node alone; the frame, close button and info button are
    // outside it and do not follow its changes.
    view->_contentCG = content->AddComponent<Engine::CanvasGroup>();
    Engine::Transform* c = content->transform();
    // The totals: complete albums, and cards owned of all cards.
    GameObject* totals = Node("Totals", c, {0.5f, 1}, {0, -175}, {kScreenPanel.x - 40, 70});
    Paint(totals, UI::Palette::kPageCream)->SetRaycastTarget(false);
    Engine::Transform* t = totals->transform();
    // Each label ends where its number starts, a space's width apart.
    constexpr float kLabelWidth = 220;
    constexpr float kLabelGap = 14;
    // Lays out a caption and its number from a left offset relative to the anchor, and returns the
    // number's label for the view to update. With left = 10, the caption covers 10 to 230 and the
    // number starts at 244. The caption is right-aligned and the number left-aligned, so the texts
    // meet at the gap whatever their length.
    const auto total = [&](const char* name, Vector2 anchor, float left, float width) {
        Label(Node(std::string(name) + "Label", t, anchor, {left + kLabelWidth / 2, 0}, {kLabelWidth, 60}), name, 32,
              name, {.alignment = Engine::TextAnchor::MiddleRight});
        return Label(Node(name, t, anchor, {left + kLabelWidth + kLabelGap + width / 2, 0}, {width, 60}), "0/0", 36, {},
                     {.alignment = Engine::TextAnchor::MiddleLeft});
    };
    view->_unlockedAlbumsText = total("Albums", {0, 0.5f}, 10, 120);
    // Anchored at the middle of the 980 wide strip, so the caption starts at 500 and the number
    // ends at 894, inside the strip.
    view->_unlockedCardText = total("Cards", {0.5f, 0.5f}, 10, 160);

    // Below the totals: the wild-card bar, then the albums in two columns, then the pack shop.
    GameObject* wildCards = Node("WildCardBar", c, {0.5f, 1}, {0, -280}, {kScreenPanel.x - 40, 130});
    view->wildCardBarParent = wildCards->transform();
    WildCardPrefabs::BuildProgress(wildCards->transform());
    // The shop's node is centred at 460 / 2 + 10 = 240 above the bottom, so it covers 10 to 470.
    GameObject* shop = Node("Shop", c, {0.5f, 0}, {0, kShopHeight / 2 + 10}, {kScreenPanel.x - 40, kShopHeight});
    CollectionShopPrefabs::BuildShop(shop->transform());
    // The albums get what is left: 1640 - 350 - 460 - 30 = 800. The 30 is the shop's bottom margin
    // of 10 and a gap of 20 between list and shop.
    const float listHeight = kScreenPanel.y - kThumbsTop - kShopHeight - 30;
    GameObject* window =
        Node("Albums", c, {0.5f, 1}, {0, -kThumbsTop - listHeight / 2}, {kScreenPanel.x - 40, listHeight});
    window->AddComponent<Engine::RectMask2D>();
    // Raycasts are left as they are here, unlike on the decorative paints, so that a drag starting
    // between thumbnails can reach the scroll view.
    Paint(window, UI::Palette::kClear);
    GameObject* list = Node("List", window->transform(), {0.5f, 1}, {0, 0}, {kScreenPanel.x - 40, listHeight});
    // With the pivot on the top edge the list grows downwards as rows are added. The position is
    // set again after the pivot so that the list's top meets the window's top.
    RectOf(list)->SetPivot({0.5f, 1});
    RectOf(list)->SetAnchoredPosition({0, 0});
    auto* grid = list->AddComponent<Engine::GridLayoutGroup>();
    grid->SetCellSize(kThumbSize);
    grid->SetSpacing({30, 30});
    grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    // Two columns take 2 * 440 + 30 = 910 of the 980 available; a third would not fit.
    grid->SetConstraintCount(2);
    grid->SetChildAlignment(Engine::TextAnchor::UpperCenter);
    auto* fitter = list->AddComponent<Engine::ContentSizeFitter>();
    // The list's height follows the grid's rows, which gives the scroll view its range. Without it
    // the list would keep the window's height and the lower rows could not be scrolled to.
    fitter->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* scroll = window->AddComponent<Engine::ScrollRect>();
    scroll->SetContent(RectOf(list));
    scroll->SetViewport(RectOf(window));
    scroll->SetHorizontal(false);
    view->_scrollRect = scroll;
    // Thumbnails belong under the list, where the grid places them, and not under the window.
    view->_albumThumbViewParent = list->transform();
    // Spent wild cards fly from the screen to their albums' thumbnails.
    WildCardPrefabs::AddDistribution(root);
    root->SetActive(false);
    return view;
}

CollectionInfoView* CollectionPrefabs::BuildCollectionInfoView(Engine::Transform* parent) {
    GameObject* root = Stretch("CollectionInfoView", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {900, 1000}, "How it works");
    auto* view = root->AddComponent<CollectionInfoView>();
    UI::PopupParts::CloseButton(panel, view, &CollectionInfoView::OnCloseButtonClick);
    Engine::Transform* p = panel->transform();
    GameObject* window = Node("Pager", p, {0.5f, 0.5f}, {0, -10}, {860, 700});
    // Clips the strip to the window, so that only the current page shows while the others lie
    // beside it.
    window->AddComponent<Engine::RectMask2D>();
    Paint(window, UI::Palette::kClear);
    struct Page {
        CollectionInfoType type;
        const char* sprite;
        const char* line;
    };
    // The order here is the page order. The strip's width, the page positions and pageCount all
    // follow from the table's length, so a new page needs only a new row.
    static constexpr Page kPages[] = {
        {CollectionInfoType::Album, "collection/albums/Garden",
         "Complete an album to win its rewards. New albums open as you reach new areas."},
        {CollectionInfoType::Card, "collection/cards/Garden_Rainbow",
         "Open card packs to find cards. Gold cards have more stars and are rarer."},
        {CollectionInfoType::WildCard, kWildCardSprite,
         "Cards you already own give points. A full bar gives a wild card, which unlocks any missing card."},
    };
    const auto count = static_cast<int>(std::size(kPages));
    GameObject* strip = Node("Pages", window->transform(), {0, 0.5f}, {0, 0}, {860.0f * count, 700});
    // The pivot on the left edge puts page 0 in the window at the start, with the later pages
    // running off to the right.
    RectOf(strip)->SetPivot({0, 0.5f});
    RectOf(strip)->SetAnchoredPosition({0, 0});
    // The strip must hold only these pages, in this order, because ShowView takes a page's sibling
    // index as its page number.
    for (int i = 0; i < count; ++i) {
        GameObject* page =
            Node("Page" + std::to_string(i + 1), strip->transform(), {0, 0.5f}, {430.0f + 860.0f * i, 0}, {820, 680});
        Paint(page, UI::Palette::kPageCream)->SetRaycastTarget(false);
        Picture(Node("Picture", page->transform(), {0.5f, 1}, {0, -170}, {240, 240}), kPages[i].sprite);
        Label(Node("Text", page->transform(), {0.5f, 0}, {0, 190}, {760, 300}), kPages[i].line, 38, kPages[i].line);
        // The animator is left empty, so ShowView opens the page without playing the entry
        // animation.
        view->_collectionInfoAnimators.push_back({kPages[i].type, page, {}});
    }
    auto* scroll = window->AddComponent<Engine::ScrollRect>();
    scroll->SetContent(RectOf(strip));
    scroll->SetViewport(RectOf(window));
    scroll->SetVertical(false);
    view->_horizontalScrollSnap = scroll;
    // GoToPage depends on this count. The strip can move 2580 - 860 = 1720, so page 1 at 0.5 is
    // shifted by 860, exactly one page. Left at its default of 1, the pager would stay on page 0.
    view->pageCount = count;
    // Both buttons sit on the panel, outside the strip, so they stay in place while the pages
    // move. At either end a further press keeps the same page, because GoToPage clamps the number.
    UI::PopupParts::LabelledButton("PreviousPage", p, {-300, -430}, {160, 100}, "<", view,
                                   &CollectionInfoView::OnPreviousPage);
    UI::PopupParts::LabelledButton("NextPage", p, {300, -430}, {160, 100}, ">", view, &CollectionInfoView::OnNextPage);
    root->SetActive(false);
    return view;
}

}  // namespace Orvyn::Collections

/*
 * Builds the object trees of the area list, its cards, the option chooser and the story picture,
 * and hands the created parts to the view components that drive them. Three views enter the view
 * catalogue during static initialisation, before any function here is called by name. The list and
 * the chooser copy their cards and thumbnails from templates fetched by name, so their builders
 * call Register before fetching. The public builders return with the root switched off, and the
 * card's inner panels start off too, so showing something is left to the view code.
 */
#include "meta/area_views/area_views_prefabs.h"

#include <string>
#include <utility>

#include "engine/localisation/localisation_params.h"
#include "engine/localisation/localised_text.h"
#include "engine/scene/prefab.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/vertical_layout_group.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "meta/downloads/download_progress.h"
#include "ui/helpers/popup_parts.h"
#include "ui/helpers/rect_of.h"
#include "ui/helpers/scrolling_row_list.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::MetaGame {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using UI::PopupParts::Clickable;
using UI::PopupParts::Label;
using UI::PopupParts::LabelledButton;
using UI::PopupParts::LabelLook;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Stretch;
using P = AreaViewsPrefabs;

constexpr Vector2 kListPanelSize{1000, 1640};
// Centred 60 below the middle of a panel reaching from 820 to -820, the window spans 630 to -750.
// That leaves the top 190 units for the title and the close button.
constexpr Vector2 kViewportSize{940, 1380};
constexpr Vector2 kPictureSize{280, 280};
constexpr float kPictureX = -280;
// The picture spans -280 ± 140, so -420 to -140. A 560 wide text centred on 150 spans -130 to 430,
// which clears the picture by 10 and stays inside the card's half width of 450. Widening either
// one means moving the other.
constexpr float kTextX = 150;
constexpr float kBarHeight = 44;
constexpr float kStripHeight = 500;
constexpr Vector2 kThumbnailSize{220, 240};
constexpr Vector2 kStoryPanelSize{900, 1060};

// The constant exists for its initialiser: nothing reads it, but computing it makes the Add call
// at static initialisation. The names and colours it relies on are constexpr, so they are ready
// whatever the order of initialisation.
[[maybe_unused]] const bool kCatalogued =
    UI::ViewCatalogue::Add(P::kAreasView, &P::BuildAreasView,
                           {{"_scrollRectEnsureVisible", &AreasView::_scrollRectEnsureVisible},
                            {"_parentRectTransform", &AreasView::_parentRectTransform}});

[[maybe_unused]] const bool kChooserCatalogued =
    UI::ViewCatalogue::Add(P::kOptionSelectionView, &P::BuildOptionSelectionView,
                           {{"_holderTransform", &OptionSelectionView::_holderTransform},
                            {"_closeButtonGO", &OptionSelectionView::_closeButtonGO}},
                           UI::ViewCatalogue::BackKey::Ignored);

// The lambda clears the flag on the catalogue's own instance. BuildPictureView itself leaves the
// flag alone, so pictures made from the template in Register keep the value their class gives
// them.
[[maybe_unused]] const bool kPictureCatalogued = UI::ViewCatalogue::Add(
    P::kPictureView,
    [](Engine::Transform* parent) {
        // The walk of every view shows it again after hiding it.
        PictureView* view = P::BuildPictureView(parent);
        if (view) view->destroyAfterHide = false;
        return view;
    },
    {{"_pictureImage", &PictureView::_pictureImage}, {"_captionText", &PictureView::_captionText}});

// Shared by the task progress bar and the download bar, so a change of colour shows in both.
const UI::PopupParts::FillBarLook kBar{.back = P::kBarBackColour, .fill = P::kBarFillColour};

// All three card panels take their picture from here, which keeps it in the same spot when a card
// changes state. White is the neutral tint, leaving a sprite's own colours as they are, and the
// image ignores raycasts so that it doesn't take touches.
Engine::Image* Picture(Engine::Transform* parent) {
    Engine::Image* image =
        Paint(Node("Picture", parent, {0.5f, 0.5f}, {kPictureX, -20}, kPictureSize), Engine::Color::white());
    image->SetRaycastTarget(false);
    return image;
}

// The string goes in twice, as the text and as Label's last argument. Texts that change at run
// time, such as the progress figures, leave that argument out.
Engine::Text* Caption(Engine::Transform* parent, const char* name, Vector2 position, const std::string& text,
                      int size) {
    return Label(Node(name, parent, {0.5f, 0.5f}, position, {560, 70}), text, size, text);
}

void BuildLockedPanel(AreaView* card, Engine::Transform* p) {
    GameObject* locked = Stretch("LockedAreaView", p);
    card->_lockedImage = Picture(locked->transform());
    // Replaces the white tint from Picture, so whichever sprite is set later is greyed without
    // separate artwork.
    card->_lockedImage->SetColor(P::kLockedColour);
    Caption(locked->transform(), "LockedText", {kTextX, -40}, "Locked", 40);
    locked->SetActive(false);
    card->_lockedAreaViewGO = locked;
}

void BuildRunningPanel(AreaView* card, Engine::Transform* p) {
    GameObject* running = Stretch("UnlockedAreaView", p);
    Engine::Transform* r = running->transform();
    card->_emptyImage = Picture(r);
    // The bar is centred on 90 and spans -120 to 300. The percentage beside it is centred on 380
    // and spans 310 to 450, ending exactly at the card's right edge, so a wider bar has no room to
    // grow to the right.
    GameObject* bar = Node("EditFillBar", r, {0.5f, 0.5f}, {kTextX - 60, -30}, {P::kBarWidth, kBarHeight});
    card->_editFillBar = UI::PopupParts::FillBar(bar, kBar);
    card->_progressText =
        Label(Node("ProgressText", r, {0.5f, 0.5f}, {kTextX + 230, -30}, {140, kBarHeight}), "0%", 36);
    LabelledButton("EditButton", r, {kTextX, -120}, {260, 90}, "Edit", card, &AreaView::OnEditButtonClick,
                   P::kEditColour);
    running->SetActive(false);
    card->_unlockedAreaViewGO = running;
}

void BuildCompletePanel(AreaView* card, Engine::Transform* p) {
    GameObject* complete = Stretch("CompleteAreaView", p);
    Engine::Transform* c = complete->transform();
    card->_completeImage = Picture(c);
    Caption(c, "CompletedText", {kTextX, -10}, "Completed", 36);
    GameObject* view = LabelledButton("ViewButton", c, {kTextX, -110}, {260, 90}, "View", card,
                                      &AreaView::OnViewButtonClick, P::kViewColour);
    // The view button and the download view share the position (150, -110) and would overlap. Both
    // start off, and code that shows one has to keep the other hidden.
    view->SetActive(false);
    card->_viewButtonGO = view;

    GameObject* download = Node("DownloadView", c, {0.5f, 0.5f}, {kTextX, -110}, {P::kBarWidth + 80, 110});
    GameObject* button = LabelledButton("DownloadButton", download->transform(), {0, 0}, {300, 90}, "Download", card,
                                        &AreaView::OnDownloadButtonClick, P::kDownloadColour);
    card->_downloadButton = button->GetComponent<Engine::Button>();
    card->_downloadButtonAnimation = button->AddComponent<UI::ScaleWithCurve>();
    // Lies over the middle of the download button: the bar covers 32 to -12 and the button 45 to
    // -45. The two are meant to replace one another, which is why the bar has its own switch in
    // _downloadFillBarGO.
    GameObject* bar = Node("DownloadFillBar", download->transform(), {0.5f, 0.5f}, {0, 10}, {P::kBarWidth, kBarHeight});
    card->_downloadFillBar = UI::PopupParts::FillBar(bar, kBar);
    // A child of the bar, so it appears and disappears with it. Its first value comes from the
    // same formatter class the downloads use, not from a literal that could drift from it.
    card->_downloadFillProgressText =
        Label(Node("ProgressText", bar->transform(), {0.5f, 0.5f}, {0, -kBarHeight}, {P::kBarWidth, kBarHeight}),
              AssetManagement::DownloadProgress::Text(0), 30);
    bar->SetActive(false);
    card->_downloadFillBarGO = bar;
    download->SetActive(false);
    card->_downloadViewGO = download;
    complete->SetActive(false);
    card->_completeAreaViewGO = complete;
}

}  // namespace

AreaView* AreaViewsPrefabs::BuildAreaView(Engine::Transform* parent) {
    GameObject* root = Node("AreaView", parent, {0.5f, 1}, {0, 0}, {kCardWidth, kCardHeight});
    Paint(root, kCardColour)->SetRaycastTarget(false);
    auto* card = root->AddComponent<AreaView>();
    Engine::Transform* p = root->transform();
    // The name (the area's name term, "Area : <n>") and the number ("Area 3").
    GameObject* header = Node("Header", p, {0.5f, 1}, {kTextX, -70}, {560, 80});
    // The name isn't known while building, so the text stays empty and the LocalisedText is kept
    // on the card to receive its term later.
    Label(header, {}, 48, {});
    card->_headersText.emplace_back(header->AddComponent<Engine::LocalisedText>());
    GameObject* number = Node("AreaNumber", p, {0.5f, 1}, {kTextX, -140}, {560, 60});
    auto* params = number->AddComponent<Engine::LocalisationParams>();
    // The {[Count]} placeholder is filled from the LocalisationParams on the same object, which is
    // why the card keeps params and not the text.
    Label(number, {}, 34, "Area {[Count]}");
    card->_areasNumberText.emplace_back(params);
    BuildLockedPanel(card, p);
    BuildRunningPanel(card, p);
    BuildCompletePanel(card, p);
    // GenerateView gives a copy its areaId and number before switching it on, so the template has
    // to stay off.
    root->SetActive(false);
    return card;
}

// Returns the plain object, as this strip has no component of its own to configure.
GameObject* AreaViewsPrefabs::BuildComingSoonAreaView(Engine::Transform* parent) {
    GameObject* root = Node("ComingSoonAreaView", parent, {0.5f, 1}, {0, 0}, {kCardWidth, 220});
    Paint(root, kStripColour)->SetRaycastTarget(false);
    Label(Node("Text", root->transform(), {0.5f, 0.5f}, {0, 0}, {kCardWidth - 40, 120}), "New areas coming soon!", 44,
          "New areas coming soon!");
    root->SetActive(false);
    return root;
}

AreasView* AreaViewsPrefabs::BuildAreasView(Engine::Transform* parent) {
    Register();
    GameObject* root = Stretch("AreasView", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, kListPanelSize, "Areas");
    auto* view = root->AddComponent<AreasView>();
    Engine::Transform* p = panel->transform();
    // Centred on (430, 760) in panel coordinates, so the 100 unit square ends 20 short of the
    // right edge and 10 short of the top.
    GameObject* close = LabelledButton("CloseButton", p, {kListPanelSize.x / 2 - 70, kListPanelSize.y / 2 - 60},
                                       {100, 100}, "X", view, &AreasView::OnCloseClick, kCloseColour);
    (void)close;

    // Pinned by its top edge, as the scroll centring measures cards from there.
    const UI::PopupParts::RowList list = UI::PopupParts::ScrollingRowList(
        "Viewport", p, {0.5f, 0.5f}, {0, -60}, kViewportSize,
        {.spacing = 24, .padding = {20, 20, 20, 20}, .rectMask = false, .contentAsTallAsWindow = false});
    view->_scrollRectEnsureVisible = UI::PopupParts::EnsureVisible(list);
    // GenerateView puts the cards under this content object, not under the viewport, so they move
    // with the scrolling.
    view->_parentRectTransform = list.content->transform();
    view->_areaViewPrefab = Engine::Prefabs::Get(kAreaView);
    view->_comingSoonAreaViewPrefab = Engine::Prefabs::Get(kComingSoonAreaView);
    root->SetActive(false);
    return view;
}

DecoreOptionView* AreaViewsPrefabs::BuildDecoreOptionView(Engine::Transform* parent) {
    GameObject* root = Node("DecoreOptionView", parent, {0.5f, 0.5f}, {0, 0}, kThumbnailSize);
    auto* option = root->AddComponent<DecoreOptionView>();
    // Made before the tile, so it lies behind it. It fills the full 220 x 240 while the tile
    // measures 200 x 220, which leaves a 10 unit rim visible around a selected option.
    GameObject* effect = Stretch("SelectEffect", root->transform());
    Paint(effect, kSelectedColour)->SetRaycastTarget(false);
    effect->SetActive(false);
    option->_selectEffectGO = effect;
    GameObject* tile =
        Node("Tile", root->transform(), {0.5f, 0.5f}, {0, 0}, {kThumbnailSize.x - 20, kThumbnailSize.y - 20});
    Paint(tile, kCardColour);
    Clickable(tile, option, &DecoreOptionView::OnSelectView);
    Engine::Image* image =
        Paint(Node("OptionImage", tile->transform(), {0.5f, 0.5f}, {0, 24}, {150, 150}), Engine::Color::white());
    // Lets a tap on the picture reach the tile, which carries the click handler.
    image->SetRaycastTarget(false);
    option->_optionImage = image;
    GameObject* caption = Node("Caption", tile->transform(), {0.5f, 0}, {0, 28}, {kThumbnailSize.x - 20, 50});
    Label(caption, {}, 32, {});
    option->_optionCaption = caption->AddComponent<Engine::LocalisedText>();
    root->SetActive(false);
    return option;
}

OptionSelectionView* AreaViewsPrefabs::BuildOptionSelectionView(Engine::Transform* parent) {
    Register();
    // A strip along the bottom, so the map above shows the option being tried.
    GameObject* root = Node("OptionSelectionView", parent, {0.5f, 0}, {0, kStripHeight / 2}, {1080, kStripHeight});
    Paint(root, kChooserColour);
    auto* view = root->AddComponent<OptionSelectionView>();
    Engine::Transform* p = root->transform();
    Label(Node("Title", p, {0.5f, 1}, {0, -40}, {700, 70}), "Choose a look", 44, "Choose a look");
    // Between the title and the buttons, so that no button covers a thumbnail, chosen or not.
    GameObject* holder = Node("Options", p, {0.5f, 0.5f}, {0, 20}, {1040, kThumbnailSize.y + 20});
    // With size control and expansion off, thumbnails keep their own 220 width. Four of them take
    // 4 * 220 + 3 * 30 = 970 of the 1040 available; a fifth would need 1220 and spill over both
    // ends.
    auto* row = holder->AddComponent<Engine::HorizontalLayoutGroup>();
    row->SetSpacing(30);
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    row->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    view->_holderTransform = holder->transform();
    // The buttons' centre is at -250 + 55 = -195, so they cover -150 to -240. The options holder
    // ends at -110, 40 above them. A change to the strip or thumbnail height shifts these figures.
    LabelledButton("SaveButton", p, {300, -kStripHeight / 2 + 55}, {260, 90}, "Save", view,
                   &OptionSelectionView::OnSaveButtonClick, kSaveColour);
    view->_closeButtonGO = LabelledButton("CloseButton", p, {-300, -kStripHeight / 2 + 55}, {260, 90}, "Close", view,
                                          &OptionSelectionView::OnCloseButtonClick, kCloseColour);
    view->_decoreOptionViewPrefab = Engine::Prefabs::Get(kDecoreOptionView);
    root->SetActive(false);
    return view;
}

PictureView* AreaViewsPrefabs::BuildPictureView(Engine::Transform* parent) {
    GameObject* root = Stretch("PictureView", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, kStoryPanelSize, "Story");
    auto* view = root->AddComponent<PictureView>();
    // A tap anywhere on the screen goes to the picture.
    Clickable(root, view, &PictureView::OnTap);
    Engine::Transform* p = panel->transform();
    // Measured from the panel's centre, the picture covers 360 to -240, the caption box -255 to
    // -425 and the hint -440 to -500. The gaps are 15 units, so enlarging one part means moving
    // its neighbours.
    Engine::Image* image =
        Paint(Node("Picture", p, {0.5f, 0.5f}, {0, 60}, {600, 600}), Engine::Color::white(), kDefaultStorySprite);
    image->SetRaycastTarget(false);
    view->_pictureImage = image;
    // Three lines' room between the picture and the hint: a story's caption may be a sentence
    // (an event's story tells the player what to do), and a line past the box would be cut.
    GameObject* caption = Node("Caption", p, {0.5f, 0.5f}, {0, -340}, {800, 170});
    Label(caption, {}, 44, {});
    view->_captionText = caption->AddComponent<Engine::LocalisedText>();
    Label(Node("Hint", p, {0.5f, 0}, {0, 60}, {800, 60}), "Tap to continue", 32, "Tap to continue");
    root->SetActive(false);
    return view;
}

// The templates are built without a parent and reduced to their root object. Both builders that
// fetch a template call this first, so either view can be built before the other. A new template
// fetched through Prefabs::Get needs its entry here.
void AreaViewsPrefabs::Register() {
    Engine::Prefabs::Register(kAreaView, [] { return BuildAreaView(nullptr)->gameObject(); });
    Engine::Prefabs::Register(kComingSoonAreaView, [] { return BuildComingSoonAreaView(nullptr); });
    Engine::Prefabs::Register(kDecoreOptionView, [] { return BuildDecoreOptionView(nullptr)->gameObject(); });
    Engine::Prefabs::Register(kPictureView, [] { return BuildPictureView(nullptr)->gameObject(); });
}

}  // namespace Orvyn::MetaGame

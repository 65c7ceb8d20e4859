/*
 * Builds the widget trees of the rave reviews in code and wires each view's references and clicks
 * along the way. Two namespace-scope initialisers add the popup and the overlay to the view
 * catalogue, each with its builder and its named fields. RegisterTemplates registers the flying
 * smiley and the feedback burst as prefabs, and BuildGradingView looks the smiley up under that
 * same name. The popup and the overlay are returned inactive and the board button with its face
 * inactive, so nothing shows just for having been built.
 */
#include "features/rave_reviews/views/rave_reviews_prefabs.h"

#include <string>

#include "board/grid/item_templates.h"
#include "engine/anim/particle_system.h"
#include "engine/assets/sprites.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/sprite_renderer.h"
#include "features/rave_reviews/rave_reviews_rules.h"
#include "meta/areas/decor_sparkles.h"
#include "ui/helpers/popup_parts.h"
#include "ui/helpers/rect_of.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::Feature::RaveReviews {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using UI::PopupParts::Clickable;
using UI::PopupParts::Label;
using UI::PopupParts::LabelledButton;
using UI::PopupParts::LabelLook;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Picture;
using UI::PopupParts::Stretch;

constexpr Vector2 kPopupSize{900, 1000};
constexpr const char* kGiftTerm = "Board items for the orders you are working on";
const LabelLook kWhiteText{.colour = UI::Palette::kWhite};

// A bar filled from its left edge by the image's fill amount.
Engine::Image* FillImage(GameObject* back) {
    Paint(back, UI::Palette::kTrackNavy)->SetRaycastTarget(false);
    Engine::Image* fill = Paint(Stretch("Fill", back->transform()), RaveReviewsPrefabs::kFillColour);
    // With a horizontal fill from the left, an amount of 0.4 draws the left 40 per cent of the
    // image. It starts at 0, an empty bar, until the holder of the returned image sets it.
    fill->SetType(Engine::Image::Type::Filled);
    fill->SetFillMethod(Engine::Image::FillMethod::Horizontal);
    fill->SetFillOrigin(static_cast<int>(Engine::Image::OriginHorizontal::Left));
    fill->SetFillAmount(0);
    fill->SetRaycastTarget(false);
    return fill;
}

// A tooltip bubble over its anchor, hidden until shown.
UI::TextToolTipUi* Tooltip(Engine::Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* bubble = Node("ToolTip", parent, anchor, position, size);
    Paint(bubble, UI::Palette::kToastNavy)->SetRaycastTarget(false);
    auto* tooltip = bubble->AddComponent<UI::TextToolTipUi>();
    GameObject* text = Stretch("Text", bubble->transform());
    // The string goes in twice, as the text and as the localisation term, and the tooltip keeps
    // the label's LocalisedText so that the term can be changed later. BuildPopup does so for the
    // gift; the board button keeps this one.
    Label(text, kAlmostThereTerm, 28, kAlmostThereTerm, kWhiteText);
    tooltip->_toolTipText = text->GetComponent<Engine::LocalisedText>();
    bubble->SetActive(false);
    return tooltip;
}

// The bool exists only so that Add runs during static initialisation; nothing reads it. Each row
// ties a string key to a member, and the compiler checks only the member pointer: a mistyped key
// still compiles.
[[maybe_unused]] const bool kPopupCatalogued =
    UI::ViewCatalogue::Add(RaveReviewsPrefabs::kPopup, &RaveReviewsPrefabs::BuildPopup,
                           {{"_descriptionText", &RaveReviewView::_descriptionText},
                            {"_claimButton", &RaveReviewView::_claimButton},
                            {"_okButton", &RaveReviewView::_okButton},
                            {"_progressText", &RaveReviewView::_progressText},
                            {"_progressBar", &RaveReviewView::_progressBar},
                            {"_giftToolTipUI", &RaveReviewView::_giftToolTipUI},
                            {"_normalSmiley", &RaveReviewView::_normalSmiley},
                            {"_excitedSmiley", &RaveReviewView::_excitedSmiley}});
// Lists just the two references that BuildGradingView fills; the view's other public fields keep
// their defaults.
[[maybe_unused]] const bool kGradingCatalogued =
    UI::ViewCatalogue::Add(RaveReviewsPrefabs::kGradingView, &RaveReviewsPrefabs::BuildGradingView,
                           {{"animationTemplate", &RaveReviewGradingView::animationTemplate},
                            {"spawnFrom", &RaveReviewGradingView::spawnFrom}});

}  // namespace

void RaveReviewsPrefabs::RegisterTemplates() {
    Engine::Prefabs::Register(kFlyingSmiley, [] {
        // Made with a RectTransform because it flies on a canvas and needs a size there, unlike
        // the feedback burst, which is a plain world object.
        GameObject* root = GameObject::CreateWith<Engine::RectTransform>("FlyingSmiley");
        UI::RectOf(root)->SetSizeDelta({72, 72});
        Picture(root, kSmileySprite);
        return root;
    });
    Engine::Prefabs::Register(kFeedbackParticle, [] { return BuildFeedbackParticle(); });
}

GameObject* RaveReviewsPrefabs::BuildFeedbackParticle() {
    // A world object at a board cell: a one-shot burst, seen as sparkle glyphs around the item
    // for as long as the burst lives.
    GameObject* root = GameObject::Create("RaveReviewFeedback");
    // Plays once on waking, so whoever places the effect need not start it. With kFeedbackSeconds
    // at 1.2 a particle lives 0.6 seconds.
    auto* burst = root->AddComponent<Engine::ParticleSystem>();
    burst->main.loop = false;
    burst->main.playOnAwake = true;
    burst->main.duration = kFeedbackSeconds;
    burst->main.startLifetime = Engine::MinMaxCurve(kFeedbackSeconds * 0.5f);
    // Offsets from the root's centre, less than 0.4 on either axis, which keeps the glyphs'
    // centres within an item about one unit wide.
    const Engine::Vector3 places[] = {{-0.32f, 0.3f, 0}, {0.34f, 0.18f, 0}, {0.02f, -0.36f, 0}};
    for (const Engine::Vector3& place : places) {
        GameObject* glyph = GameObject::Create("Sparkle", root->transform());
        glyph->transform()->SetLocalPosition(place);
        auto* renderer = glyph->AddComponent<Engine::SpriteRenderer>();
        renderer->SetSprite(Engine::Sprites::Get(kSparkleSprite).get());
        // One step above the board's markers, so that a marker on the same item does not cover the
        // sparkle.
        renderer->SetSortingOrder(CoreGame::ItemTemplates::kMarkerSortingOrder + 1);
        // Scales the glyph to kSparkleSize whatever the size of the art: a sprite drawn 0.9 by 1.8
        // units gets a scale of 0.5 by 0.25 and ends up 0.45 square, so art that is not square is
        // stretched. A missing sprite or a zero side leaves the scale alone, which avoids a null
        // access and a division by zero.
        if (const Engine::Sprite* picture = renderer->sprite()) {
            const Engine::Vector2 drawn = picture->worldSize();
            if (drawn.x > 0 && drawn.y > 0)
                glyph->transform()->SetLocalScale({kSparkleSize / drawn.x, kSparkleSize / drawn.y, 1});
        }
        // All three glyphs share the single burst on the root, so one particle system governs them
        // together.
        auto* shown = glyph->AddComponent<MetaGame::DecorSparkles>();
        shown->effect = burst;
        shown->glyph = renderer;
    }
    return root;
}

RaveReviewView* RaveReviewsPrefabs::BuildPopup(Engine::Transform* parent) {
    GameObject* root = Stretch("RaveReviewView", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, kPopupSize, "Rave Reviews");
    // The component sits on the full-size root, not on the panel, and is added before the buttons
    // because their clicks bind to it.
    auto* popup = root->AddComponent<RaveReviewView>();
    Engine::Transform* p = panel->transform();

    // The calm face while the round fills, the excited one once it is complete.
    GameObject* faces = Node("Smileys", p, {0.5f, 0.5f}, {0, 220}, {260, 260});
    Paint(faces, kButtonColour)->SetRaycastTarget(false);
    GameObject* normal = Node("NormalSmiley", faces->transform(), {0.5f, 0.5f}, {0, 0}, {220, 220});
    Picture(normal, kSmileySprite);
    popup->_normalSmiley = normal;
    GameObject* excited = Node("ExcitedSmiley", faces->transform(), {0.5f, 0.5f}, {0, 0}, {220, 220});
    Picture(excited, kExcitedSprite);
    // The tree is built in its unfinished state; SetProgress switches the two faces each time the
    // popup is shown.
    excited->SetActive(false);
    popup->_excitedSmiley = excited;

    // "4/10" on the bar, the smiley beside it, and the gift whose tooltip says what it holds.
    GameObject* bar = Node("ProgressBar", p, {0.5f, 0.5f}, {-40, 10}, {560, 60});
    popup->_progressBar = UI::PopupParts::FillBar(bar, {UI::Palette::kTrackNavy, kFillColour});
    popup->_progressText =
        Label(Node("Text", bar->transform(), {0.5f, 0.5f}, {0, 0}, {400, 60}), "0/0", 38, {}, kWhiteText);
    Picture(Node("Smiley", bar->transform(), {0, 0.5f}, {-10, 0}, {80, 80}), kSmileySprite);
    // With centred pivots the bar's right edge is at -40 + 280 = 240 and the gift's left edge at
    // 300 - 55 = 245, so widening either one makes them overlap.
    GameObject* gift = Node("GiftButton", p, {0.5f, 0.5f}, {300, 10}, {110, 110});
    Paint(gift, UI::Palette::kGiftGreen);
    Picture(Node("Icon", gift->transform(), {0.5f, 0.5f}, {0, 0}, {90, 90}), kGiftSprite);
    Clickable(gift, popup, &RaveReviewView::OnGiftToolTipButtonClick);
    // Shifted 150 to the left to stay inside the panel. With centred pivots its right edge is at
    // 300 - 150 + 260 = 410, within the panel's half width of 450; straight above the gift it
    // would reach 560.
    popup->_giftToolTipUI = Tooltip(gift->transform(), {0.5f, 1}, {-150, 90}, {520, 110});
    popup->_giftToolTipUI->_toolTipText->SetTerm(kGiftTerm);

    GameObject* description = Node("Description", p, {0.5f, 0.5f}, {0, -140}, {780, 160});
    Label(description, RaveReviewView::kInProgressTerm, 36, RaveReviewView::kInProgressTerm);
    // SetProgress swaps the in-progress and complete terms through this reference.
    popup->_descriptionText = description->GetComponent<Engine::LocalisedText>();

    // OK and Claim share one place and size. ShowView activates exactly one of them, so a change
    // to either button's activation must keep the two opposite.
    const Vector2 buttonPosition{0, -350};
    const Vector2 buttonSize{380, 120};
    popup->_okButton =
        LabelledButton("OkButton", p, buttonPosition, buttonSize, "OK", popup, &RaveReviewView::OnOKButtonClick);
    GameObject* claim = LabelledButton("ClaimButton", p, buttonPosition, buttonSize, "Claim", popup,
                                       &RaveReviewView::OnClaimButtonClick, UI::Palette::kClaimGreen);
    claim->SetActive(false);
    popup->_claimButton = claim;

    GameObject* close = Node("CloseButton", p, {1, 1}, {-60, -60}, {90, 90});
    Paint(close, UI::Palette::kCloseRed);
    Label(Stretch("Label", close->transform()), "X", 52, {}, kWhiteText);
    Clickable(close, popup, &RaveReviewView::OnCloseButtonClick);

    root->SetActive(false);
    return popup;
}

RaveReviewGradingView* RaveReviewsPrefabs::BuildGradingView(Engine::Transform* parent) {
    // Clear and taking no taps: the smileys fly over the board as it is.
    GameObject* root = Stretch("RaveReviewGradingView", parent);
    Paint(root, UI::Palette::kClear)->SetRaycastTarget(false);
    auto* view = root->AddComponent<RaveReviewGradingView>();
    // The name has to be the one RegisterTemplates registers; the overlay plays nothing without a
    // template.
    view->animationTemplate = Engine::Prefabs::Get(kFlyingSmiley);
    // The smileys leave from the board bar's button, low on the screen.
    GameObject* spawn = Node("SpawnFrom", root->transform(), {0.5f, 0}, {80, 90}, {10, 10});
    // An unpainted node that serves only as a position. It is fixed at the bottom centre of the
    // overlay, 80 across and 90 up, and is not read from the button: if the button moves on the
    // bar, this point has to be moved by hand.
    view->spawnFrom = spawn->transform();
    root->SetActive(false);
    return view;
}

RaveReviewButton* RaveReviewsPrefabs::BuildButton(Engine::Transform* parent, Vector2 anchor, Vector2 position) {
    GameObject* holder = Node("RaveReviewButton", parent, anchor, position, kButtonSize);
    // The component belongs to the holder, which stays active, while the tile and the bar hang
    // under the face. Hiding the face therefore does not deactivate the component.
    auto* button = holder->AddComponent<RaveReviewButton>();
    GameObject* face = Stretch("Face", holder->transform());
    GameObject* tile = Node("SmileyTile", face->transform(), {0.5f, 1}, {0, -52}, {104, 104});
    Paint(tile, kButtonColour);
    Clickable(tile, button, &RaveReviewButton::OnClick_RaveReviewButton);
    GameObject* normal = Node("NormalSmiley", tile->transform(), {0.5f, 0.5f}, {0, 0}, {84, 84});
    Picture(normal, kSmileySprite);
    button->_normalSmiley = normal;
    GameObject* excited = Node("ExcitedSmiley", tile->transform(), {0.5f, 0.5f}, {0, 0}, {84, 84});
    Picture(excited, kExcitedSprite);
    excited->SetActive(false);
    button->_excitedSmiley = excited;
    GameObject* sparkle = Node("Sparkle", tile->transform(), {0.5f, 0.5f}, {0, 0}, {116, 116});
    Paint(sparkle, UI::Palette::kRibbonGold)->SetRaycastTarget(false);
    // Created after the two smileys, so without this it would be drawn over them; as first sibling
    // it lies behind both. At 116 on a tile of 104 it shows as a rim of 6 on each side.
    sparkle->transform()->SetAsFirstSibling();
    sparkle->SetActive(false);
    // A painted square here, not a particle system, despite the field's name.
    button->_particleSystemEffect = sparkle;
    GameObject* mark = Node("Exclamation", tile->transform(), {1, 1}, {-6, -6}, {38, 38});
    // The mark ignores raycasts, leaving the tap to the tile that carries the click.
    Paint(mark, UI::Palette::kDotRed)->SetRaycastTarget(false);
    Label(Stretch("Text", mark->transform()), "!", 28, {}, kWhiteText);
    mark->SetActive(false);
    button->_exclamationMark = mark;
    button->_smileyTarget = tile->transform();

    // "collected/required" over the bar below the tile.
    GameObject* bar = Node("ProgressBar", face->transform(), {0.5f, 0}, {0, 22}, {116, 40});
    button->_progressBar = FillImage(bar);
    // Added after FillImage has made the fill, so the numbers are drawn over it.
    button->_progressText = Label(Stretch("Text", bar->transform()), "0/0", 26, {}, kWhiteText);

    // Hung from the holder, not the face, so its visibility does not depend on the face being
    // shown, and as the later sibling it is drawn over the face.
    button->_progressToolTipUI = Tooltip(holder->transform(), {0.5f, 1}, {0, 70}, {360, 90});
    button->_button = face;
    face->SetActive(false);
    return button;
}

}  // namespace Orvyn::Feature::RaveReviews

/*
 * Builds the dice event's user interface in code: the home button, the progress widget, the board
 * screen and the popups around it. Small helpers make canvases, pictures, tiles and bars; the
 * public builders assemble them, store pointers to the parts in the view components and hand the
 * root back, mostly inactive. BuildScreen is the centre: it lays out the ring of tiles and then
 * builds the screen's popups under the same parent, so canvas sorting orders decide what is drawn
 * on top. Static registrations tell the view catalogue which builder and which fields belong to
 * each view.
 */
#include "features/dice_roll/views/dice_roll_prefabs.h"

#include <string>

#include "engine/input/graphic_raycaster.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "engine/ui/widgets/slider.h"
#include "features/dice_roll/views/dice_roll_announcement_popup.h"
#include "features/dice_roll/views/dice_roll_cash_rain_note.h"
#include "features/dice_roll/views/dice_roll_cash_rain_view.h"
#include "features/dice_roll/views/dice_roll_event_button.h"
#include "features/dice_roll/views/dice_roll_game_play_view.h"
#include "features/dice_roll/views/dice_roll_iap_offer_view.h"
#include "features/dice_roll/views/dice_roll_iap_view.h"
#include "features/dice_roll/views/dice_roll_multiplier_toast_message.h"
#include "features/dice_roll/views/dice_roll_mystery_card_view.h"
#include "features/dice_roll/views/dice_roll_offer_view.h"
#include "features/dice_roll/views/dice_roll_reward_road_popup.h"
#include "features/dice_roll/views/dice_roll_reward_toast_message.h"
#include "features/dice_roll/views/dice_roll_reward_view.h"
#include "features/dice_roll/views/dice_roll_tile_slot.h"
#include "features/dice_roll/views/dice_roll_vault_match_progress_bar.h"
#include "features/dice_roll/views/dice_roll_vault_match_progress_slot.h"
#include "features/dice_roll/views/dice_roll_vault_match_slot.h"
#include "features/dice_roll/views/dice_roll_vault_match_view.h"
#include "features/dice_roll/views/multi_object_animation.h"
#include "ui/helpers/palette.h"
#include "ui/helpers/popup_parts.h"
#include "ui/helpers/re_confirmation_prefabs.h"
#include "ui/layout/scroll_rect_ensure_visible.h"
#include "ui/reward_popup/reward_item_view.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::Feature::DiceRollEvent {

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

constexpr Engine::Color kBoardGreen{0.20f, 0.55f, 0.38f, 1};
constexpr Engine::Color kTileCream{0.99f, 0.95f, 0.84f, 1};
constexpr Engine::Color kMiniGamePurple{0.62f, 0.45f, 0.86f, 1};
constexpr Engine::Color kMysteryGold{0.99f, 0.80f, 0.25f, 1};
constexpr Engine::Color kVaultSteel{0.55f, 0.62f, 0.70f, 1};
constexpr Engine::Color kDoorGrey{0.35f, 0.38f, 0.42f, 1};
constexpr Engine::Color kRollOrange{0.96f, 0.55f, 0.15f, 1};
const LabelLook kWhiteText{.colour = UI::Palette::kWhite};
// These strings are passed as localisation terms, several of them also as the label's initial
// text, so rewording one changes the term that is looked up as well.
constexpr const char* kAllStagesTerm = "All stages complete!";
constexpr const char* kInfoLine1 = "Serve orders to earn dice.";
constexpr const char* kInfoLine2 = "Roll to hop round the board and win the tile you land on.";
constexpr const char* kInfoLine3 = "Land on a game tile to play it: its notes are multiplied!";
constexpr const char* kInfoLine4 = "Spend your notes on the rewards of the road.";
constexpr const char* kOpenChestTerm = "Open the chest";
constexpr const char* kChestTipTerm = "The chest holds";
constexpr const char* kChestSprite = "dice_roll/chest";

using Catalogue = UI::ViewCatalogue;
// The registration happens while the flag is initialised, before any view is asked for by name;
// the flag's value is not read. Each pair ties a field's name to its member pointer, so the list
// has to follow the fields of the view class.
[[maybe_unused]] const bool kScreenCatalogued =
    Catalogue::Add(DiceRollPrefabs::kScreen, &DiceRollPrefabs::BuildScreen,
                   {{"_canvas", &DiceRollGamePlayView::_canvas},
                    {"board", &DiceRollGamePlayView::board},
                    {"noteText", &DiceRollGamePlayView::noteText},
                    {"diceText", &DiceRollGamePlayView::diceText},
                    {"multiplierText", &DiceRollGamePlayView::multiplierText},
                    {"timerText", &DiceRollGamePlayView::timerText},
                    {"token", &DiceRollGamePlayView::token},
                    {"rollButton", &DiceRollGamePlayView::rollButton},
                    {"closeButton", &DiceRollGamePlayView::closeButton},
                    {"dieObject", &DiceRollGamePlayView::dieObject},
                    {"noteCounterTarget", &DiceRollGamePlayView::noteCounterTarget},
                    {"noteSpreadAnimation", &DiceRollGamePlayView::noteSpreadAnimation},
                    {"rewardToast", &DiceRollGamePlayView::rewardToast}});

// Registered with the back key ignored, unlike the road popup and the board screen, which take the
// catalogue's default.
[[maybe_unused]] const bool kAnnouncementCatalogued =
    Catalogue::Add(DiceRollPrefabs::kAnnouncementPopup, &DiceRollPrefabs::BuildAnnouncementPopup,
                   {{"timerText", &DiceRollAnnouncementPopUp::timerText},
                    {"timerFrame", &DiceRollAnnouncementPopUp::timerFrame},
                    {"announcementGroup", &DiceRollAnnouncementPopUp::announcementGroup},
                    {"runningGroup", &DiceRollAnnouncementPopUp::runningGroup},
                    {"endedAfterCompletionGroup", &DiceRollAnnouncementPopUp::endedAfterCompletionGroup},
                    {"endedBeforeCompletionGroup", &DiceRollAnnouncementPopUp::endedBeforeCompletionGroup},
                    {"closeButton", &DiceRollAnnouncementPopUp::closeButton},
                    {"infoText", &DiceRollAnnouncementPopUp::infoText}},
                   Catalogue::BackKey::Ignored);
// The ignored back key agrees with the card's own empty OnBack: the reward is collected through
// its button.
[[maybe_unused]] const bool kMysteryCardCatalogued =
    Catalogue::Add(DiceRollPrefabs::kMysteryCard, &DiceRollPrefabs::BuildMysteryCard,
                   {{"cardImage", &DiceRollMysteryCardView::cardImage},
                    {"rewardImage", &DiceRollMysteryCardView::rewardImage},
                    {"rewardCountText", &DiceRollMysteryCardView::rewardCountText},
                    {"multiplierText", &DiceRollMysteryCardView::multiplierText},
                    {"infoText", &DiceRollMysteryCardView::infoText},
                    {"multiplierBaseImage", &DiceRollMysteryCardView::multiplierBaseImage}},
                   Catalogue::BackKey::Ignored);
[[maybe_unused]] const bool kRoadCatalogued =
    Catalogue::Add(DiceRollPrefabs::kRoadPopup, &DiceRollPrefabs::BuildRoadPopup,
                   {{"_canvas", &DiceRollRewardRoadPopUp::_canvas},
                    {"noteText", &DiceRollRewardRoadPopUp::noteText},
                    {"timerText", &DiceRollRewardRoadPopUp::timerText},
                    {"keyText", &DiceRollRewardRoadPopUp::keyText},
                    {"keyFillBar", &DiceRollRewardRoadPopUp::keyFillBar},
                    {"rewardToolTipUI", &DiceRollRewardRoadPopUp::rewardToolTipUI},
                    {"rowsParent", &DiceRollRewardRoadPopUp::rowsParent},
                    {"keyBar", &DiceRollRewardRoadPopUp::keyBar},
                    {"scrollRectEnsureVisible", &DiceRollRewardRoadPopUp::scrollRectEnsureVisible},
                    {"chestObject", &DiceRollRewardRoadPopUp::chestObject},
                    {"chestAnimation", &DiceRollRewardRoadPopUp::chestAnimation},
                    {"allStageCompletePanel", &DiceRollRewardRoadPopUp::allStageCompletePanel},
                    {"allStageCompleteCloseButton", &DiceRollRewardRoadPopUp::allStageCompleteCloseButton}});
// The bound field belongs to the shared confirmation class, since this popup has no view class of
// its own.
[[maybe_unused]] const bool kConfirmationCatalogued =
    Catalogue::Add(DiceRollPrefabs::kLeaveConfirmation, &DiceRollPrefabs::BuildLeaveConfirmation,
                   {{"messageText", &UI::ReConfirmationPopup::messageText}});

// Gives a root its own canvas at the same sorting order as the nearest canvas above it, or 0 when
// there is none. The search starts at the parent, so the canvas added here cannot be the one
// found. Callers that must lie over the board screen raise the order by 1 afterwards.
Engine::Canvas* OwnCanvas(GameObject* root, Engine::Transform* parent) {
    const Engine::Canvas* enclosing = parent ? parent->gameObject()->GetComponentInParent<Engine::Canvas>(true) : nullptr;
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(enclosing ? enclosing->sortingOrder() : 0);
    // With a canvas of its own the root also needs its own raycaster, or the buttons under it
    // would get no taps.
    root->AddComponent<Engine::GraphicRaycaster>();
    return canvas;
}

// A picture that takes no taps, so it can lie over a button without stealing its clicks.
Engine::Image* Glyph(GameObject* object, const std::string& sprite) {
    Engine::Image* image = Picture(object, sprite);
    image->SetRaycastTarget(false);
    return image;
}

// The plain coloured counterpart of Glyph, also transparent to taps. Anything that must be
// clickable is painted with Paint directly instead.
Engine::Image* Flat(GameObject* object, Engine::Color colour) {
    Engine::Image* image = Paint(object, colour);
    image->SetRaycastTarget(false);
    return image;
}

// A badge in the parent's top right corner: the dice count on a red disc, hidden until set.
Engine::Text* CountBadge(Engine::Transform* parent) {
    GameObject* badge = Node("DiceBadge", parent, {1, 1}, {-14, -14}, {64, 44});
    Flat(badge, UI::Palette::kDotRed);
    Engine::Text* text = Label(Stretch("Count", badge->transform()), "", 28, {}, kWhiteText);
    badge->SetActive(false);
    return text;
}

// One note of a burst.
GameObject* BuildNoteIcon() {
    // Built without a parent because it serves as the template registered under kNoteTemplate,
    // from which the burst takes its icons.
    GameObject* root = Node("DiceRollNoteIcon", nullptr, {0.5f, 0.5f}, {0, 0}, {64, 64});
    Glyph(root, DiceRollPrefabs::kNoteSprite);
    return root;
}

// Builds one tile of the ring, with index counted from 0. The tile has a fixed root, a body that
// holds everything visible, and a few empty marker points for the animations.
DiceRollTileSlot* Tile(Engine::Transform* ring, int index) {
    const Vector2 cell = DiceRollPrefabs::RingCell(index);
    // Shifts the grid so that its middle falls on the ring's centre. With a side of 5, half is 2,
    // so cell {0, 0} lies two pitches left and two pitches down, and cell {2, 4} lies straight
    // above the centre.
    const float half = static_cast<float>(DiceRollPrefabs::kRingSide - 1) / 2.0f;
    const Vector2 at{(cell.x - half) * DiceRollPrefabs::kTilePitch, (cell.y - half) * DiceRollPrefabs::kTilePitch};
    const float size = DiceRollPrefabs::kTileSize;
    GameObject* root = Node("Tile" + std::to_string(index + 1), ring, {0.5f, 0.5f}, at, {size, size});
    auto* slot = root->AddComponent<DiceRollTileSlot>();
    // Tile ids start at 1 while the index starts at 0: index 0 becomes Tile1 with id 1.
    slot->tileId = index + 1;
    // The visible parts hang on the body and the marker points on the root, so moving or scaling
    // tileParent leaves the points where they are.
    GameObject* body = Node("Body", root->transform(), {0.5f, 0.5f}, {0, 0}, {size, size});
    slot->tileParent = body->transform();
    // Makes one full-size look for the tile, hidden at first. The four looks lie on top of each
    // other, so the slot has to show the one that fits its tile. A null sprite gives a plain face
    // without a glyph.
    auto face = [&](const std::string& name, Engine::Color colour, const char* sprite) {
        GameObject* f = Stretch(name, body->transform());
        Flat(f, colour);
        if (sprite) Glyph(Node("Glyph", f->transform(), {0.5f, 0.5f}, {0, 0}, {80, 80}), sprite);
        f->SetActive(false);
        return f;
    };
    slot->normalGO = face("Normal", kTileCream, nullptr);
    slot->miniGameGO = face("MiniGame", kMiniGamePurple, "dice_roll/mini_game");
    slot->mysteryGO = face("Mystery", kMysteryGold, "dice_roll/mystery");
    slot->vaultGO = face("Vault", kVaultSteel, "dice_roll/vault");
    // A child of the vault face, so the door is visible only while that face is.
    GameObject* door = Node("VaultDoor", slot->vaultGO->transform(), {0.5f, 0}, {0, 14}, {90, 22});
    Flat(door, kDoorGrey);
    slot->vaultDoor = door->transform();
    // The closed position is read back after placement, because the local position depends on the
    // anchor and not just on the offset given above. The open position is derived from it, 26
    // lower, which is more than the door's own height of 22.
    slot->vaultDoorClosePos = door->transform()->localPosition();
    slot->vaultDoorOpenPos = slot->vaultDoorClosePos + Engine::Vector3{0, -26, 0};
    // Added after the faces so that the icon and the count are drawn over whichever face is
    // showing. It stays hidden until the tile has a reward to show.
    GameObject* holder = Node("Reward", body->transform(), {0.5f, 0.5f}, {0, 8}, {size, size});
    slot->rewardImage = Glyph(Node("Icon", holder->transform(), {0.5f, 0.5f}, {0, 10}, {70, 70}), DiceRollPrefabs::kNoteSprite);
    slot->rewardCountText = Label(Node("Count", holder->transform(), {0.5f, 0}, {0, 16}, {size, 34}), "", 26);
    holder->SetActive(false);
    // Three markers without graphics: the tile's middle, a point 20 above it and one 160 above it.
    // Their size of 4 has no visible effect.
    slot->centerPos = Node("Centre", root->transform(), {0.5f, 0.5f}, {0, 0}, {4, 4})->transform();
    slot->startSpreadPos = Node("SpreadStart", root->transform(), {0.5f, 0.5f}, {0, 20}, {4, 4})->transform();
    slot->spreadPos = Node("SpreadPoint", root->transform(), {0.5f, 0.5f}, {0, 160}, {4, 4})->transform();
    return slot;
}

// The road's key bar: a bar filled by the completed stages, "keys/stages" on it and the key at
// its left end. Returns the bar's root, which the all-complete sequence shrinks away.
Engine::Transform* KeyBar(Engine::Transform* panel, DiceRollRewardRoadPopUp* road) {
    GameObject* keys = Node("Keys", panel, {1, 1}, {-140, -170}, {240, 70});
    GameObject* track = Node("FillBar", keys->transform(), {0.5f, 0.5f}, {16, 0}, {200, 44});
    // The track on a child of its own: the slider, not interactable, would grey an image of its object.
    Flat(Stretch("Track", track->transform()), UI::Palette::kTrackNavy);
    GameObject* area = Stretch("FillArea", track->transform());
    GameObject* fill = Stretch("Fill", area->transform());
    Flat(fill, kBoardGreen);
    auto* slider = track->AddComponent<Engine::Slider>();
    // The cast is unchecked and relies on Stretch making its objects with a RectTransform.
    slider->SetFillRect(static_cast<Engine::RectTransform*>(fill->transform()));
    slider->SetInteractable(false);
    // With a range of 0 to 1 the slider's value is a share of the bar: 2 stages of 5 correspond to
    // 0.4.
    slider->SetMinValue(0);
    slider->SetMaxValue(1);
    slider->SetValue(0);
    road->keyFillBar = track->AddComponent<UI::FillBar>();
    road->keyFillBar->slider = slider;
    road->keyText = Label(Stretch("Text", track->transform()), "0/0", 32, {}, kWhiteText);
    Glyph(Node("Icon", keys->transform(), {0, 0.5f}, {24, 0}, {64, 64}), "dice_roll/key");
    // The whole group is returned, not just the track, so the key icon goes away together with the
    // bar.
    return keys->transform();
}

// Under the chest, over the rows: the chest's rewards side by side.
UI::RewardToolTipUI* ChestToolTip(Engine::Transform* panel) {
    GameObject* root = Node("ChestToolTip", panel, {1, 1}, {-315, -345}, {560, 200});
    Flat(root, UI::Palette::kTrackNavy);
    // Its pointer, up at the chest.
    GameObject* pointer = Node("Pointer", root->transform(), {0.5f, 1}, {0, 8}, {36, 36});
    Flat(pointer, UI::Palette::kTrackNavy);
    // A square turned by 45 degrees reads as an arrow tip: half its diagonal is about 25 against
    // 18 for half its side, so its corner sticks out above the panel's top edge. It has the
    // panel's colour, so the two merge into one shape.
    pointer->transform()->SetLocalEulerAngles({0, 0, 45});
    // First among the siblings, so the title and the rewards are drawn over the pointer.
    pointer->transform()->SetAsFirstSibling();
    Label(Node("Title", root->transform(), {0.5f, 1}, {0, -28}, {540, 44}), kChestTipTerm, 30, kChestTipTerm, kWhiteText);
    auto* tip = root->AddComponent<UI::RewardToolTipUI>();
    tip->_autoHideDelay = 0;
    // A fixed number of slots is made up front, all hidden and all in the same place, and listed
    // in the tooltip. kChestTipSlots is therefore the most rewards it can show.
    for (int i = 0; i < DiceRollPrefabs::kChestTipSlots; ++i) {
        // The road centres the rewards it shows.
        GameObject* slot = Node("Reward" + std::to_string(i), root->transform(), {0.5f, 0.5f}, {0, -20}, {120, 130});
        auto* view = slot->AddComponent<UI::RewardItemView>();
        view->_rewardImage = Glyph(Node("Icon", slot->transform(), {0.5f, 0.5f}, {0, 16}, {80, 80}), {});
        view->_rewardText =
            Label(Node("Amount", slot->transform(), {0.5f, 0.5f}, {0, -44}, {120, 40}), {}, 28, {}, kWhiteText);
        slot->SetActive(false);
        tip->_rewardItemViews.emplace_back(view);
    }
    root->SetActive(false);
    return tip;
}

}  // namespace

// Maps a position along the ring to a grid cell, starting at the lower left corner and running
// counterclockwise. Each corner belongs to one side only, so a side of n gives 4 * (n - 1) cells:
// 16 for a side of 5. Valid input is 0 to one less than that; the index is not checked.
Vector2 DiceRollPrefabs::RingCell(int i) {
    const int last = kRingSide - 1;
    // Bottom row with both corners. For a side of 5, indices 0 to 4 give {0, 0} to {4, 0}.
    if (i < kRingSide) return {static_cast<float>(i), 0};
    i -= kRingSide;
    // Right column above the corner already used, hence i + 1. For a side of 5, index 7 leaves 7 -
    // 5 = 2 and gives {4, 3}.
    if (i < last) return {static_cast<float>(last), static_cast<float>(i + 1)};
    i -= last;
    // Top row from right to left, starting one cell in from the corner. For a side of 5, index 10
    // leaves 10 - 5 - 4 = 1 and gives {2, 4}.
    if (i < last) return {static_cast<float>(last - 1 - i), static_cast<float>(last)};
    i -= last;
    // Left column downwards, ending one cell above the start. For a side of 5, index 14 leaves 14
    // - 5 - 4 - 4 = 1 and gives {0, 2}, and the last index, 15, gives {0, 1}.
    return {0, static_cast<float>(last - 1 - i)};
}

// Turns an existing holder into the event button instead of creating a new root. The holder must
// not be null, and it is left inactive at the end.
DiceRollEventButton* DiceRollPrefabs::BuildButton(Engine::Transform* holder) {
    GameObject* root = holder->gameObject();
    // A holder with a plain transform keeps the place it has. For a RectTransform both anchors are
    // set to one point, which makes the size delta the button's actual size.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(holder)) {
        rect->SetAnchorMin(kButtonAnchor);
        rect->SetAnchorMax(kButtonAnchor);
        rect->SetAnchoredPosition(kButtonOffset);
        rect->SetSizeDelta(kButtonSize);
    }
    auto* button = root->AddComponent<DiceRollEventButton>();
    // One face for each state of the event, all in the same place and all hidden, each with its
    // own click handler. The button component gets the three roots and can switch between them.
    auto face = [&](const std::string& name, const std::string& iconName, void (DiceRollEventButton::*onClick)()) {
        GameObject* f = Stretch(name, holder);
        GameObject* icon = Node(iconName, f->transform(), {0.5f, 1}, {0, -65}, {130, 130});
        // Painted with Paint and not Glyph, because this icon is the part that takes the tap.
        Paint(icon, UI::Palette::kWhite, kIconSprite)->SetPreserveAspect(true);
        Clickable(icon, button, onClick);
        f->SetActive(false);
        return f;
    };
    GameObject* announce = face("AnnouncementFace", "DiceRollAnnouncedIcon", &DiceRollEventButton::OnEventAnnouncedButtonClick);
    GameObject* running = face("RunningFace", "DiceRollIcon", &DiceRollEventButton::OnEventButtonClick);
    GameObject* finished = face("FinishedFace", "DiceRollFinishedIcon", &DiceRollEventButton::OnEventCompleteButtonClick);
    button->eventAnnouncementButton = announce;
    button->eventRunningButton = running;
    button->eventFinishedButton = finished;
    // The dark strip is a child of the face it belongs to, so its timer or label appears and
    // disappears with that face.
    auto strip = [&](GameObject* parent, const std::string& name) {
        GameObject* s = Node(name, parent->transform(), {0.5f, 0}, {0, 22}, {170, 44});
        Flat(s, UI::Palette::kTrackNavy);
        return s;
    };
    button->announceTimerText = Label(Stretch("Text", strip(announce, "AnnounceTimer")->transform()), "", 28, {}, kWhiteText);
    button->endTimerText = Label(Stretch("Text", strip(running, "EndTimer")->transform()), "", 28, {}, kWhiteText);
    Label(Stretch("Text", strip(finished, "FinishedLabel")->transform()), "Finished", 28, "Finished", kWhiteText);
    // Attached to the holder and not to a face, so switching faces does not hide the dice count.
    button->diceText = CountBadge(holder);
    root->SetActive(false);
    return button;
}

// Builds the progress widget as a new object, in contrast to BuildButton, which dresses an
// existing one. It is returned inactive.
DiceRollEventProgressView* DiceRollPrefabs::BuildWidget(Engine::Transform* parent) {
    GameObject* root = Node("DiceRollEventProgressView", parent, kWidgetAnchor, kWidgetOffset, kWidgetSize);
    auto* widget = root->AddComponent<DiceRollEventProgressView>();
    GameObject* face = Node("Face", root->transform(), {0.5f, 1}, {0, -65}, {130, 130});
    // The half-transparent square is the tap area; the icon laid over it lets the taps through.
    Paint(face, {1, 1, 1, 0.6f});
    Clickable(face, widget, &DiceRollEventProgressView::OnButtonClick);
    Glyph(Node("Icon", face->transform(), {0.5f, 0.5f}, {0, 0}, {110, 110}), kIconSprite);
    GameObject* timer = Node("TimeLeft", root->transform(), {0.5f, 0}, {0, 24}, {160, 44});
    Flat(timer, UI::Palette::kTrackNavy);
    widget->timerText = Label(Stretch("Text", timer->transform()), "", 26, {}, kWhiteText);
    widget->diceText = CountBadge(face->transform());
    root->SetActive(false);
    return widget;
}

DiceRollAnnouncementPopUp* DiceRollPrefabs::BuildAnnouncementPopup(Engine::Transform* parent) {
    GameObject* root = Stretch("DiceRollAnnouncementPopUp", parent);
    OwnCanvas(root, parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {920, 1000}, kTitleTerm);
    auto* popup = root->AddComponent<DiceRollAnnouncementPopUp>();
    Engine::Transform* p = panel->transform();
    Glyph(Node("Icon", p, {0.5f, 0.5f}, {0, 230}, {200, 200}), kIconSprite);
    GameObject* info = Node("Info", p, {0.5f, 0.5f}, {0, 90}, {840, 70});
    Label(info, "", 44);
    // Sits on the same object as the label made just before, so that the popup can change the line
    // by term.
    popup->infoText = info->AddComponent<Engine::LocalisedText>();
    GameObject* timer = Node("TimerGroup", p, {0.5f, 0.5f}, {0, 10}, {360, 60});
    Flat(timer, UI::Palette::kTrackNavy);
    popup->timerText = Label(Stretch("Text", timer->transform()), "", 34, {}, kWhiteText);
    popup->timerFrame = timer;
    // The four state texts share one spot and start hidden, so two of them active together would
    // be drawn over each other. The line serves as text and as term.
    auto group = [&](const std::string& name, const std::string& line) {
        GameObject* g = Node(name, p, {0.5f, 0.5f}, {0, -130}, {840, 180});
        Label(Stretch("Text", g->transform()), line, 38, line);
        g->SetActive(false);
        return g;
    };
    popup->announcementGroup = group("Announcement", kAnnouncementLine);
    popup->runningGroup = group("Running", kRunningLine);
    popup->endedAfterCompletionGroup = group("EndedAfterCompletion", kCompletedLine);
    popup->endedBeforeCompletionGroup = group("EndedBeforeCompletion", kEndedLine);
    UI::PopupParts::LabelledButton("OkButton", p, {0, -360}, {320, 120}, "Let's go!", popup,
                                   &DiceRollAnnouncementPopUp::OnGreenButtonClick, UI::Palette::kClaimGreen);
    // The field keeps the button's object, not the button component, so the popup can show or hide
    // the whole button.
    popup->closeButton = UI::PopupParts::CloseButton(panel, popup, &DiceRollAnnouncementPopUp::OnCloseButtonClick,
                                                     UI::Palette::kDotRed, kWhiteText)
                             ->gameObject();
    root->SetActive(false);
    return popup;
}

DiceRollMysteryCardView* DiceRollPrefabs::BuildMysteryCard(Engine::Transform* parent) {
    GameObject* root = Stretch("DiceRollMysteryCardView", parent);
    // OwnCanvas copies the enclosing order and the next step adds 1. Under a parent canvas of
    // order 10 the board screen gets 10 and this card 11, which matters because both are built
    // under the same parent.
    Engine::Canvas* canvas = OwnCanvas(root, parent);
    // Over the board screen it comes from.
    canvas->SetSortingOrder(canvas->sortingOrder() + 1);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {760, 980}, "Mystery Card");
    auto* card = root->AddComponent<DiceRollMysteryCardView>();
    Engine::Transform* p = panel->transform();
    GameObject* face = Node("Card", p, {0.5f, 0.5f}, {0, 60}, {520, 560});
    card->cardImage = Paint(face, kMysteryGold);
    card->cardImage->SetRaycastTarget(false);
    card->rewardImage = Glyph(Node("RewardIcon", face->transform(), {0.5f, 0.5f}, {0, 80}, {220, 220}), kNoteSprite);
    card->rewardCountText = Label(Node("Count", face->transform(), {0.5f, 0.5f}, {0, -90}, {300, 90}), "", 64);
    GameObject* info = Node("Info", p, {0.5f, 0.5f}, {0, -280}, {700, 70});
    Label(info, "", 36);
    // The label starts empty; ShowCard sets the reward's description as its term.
    card->infoText = info->AddComponent<Engine::LocalisedText>();
    // A child of the card's face, placed at its upper right corner. This is the resting place that
    // the jump animation reads and later restores, and the badge stays hidden until that animation
    // starts.
    GameObject* badge = Node("MultiplierBadge", face->transform(), {1, 1}, {-70, -70}, {120, 90});
    Flat(badge, kRollOrange);
    card->multiplierText = Label(Stretch("Text", badge->transform()), "x1", 44, {}, kWhiteText);
    badge->SetActive(false);
    card->multiplierBaseImage = badge;
    // Collecting just closes the card; nothing is granted by this button.
    UI::PopupParts::LabelledButton("CollectButton", p, {0, -400}, {320, 110}, "Collect", card,
                                   &DiceRollMysteryCardView::OnCloseButtonClick, UI::Palette::kClaimGreen);
    root->SetActive(false);
    return card;
}

// Builds the reward road: counters and key bar at the top, a scrolling list of rows below, and
// over these the chest's tooltip and the panel for completed stages. The parts added later are
// drawn over the earlier ones, so the order of the blocks matters.
DiceRollRewardRoadPopUp* DiceRollPrefabs::BuildRoadPopup(Engine::Transform* parent) {
    GameObject* root = Stretch("DiceRollRewardRoadPopUp", parent);
    Engine::Canvas* canvas = OwnCanvas(root, parent);
    // Over the board screen that opens it.
    canvas->SetSortingOrder(canvas->sortingOrder() + 1);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {980, 1500}, "Reward Road");
    auto* road = root->AddComponent<DiceRollRewardRoadPopUp>();
    road->_canvas = canvas;
    Engine::Transform* p = panel->transform();
    GameObject* notes = Node("Notes", p, {0, 1}, {150, -170}, {240, 70});
    Flat(notes, {1, 1, 1, 0.8f});
    Glyph(Node("Icon", notes->transform(), {0, 0.5f}, {40, 0}, {56, 56}), kNoteSprite);
    road->noteText = Label(Node("Count", notes->transform(), {0, 0.5f}, {150, 0}, {150, 60}), "0", 40);
    GameObject* timer = Node("Timer", p, {0.5f, 1}, {0, -170}, {280, 56});
    Flat(timer, UI::Palette::kTrackNavy);
    road->timerText = Label(Stretch("Text", timer->transform()), "", 30, {}, kWhiteText);
    // The helper also fills in the road's keyFillBar and keyText, so the road component has to
    // exist before this call.
    road->keyBar = KeyBar(p, road);
    // A tap on the chest tells what it holds.
    GameObject* chest = Node("Chest", p, {1, 1}, {-315, -170}, {90, 90});
    // A clear image still receives taps, which gives the chest a tap area of 90 around a picture
    // of 80. The picture itself takes none.
    Paint(chest, UI::Palette::kClear);
    Clickable(chest, road, &DiceRollRewardRoadPopUp::OnChestClick);
    Glyph(Node("Icon", chest->transform(), {0.5f, 0.5f}, {0, 0}, {80, 80}), kChestSprite);
    road->chestObject = chest;
    // The faint image gives the mask its shape and the scroll view something to be dragged by.
    // Rows outside this 940 by 1220 window are cut off.
    GameObject* viewport = Node("Viewport", p, {0.5f, 0.5f}, {0, -80}, {940, 1220});
    Paint(viewport, {1, 1, 1, 0.08f});
    viewport->AddComponent<Engine::Mask>();
    // Starts without height or rows; the road fills it through rowsParent.
    GameObject* content = Node("Rows", viewport->transform(), {0.5f, 1}, {0, 0}, {940, 0});
    auto* rect = static_cast<Engine::RectTransform*>(content->transform());
    // With the pivot on the top edge the list grows downwards when its height increases, and the
    // first row stays at the top of the viewport.
    rect->SetPivot({0.5f, 1});
    road->rowsParent = rect;
    auto* scroll = viewport->AddComponent<Engine::ScrollRect>();
    scroll->SetContent(rect);
    scroll->SetViewport(static_cast<Engine::RectTransform*>(viewport->transform()));
    scroll->SetHorizontal(false);
    auto* ensure = viewport->AddComponent<UI::ScrollRectEnsureVisible>();
    // The helper scrolls on behalf of the road, so it must get the same scroll view, viewport and
    // content that were wired above.
    ensure->_sr = scroll;
    ensure->_viewportTransform = static_cast<Engine::RectTransform*>(viewport->transform());
    ensure->_content = rect;
    ensure->_animationCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    road->scrollRectEnsureVisible = ensure;
    UI::PopupParts::CloseButton(panel, road, &DiceRollRewardRoadPopUp::OnCloseButtonClick, UI::Palette::kDotRed,
                                kWhiteText);
    // Built after the viewport so that it is drawn over the rows.
    road->rewardToolTipUI = ChestToolTip(p);
    // Over the rows once the last stage is bought: its button plays the chest out.
    GameObject* complete = Node("AllStagesComplete", p, {0.5f, 0.5f}, {0, -80}, {760, 520});
    Paint(complete, UI::Palette::kCardWhite);
    Glyph(Node("Chest", complete->transform(), {0.5f, 1}, {0, -130}, {180, 180}), kChestSprite);
    Label(Node("Text", complete->transform(), {0.5f, 0.5f}, {0, -30}, {700, 80}), kAllStagesTerm, 44, kAllStagesTerm);
    GameObject* open = UI::PopupParts::LabelledButton("OpenChestButton", complete->transform(), {0, -180}, {360, 110},
                                                      kOpenChestTerm, road,
                                                      &DiceRollRewardRoadPopUp::OnAllStageCompleteCloseButtonClick,
                                                      UI::Palette::kClaimGreen);
    // LabelledButton returns the object, while the road keeps the button component on it.
    road->allStageCompleteCloseButton = open->GetComponent<Engine::Button>();
    road->allStageCompletePanel = complete;
    complete->SetActive(false);
    // One order above the road: with the parent at 10 the road has 11 and the chest box 12. It is
    // built under the road's parent, not under its root, so deactivating the road does not hide
    // the chest animation.
    road->chestAnimation = BuildChestBox(parent, canvas->sortingOrder() + 1);
    root->SetActive(false);
    return road;
}

// Reuses the shared give-up popup under another name and adds only a canvas, so its texts and
// buttons come from that common builder.
UI::ReConfirmationPopup* DiceRollPrefabs::BuildLeaveConfirmation(Engine::Transform* parent) {
    UI::ReConfirmationPopup* confirmation = UI::ReConfirmationPrefabs::BuildGiveUp(parent, "DiceRollLeaveConfirmation");
    // Beside the board screen, drawn over it.
    Engine::Canvas* over = OwnCanvas(confirmation->gameObject(), parent);
    over->SetSortingOrder(over->sortingOrder() + 1);
    return confirmation;
}

// Builds the board screen with its popups. The root is switched off last and stays hidden until it
// is shown; the popups are siblings of the root, not children, so each can be shown or hidden
// apart from it.
DiceRollGamePlayView* DiceRollPrefabs::BuildScreen(Engine::Transform* parent) {
    // Registered before the burst asks for the template further down. The check lets the screen be
    // built again without registering it twice.
    if (!Engine::Prefabs::Contains(kNoteTemplate)) Engine::Prefabs::Register(kNoteTemplate, &BuildNoteIcon);
    GameObject* root = Stretch("DiceRollGamePlayView", parent);
    Engine::Canvas* canvas = OwnCanvas(root, parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {1000, 1700}, kTitleTerm);
    auto* view = root->AddComponent<DiceRollGamePlayView>();
    view->_canvas = canvas;
    Engine::Transform* p = panel->transform();
    // The frame helper creates the title itself, so it is found by name; the name has to match the
    // one the helper uses.
    view->title = p->Find("Title");

    GameObject* timer = Node("Timer", p, {0.5f, 1}, {0, -165}, {320, 56});
    Flat(timer, UI::Palette::kTrackNavy);
    view->timerFrame = timer->transform();
    view->timerText = Label(Stretch("Text", timer->transform()), "", 32, {}, kWhiteText);

    // The ring on its green board, the counters and the buttons inside it.
    GameObject* boardBack = Node("Board", p, {0.5f, 0.5f}, {0, 40}, {900, 900});
    Flat(boardBack, kBoardGreen);
    auto* ring = boardBack->AddComponent<DiceRollBoardUI>();
    view->board = ring;
    // Added in ring order, so tiles[i] holds the tile with id i + 1. For the tiles to cover the
    // ring exactly once, kTiles has to equal 4 * (kRingSide - 1).
    for (int i = 0; i < kTiles; ++i) ring->tiles.emplace_back(Tile(boardBack->transform(), i));

    // The area inside the ring. Its children are placed relative to it, so the controls move
    // together if it is shifted.
    Engine::Transform* inner = Node("Inner", boardBack->transform(), {0.5f, 0.5f}, {0, 0}, {600, 600})->transform();
    GameObject* notes = Node("Notes", inner, {0.5f, 1}, {-140, -50}, {240, 80});
    Flat(notes, {1, 1, 1, 0.8f});
    view->noteFrame = notes->transform();
    GameObject* noteIcon = Node("Icon", notes->transform(), {0, 0.5f}, {42, 0}, {64, 64});
    Glyph(noteIcon, kNoteSprite);
    // Flying notes end on the counter's icon, not on its number. The burst below takes this
    // pointer, so it has to be set before that.
    view->noteCounterTarget = noteIcon->transform();
    view->noteText = Label(Node("Count", notes->transform(), {0, 0.5f}, {150, 0}, {150, 70}), "0", 44);
    // A small red dot on the note counter, hidden at first, which the view can switch on as the
    // reward road's notification.
    GameObject* badge = Node("RoadBadge", notes->transform(), {1, 1}, {-6, -6}, {28, 28});
    Flat(badge, UI::Palette::kDotRed);
    badge->SetActive(false);
    view->rewardRoadNotification = badge;
    GameObject* dice = Node("Dice", inner, {0.5f, 1}, {140, -50}, {240, 80});
    Flat(dice, {1, 1, 1, 0.8f});
    GameObject* diceIcon = Node("Icon", dice->transform(), {0, 0.5f}, {42, 0}, {64, 64});
    Glyph(diceIcon, kDiceSprite);
    view->diceCounterTarget = diceIcon->transform();
    view->diceText = Label(Node("Count", dice->transform(), {0, 0.5f}, {150, 0}, {150, 70}), "0", 44);
    UI::PopupParts::LabelledButton("AddDiceButton", dice->transform(), {150, 0}, {60, 60}, "+", view,
                                   &DiceRollGamePlayView::OnDiceAddButtonClick, UI::Palette::kClaimGreen);

    // The die starts hidden and without a number; the view writes the face through dieFaceText.
    GameObject* die = Node("Die", inner, {0.5f, 0.5f}, {0, 40}, {170, 170});
    Flat(die, UI::Palette::kWhite);
    view->dieFaceText = Label(Stretch("Face", die->transform()), "", 110, {}, {.colour = kRollOrange});
    die->SetActive(false);
    view->dieObject = die;

    GameObject* multiplier = Node("MultiplierButton", inner, {0.5f, 0}, {-190, 90}, {150, 110});
    // Stays a tap target because the click is hooked to this object. The view keeps the image so
    // that the button's background can be changed.
    view->multiplierBackground = Paint(multiplier, UI::Palette::kWhite);
    Clickable(multiplier, view, &DiceRollGamePlayView::OnMultiplierButtonClick);
    view->multiplierText = Label(Stretch("Label", multiplier->transform()), "x1", 48);
    GameObject* roll = UI::PopupParts::LabelledButton("RollButton", inner, {80, -210}, {330, 130}, "Roll", view,
                                                      &DiceRollGamePlayView::OnDiceButtonClick, kRollOrange);
    view->rollButton = roll->transform();

    // The token stands over the tiles.
    GameObject* tokenObject = Node("Token", boardBack->transform(), {0.5f, 0.5f}, {0, 0}, {96, 96});
    Glyph(tokenObject, "dice_roll/token");
    tokenObject->SetActive(false);
    view->token = tokenObject->transform();

    // Both markers sit in the middle of the board but are separate fields, so either starting
    // point can be moved without the other.
    view->mysterySprayStart = Node("MysterySprayStart", inner, {0.5f, 0.5f}, {0, 0}, {4, 4})->transform();
    view->miniGameSprayStart = Node("MiniGameSprayStart", inner, {0.5f, 0.5f}, {0, 0}, {4, 4})->transform();
    GameObject* burst = Stretch("NoteSpread", p);
    auto* spread = burst->AddComponent<MultiObjectAnimation>();
    // Relies on the registration at the top of this method and on noteCounterTarget being set
    // already. No default start or spread point is given here, just the end.
    spread->objectsToAnimate.push_back(Engine::Prefabs::Get(kNoteTemplate));
    spread->defaultEndPosition = view->noteCounterTarget;
    spread->spreadRadius = 90;
    spread->moveAnimationTime = 0.9f;
    spread->spawnInterval = 0.04f;
    view->noteSpreadAnimation = spread;
    view->rewardToast = Stretch("RewardToasts", p)->AddComponent<DiceRollRewardToastMessage>();
    // A child of the root and not of the panel, so this point keeps its distance from the top of
    // the screen whatever the panel does.
    view->topBarTarget = Node("TopBarTarget", root->transform(), {0.5f, 1}, {0, -60}, {4, 4})->transform();

    GameObject* upgrade = Node("UpgradeEffect", boardBack->transform(), {0.5f, 0.5f}, {0, 0}, {300, 300});
    Glyph(upgrade, "dice_roll/sparkle");
    upgrade->SetActive(false);
    view->upgradeEffect = upgrade;

    UI::PopupParts::LabelledButton("RewardRoadButton", p, {-250, -720}, {300, 110}, "Rewards", view,
                                   &DiceRollGamePlayView::OnRewardRoadButtonClick, UI::Palette::kInfoBlue);
    UI::PopupParts::LabelledButton("OfferButton", p, {250, -720}, {300, 110}, "Offers", view,
                                   &DiceRollGamePlayView::OnIapOfferButtonClick, UI::Palette::kInfoBlue);
    view->closeButton = UI::PopupParts::CloseButton(panel, view, &DiceRollGamePlayView::OnCloseButtonClick,
                                                    UI::Palette::kDotRed, kWhiteText);
    GameObject* info = Node("InfoButton", p, {0, 1}, {70, -60}, {90, 90});
    Paint(info, UI::Palette::kInfoBlue);
    Glyph(Node("Icon", info->transform(), {0.5f, 0.5f}, {0, 0}, {70, 70}), DiceRollPrefabs::kInfoSprite);
    UI::PopupParts::Clickable(info, view, &DiceRollGamePlayView::OnInfoButtonClick);
    view->leaveConfirmation = BuildLeaveConfirmation(parent);
    view->mysteryCard = BuildMysteryCard(parent);
    view->rewardRoad = BuildRoadPopup(parent);
    // Built before the cash rain and the vault match, because both are handed this same reward
    // view.
    view->miniGameReward = BuildRewardView(parent);
    view->cashRain = BuildCashRain(parent, view->miniGameReward.get());
    view->vaultMatch = BuildVaultMatch(parent, view->miniGameReward.get());
    view->gemOffer = BuildGemOffer(parent);
    view->iapOffer = BuildIapOffer(parent);
    view->infoPopup = BuildInfoPopup(parent);
    root->SetActive(false);
    return view;
}

// Lists the component types of the board screen and its popups, by hand: a new component class has
// to be added here too. The home button, the progress widget and the announcement popup, which
// BuildScreen does not create, are left out. The pointers stay valid for the whole run, since
// type_info objects have static lifetime.
std::vector<const std::type_info*> DiceRollPrefabs::ScreenClasses() {
    return {&typeid(DiceRollGamePlayView),          &typeid(DiceRollBoardUI),
            &typeid(DiceRollTileSlot),              &typeid(DiceRollRewardToastMessage),
            &typeid(DiceRollMultiplierToastMessage), &typeid(MultiObjectAnimation),
            &typeid(UI::ReConfirmationPopup),       &typeid(DiceRollMysteryCardView),
            &typeid(DiceRollRewardRoadPopUp),       &typeid(DiceRollRewardView),
            &typeid(DiceRollCashRainView),          &typeid(DiceRollCashRainNote),
            &typeid(DiceRollVaultMatchView),        &typeid(DiceRollVaultMatchSlot),
            &typeid(DiceRollVaultMatchProgressBar), &typeid(DiceRollVaultMatchProgressSlot),
            &typeid(DiceRollOfferView),             &typeid(DiceRollIAPOfferView),
            &typeid(DiceRollIAPView),               &typeid(MetaGame::EventKit::EventInfoPopup)};
}

// Passes the event's title, the four explanation lines in reading order and the dice picture to
// the shared info popup, which does the whole layout.
MetaGame::EventKit::EventInfoPopup* DiceRollPrefabs::BuildInfoPopup(Engine::Transform* parent) {
    return MetaGame::EventKit::EventInfoPopup::Build(parent, {.name = "DiceRollInfoPopup",
                                                              .titleTerm = kTitleTerm,
                                                              .lineTerms = {kInfoLine1, kInfoLine2, kInfoLine3, kInfoLine4},
                                                              .picture = kDiceSprite});
}

}  // namespace Orvyn::Feature::DiceRollEvent

/*
 * Builds the chest-opening overlay in code and wires its parts into the GiftBoxAnimation on its
 * root. The root gets a backdrop and its own canvas, then come the drawn chest, two marker points,
 * the hint, seven reward slots and a clear claim layer. Siblings made later lie above earlier
 * ones, so the order of creation is also the order of drawing and of taking presses. The finished
 * tree is left inactive for the caller to show.
 */
#include <array>
#include <string>

#include "engine/input/graphic_raycaster.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "features/dice_roll/views/dice_roll_prefabs.h"
#include "ui/gift_box/gift_box_animation.h"
#include "ui/gift_box/giftbox_reward.h"
#include "ui/gift_box/giftbox_reward_animation.h"
#include "ui/helpers/palette.h"
#include "ui/helpers/popup_parts.h"

namespace Orvyn::Feature::DiceRollEvent {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using UI::PopupParts::Clickable;
using UI::PopupParts::Label;
using UI::PopupParts::LabelLook;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Stretch;

const LabelLook kWhiteText{.colour = UI::Palette::kWhite};
constexpr Engine::Color kWood{0.58f, 0.35f, 0.16f, 1};
constexpr Engine::Color kDarkWood{0.44f, 0.25f, 0.11f, 1};
constexpr Engine::Color kPlank{0.50f, 0.30f, 0.13f, 1};
constexpr Engine::Color kKeyhole{0.16f, 0.10f, 0.05f, 1};
constexpr const char* kTapToContinueTerm = "Tap to continue";

GameObject* Tile(const std::string& name, Engine::Transform* parent, Vector2 at, Vector2 size, Engine::Color colour) {
    GameObject* tile = Node(name, parent, {0.5f, 0.5f}, at, size);
    // Raycasts are off so that decoration does not take a press meant for something behind it.
    Paint(tile, colour)->SetRaycastTarget(false);
    return tile;
}

// A wooden chest of tiles: its body and its lid, each bound in gold, the lock on the seam.
GameObject* DrawnChest(Engine::Transform* parent, UI::GiftBoxAnimation* box) {
    GameObject* chest = Node("Chest", parent, {0.5f, 0.5f}, {0, 0}, {320, 300});
    // The body spans -55 ± 85, so -140 to 30 in the chest's space, and the lid 75 ± 45, so 30 to
    // 120: they meet at 30. Moving or resizing one opens a gap or an overlap unless the other
    // follows.
    GameObject* body = Tile("Body", chest->transform(), {0, -55}, {300, 170}, kWood);
    box->_giftBoxButtom = body->GetComponent<Engine::Image>();
    Tile("Plank", body->transform(), {0, -10}, {300, 10}, kPlank);
    GameObject* lid = Tile("Lid", chest->transform(), {0, 75}, {316, 90}, kDarkWood);
    box->_giftBoxTop = lid->GetComponent<Engine::Image>();
    Tile("LidTop", lid->transform(), {0, 38}, {280, 14}, kWood);
    // Body and lid get separate bands at the same x, each a child of its own half, so the gold
    // stays with the lid when the lid moves.
    for (const float x : {-100.0f, 100.0f}) {
        Tile("Band", body->transform(), {x, 0}, {30, 170}, UI::Palette::kFrameYellow);
        Tile("Band", lid->transform(), {x, 0}, {30, 90}, UI::Palette::kFrameYellow);
    }
    Tile("Rim", body->transform(), {0, 80}, {310, 14}, UI::Palette::kFrameYellow);
    // Centred at -5 in the chest's space and 76 tall, so its top at 33 just crosses the seam at
    // 30.
    GameObject* lock = Tile("Lock", body->transform(), {0, 50}, {62, 76}, UI::Palette::kFrameYellow);
    Tile("Keyhole", lock->transform(), {0, -6}, {16, 30}, kKeyhole);
    return chest;
}

}  // namespace

UI::GiftBoxAnimation* DiceRollPrefabs::BuildChestBox(Engine::Transform* parent, int sortingOrder) {
    GameObject* root = Stretch("DiceRollChestBox", parent);
    Paint(root, UI::Palette::kBackdrop);
    auto* canvas = root->AddComponent<Engine::Canvas>();
    // Without the override the canvas would keep its parent's order and sortingOrder would have no
    // effect.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(sortingOrder);
    root->AddComponent<Engine::GraphicRaycaster>();
    auto* box = root->AddComponent<UI::GiftBoxAnimation>();
    box->_canvas = canvas;
    box->objectToAnimate = DrawnChest(root->transform(), box)->transform();
    // Mid and End draw nothing; they only mark positions for the box, and the casts rely on Node
    // making rect transforms.
    box->midTransform = static_cast<Engine::RectTransform*>(Node("Mid", root->transform(), {0.5f, 0.5f}, {-150, -150}, {10, 10})->transform());
    box->endTransform = static_cast<Engine::RectTransform*>(Node("End", root->transform(), {0.5f, 0.5f}, {0, -430}, {10, 10})->transform());
    GameObject* hint = Node("TapToContinue", root->transform(), {0.5f, 0.5f}, {0, -870}, {700, 80});
    Label(hint, kTapToContinueTerm, 40, kTapToContinueTerm, kWhiteText);
    box->_tapToContinueGO = hint;
    // Over the chest, below the road's rows, where nothing of the road shows through them.
    GameObject* rewards = Node("Rewards", root->transform(), {0.5f, 0.5f}, {0, -170}, {900, 400});
    auto* layout = rewards->AddComponent<UI::GiftboxRewardAnimation>();
    box->_giftboxRewardAnimation = layout;
    // Four above three, as the shared box lays out a chest's rewards.
    static constexpr std::array<Vector2, UI::GiftboxRewardAnimation::SlotCount> kSlots{
        {{-240, 90}, {-80, 90}, {80, 90}, {240, 90}, {-160, -90}, {0, -90}, {160, -90}}};
    // The index ties place to slot: position i, the object named Slot i and entry i of
    // _giftboxRewards belong together. Columns are 160 apart and slots 140 wide, which leaves 20
    // between neighbours.
    for (std::size_t i = 0; i < kSlots.size(); ++i) {
        GameObject* slot = Node("Slot" + std::to_string(i), rewards->transform(), {0.5f, 0.5f}, kSlots[i], {140, 140});
        auto* reward = slot->AddComponent<UI::GiftboxReward>();
        reward->rewardImage = Paint(Node("Icon", slot->transform(), {0.5f, 0.5f}, {0, 10}, {100, 100}), UI::Palette::kWhite);
        reward->rewardImage->SetRaycastTarget(false);
        reward->rewardCount = Label(Node("Count", slot->transform(), {0.5f, 0.5f}, {0, -55}, {140, 40}), "", 30, {}, kWhiteText);
        // The count, multiplier and plus labels share one place and start empty; filling two of
        // them in the same slot would print one over the other.
        reward->puzzleMasterMultiplierText =
            Label(Node("Multiplier", slot->transform(), {0.5f, 0.5f}, {0, -55}, {140, 40}), "", 30, {}, kWhiteText);
        reward->energyCapPlusText =
            Label(Node("Plus", slot->transform(), {0.5f, 0.5f}, {0, -55}, {140, 40}), "", 30, {}, kWhiteText);
        layout->_giftboxRewards[i] = reward;
    }
    // Last and clear: a tap anywhere claims once the chest is open.
    GameObject* claim = Stretch("Claim", root->transform());
    // The paint is invisible but gives the stretched node a graphic to be hit; its raycast target
    // is left alone, unlike the tiles'.
    Paint(claim, UI::Palette::kClear);
    box->_tapToClaimButton = Clickable(claim, box, &UI::GiftBoxAnimation::OnClaimClicked);
    root->SetActive(false);
    return box;
}

}  // namespace Orvyn::Feature::DiceRollEvent

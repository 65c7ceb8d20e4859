/*
 * Builds the pack-opening popup as an object tree in code and stores the parts PacketUnlockView
 * drives in its public fields. The root takes taps over the whole screen; under it come the pack,
 * two destination icons, the card slots, a layer for flying copies and the claim button, in that
 * order, since later siblings draw over earlier ones. Slot builds one card with its faces, badges,
 * token and animation, and Flight builds the two movers that animation uses. Templates must be
 * registered before any slot is built, because Flight looks its prefab up at once. The finished
 * tree is returned inactive, to be opened through the view's ShowView.
 */
#include <string>

#include "features/collection/pack_data_so.h"
#include "features/collection/views/collection_prefabs.h"
#include "ui/effects/move_with_curve.h"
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

// Smaller than the spread's steps, which leaves 250 - 200 = 50 units between columns and 320 - 264
// = 56 between rows. A larger card needs larger steps.
constexpr Vector2 kPackCard{200, 264};
// The spread: three cards a row, two rows above the pack.
constexpr float kSpreadStepX = 250;
constexpr float kSpreadTopY = 560;
constexpr float kSpreadStepY = 320;
constexpr Vector2 kPackPosition{0, -330};
// Between the story's popups (0) and the offers (10).
constexpr std::int32_t kQueuePriority = 5;

// Makes a mover on a tiny node of its own. The prefab is fetched here and not when the flight
// starts, so the address must already be registered. The copies go under the same parent as the
// mover, which keeps them in the flights layer.
UI::MoveWithCurve* Flight(Engine::Transform* parent, const std::string& name, const char* address, int copies) {
    GameObject* object = Node(name, parent, {0.5f, 0.5f}, {0, 0}, {1, 1});
    auto* flight = object->AddComponent<UI::MoveWithCurve>();
    flight->objToAnimate = Engine::Prefabs::Get(address);
    flight->initObjects = copies;
    flight->time = 0.6f;
    flight->interval = 0.08f;
    flight->parentTransform = parent;
    return flight;
}

// Builds one slot, hidden, and wires its animation. The pack and both icons are shared by all
// slots; the place, the faces, the badges and the two flights belong to this one.
PacketUnlockViewCard* Slot(Engine::Transform* spread, Engine::Transform* flights, Engine::Transform* pack,
                           Engine::Transform* collectionIcon, Engine::Transform* tokenIcon, int index) {
    // The column runs -1, 0, 1, and the integer division gives the row before the cast. Index 4 is
    // column 0 of the second row: x = 0, y = 560 - 320 = 240.
    const float x = (static_cast<float>(index % 3) - 1) * kSpreadStepX;
    const float y = kSpreadTopY - static_cast<float>(index / 3) * kSpreadStepY;
    // Where the card lands in the spread.
    GameObject* place = Node("Place" + std::to_string(index + 1), spread, {0.5f, 0.5f}, {x, y}, kPackCard);
    // The root shares the place's position but is its sibling, so the place stays a fixed target
    // while the card below the root moves or the root is hidden.
    GameObject* root = Node("PackCard" + std::to_string(index + 1), spread, {0.5f, 0.5f}, {x, y}, kPackCard);
    auto* slot = root->AddComponent<PacketUnlockViewCard>();
    GameObject* moving = Node("Card", root->transform(), {0.5f, 0.5f}, {0, 0}, kPackCard);
    auto* animation = moving->AddComponent<CardCollectionAnimation>();
    slot->_cardCollectionAnimation = animation;
    Engine::Transform* m = moving->transform();
    GameObject* back = Stretch("Back", m);
    // Decorations give up raycasts so that they don't take the taps meant for the root's click
    // handler.
    Paint(back, CollectionPrefabs::kBackColour)->SetRaycastTarget(false);
    Picture(Node("Mark", back->transform(), {0.5f, 0.5f}, {0, 0}, {110, 110}), CollectionPrefabs::kWildCardSprite);
    animation->cardBack = back;
    GameObject* front = Stretch("Front", m);
    slot->_cardView = CollectionPrefabs::BuildCardView(front->transform(), kPackCard);
    animation->cardFront = front;
    // Both badges sit at the same spot, as a card shows one or the other. They are left active
    // here; SetCard switches both off before the slot is shown.
    GameObject* fresh = Node("NewBadge", m, {0.5f, 0}, {0, -10}, {130, 50});
    Paint(fresh, CollectionPrefabs::kNewColour)->SetRaycastTarget(false);
    Label(Stretch("Label", fresh->transform()), "New", 30, "New", kWhiteText);
    slot->_newIcon = fresh;
    GameObject* repeat = Node("DuplicateBadge", m, {0.5f, 0}, {0, -10}, {190, 50});
    Paint(repeat, CollectionPrefabs::kDuplicateColour)->SetRaycastTarget(false);
    Label(Stretch("Label", repeat->transform()), "Duplicate", 30, "Duplicate", kWhiteText);
    slot->_duplicateIcon = repeat;
    // A duplicate turns into its wild-card points: the token with "x<points>".
    GameObject* token = Stretch("Token", m);
    // The token fills the card and is the last child, so it covers the faces and badges when it is
    // active.
    Paint(token, CollectionPrefabs::kDuplicateColour)->SetRaycastTarget(false);
    Picture(Node("Icon", token->transform(), {0.5f, 0.5f}, {0, 30}, {130, 130}), CollectionPrefabs::kWildCardSprite);
    slot->_wildCardToken =
        Label(Node("Points", token->transform(), {0.5f, 0}, {0, 50}, {190, 60}), "x0", 44, {}, kWhiteText);
    animation->tokenGO = token;
    // The card's path: out of the pack, to its place in the spread, then to one of the icons on
    // the claim.
    animation->startTransform = pack;
    animation->endTransform = place->transform();
    animation->_collectionIconTransform = collectionIcon;
    animation->_tokenIconTransform = tokenIcon;
    // Both curves ease from 0 to 1 without overshoot, so the card settles on its end value with no
    // bounce.
    animation->ElasticCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    animation->ElasticScaleCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    animation->duration = 0.5f;
    // The movers live in the flights layer and not under the slot, so hiding the slot doesn't hide
    // copies in the air. A card flies as one copy, a token as several.
    animation->cardCollectionAnimation =
        Flight(flights, "CardFlight" + std::to_string(index + 1), CollectionPrefabs::kFlyingCardTemplate, 1);
    animation->tokenCollectionAnimation =
        Flight(flights, "TokenFlight" + std::to_string(index + 1), CollectionPrefabs::kFlyingTokenTemplate,
               CardCollectionAnimation::kTokenFlightCopies);
    // SetCard activates the slot, so slots beyond the pack's card count stay hidden.
    root->SetActive(false);
    return slot;
}

}  // namespace

PacketUnlockView* CollectionPrefabs::BuildPacketUnlockView(Engine::Transform* parent) {
    // Must come before the slots: each one fetches the flying card and token templates by address.
    RegisterTemplates();
    // On the popup canvas, below the tutorial overlay whose hand points at the pack; built after
    // the reward popups, so it draws over the one that opened it.
    GameObject* root = Stretch("PacketUnlockView", parent);
    // The dim backdrop keeps its raycast target, which is what lets the root receive a tap
    // anywhere.
    Paint(root, UI::Palette::kDim);
    auto* view = root->AddComponent<PacketUnlockView>();
    // In the popup queue a pack waits for the story's popups (a long order's request, whose
    // start plays its conversation) and opens before the offers.
    view->priorityToShow = kQueuePriority;
    // A tap anywhere opens the pack or reveals the next card.
    Clickable(root, view, &PacketUnlockView::OnClick);
    Engine::Transform* r = root->transform();

    GameObject* pack = Node("Pack", r, {0.5f, 0.5f}, kPackPosition, {300, 380});
    Paint(pack, CollectionPrefabs::kGoldColour);
    // The pack is a button of its own, so the tutorial's step can point at it.
    Clickable(pack, view, &PacketUnlockView::OnClick);
    // 30 units smaller than the pack both ways, which leaves a gold border of 15 on each side.
    Paint(Node("Inner", pack->transform(), {0.5f, 0.5f}, {0, 0}, {270, 350}), UI::Palette::kTitleBlue)
        ->SetRaycastTarget(false);
    // No sprite yet: ShowView sets the one of the pack being opened.
    view->_packetImage = Picture(Node("Picture", pack->transform(), {0.5f, 0.5f}, {0, 30}, {200, 200}), {});
    // The counter and the hint are children of the pack, so they pop with it and vanish when it
    // shrinks after the last card.
    GameObject* remain = Node("CardsLeft", pack->transform(), {0.5f, 0}, {0, 60}, {220, 70});
    Paint(remain, UI::Palette::kDotRed)->SetRaycastTarget(false);
    view->_remainCardText = Label(Stretch("Count", remain->transform()), "0", 44, {}, kWhiteText);
    view->_packTransform = pack->transform();
    Label(Node("Hint", pack->transform(), {0.5f, 0}, {0, -50}, {800, 60}), "Tap to open", 40, "Tap to open",
          kWhiteText);

    // Anchored to the bottom left corner, with the token icon mirrored at the bottom right. Both
    // stay hidden until the claim shows those it needs.
    GameObject* collection = Node("CollectionIcon", r, {0, 0}, {130, 200}, {150, 150});
    Paint(collection, UI::Palette::kCardWhite)->SetRaycastTarget(false);
    Picture(Node("Icon", collection->transform(), {0.5f, 0.5f}, {0, 10}, {110, 110}), "collection/albums/Garden");
    Label(Node("Label", collection->transform(), {0.5f, 0}, {0, -20}, {220, 44}), "Collection", 30, "Collection",
          kWhiteText);
    collection->SetActive(false);
    view->_collectionIconGO = collection;
    GameObject* token = Node("TokenIcon", r, {1, 0}, {-130, 200}, {150, 150});
    Paint(token, CollectionPrefabs::kDuplicateColour)->SetRaycastTarget(false);
    Picture(Node("Icon", token->transform(), {0.5f, 0.5f}, {0, 10}, {110, 110}), kWildCardSprite);
    Label(Node("Label", token->transform(), {0.5f, 0}, {0, -20}, {220, 44}), "Wild points", 30, "Wild points",
          kWhiteText);
    token->SetActive(false);
    view->_tokenIconGO = token;

    // Spread before flights, so flying copies pass over the cards that are still lying there.
    GameObject* spread = Stretch("Spread", r);
    GameObject* flights = Stretch("Flights", r);
    for (int i = 0; i < PackDataSO::kMaxCardSlots; ++i)
        view->_cardViews.emplace_back(Slot(spread->transform(), flights->transform(), pack->transform(),
                                           collection->transform(), token->transform(), i));

    // Created after the cards and flights, so it draws over them. UnlockCard brings it up after
    // the last card.
    GameObject* claim = Node("ClaimButton", r, {0.5f, 0.5f}, {0, -600}, {400, 130});
    Paint(claim, kClaimColour);
    Clickable(claim, view, &PacketUnlockView::OnClaimButtonClick);
    Label(Stretch("Label", claim->transform()), "Collect", 46, "Collect", kWhiteText);
    claim->SetActive(false);
    view->_claimButtonGO = claim;
    root->SetActive(false);
    return view;
}

}  // namespace Orvyn::Collections

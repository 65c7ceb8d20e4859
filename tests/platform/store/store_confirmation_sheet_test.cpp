/*
 * Buys products from the embedded store with its confirmation sheet shown and switched off, and
 * compares the lines the store raises. A test makes a store, connects it and only then calls
 * Purchase; a press on a sheet button, made directly or as an injected tap, then settles the
 * order. Events are read through StoreEvents::After, which steps frames, so an outcome is visible
 * only once the loop has run.
 */
#include <gtest/gtest.h>

#include "engine/input/event_system.h"
#include "engine/input/graphic_raycaster.h"
#include "engine/input/input_injector.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "platform/store/store_test_support.h"

using namespace Platform;
using Lines = std::vector<std::string>;

namespace {

// Setting windowed alone is enough to get a sheet; confirmationSheet keeps its default and has to
// be set to false to get none.
EmbeddedStoreOptions Windowed() {
    EmbeddedStoreOptions options;
    options.windowed = true;
    return options;
}

// The middle of what the button covers on screen: its sheet's canvas maps one unit to a
// pixel on a screen of the reference size.
Engine::Vector2 CentreOf(const Engine::Button* button) {
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 200) and (300,
    // 260) give (200, 230).
    const auto corners = static_cast<Engine::RectTransform*>(button->transform())->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

}  // namespace

TEST_F(StoreTest, InAWindowThePlayerDecidesOnTheStoresSheetDrawnOverTheGame) {
    // The game's topmost canvas, as its popups have.
    Engine::GameObject* game = Engine::GameObject::CreateWith<Engine::RectTransform>("GamePopups");
    game->AddComponent<Engine::Canvas>()->SetSortingOrder(100);

    auto store = MakeStore(Windowed());
    StoreEvents events(*store);
    ASSERT_TRUE(ConnectNow(*store));
    store->Purchase(kGems);
    StoreConfirmationSheet* sheet = store->Sheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->titleText->text(), "Gems");
    EXPECT_EQ(sheet->priceText->text(), "$0.99");
    Engine::StepFrames(1);
    auto* canvas = sheet->GetComponent<Engine::Canvas>();
    EXPECT_GT(canvas->renderOrder(), game->GetComponent<Engine::Canvas>()->renderOrder());

    // Nothing is decided while the sheet waits, and no other purchase starts meanwhile.
    store->Purchase(kNoAds);
    // The whole list is compared over thirty frames, so this also shows that the waiting order for
    // the gems raised nothing in that time.
    EXPECT_EQ(events.After(30), Lines{"failed test.no_ads ExistingPurchasePending"});

    // The sheet closes inside Press, before a frame has run, while the pending order is raised in
    // the frames After steps.
    sheet->buyButton->Press();
    EXPECT_EQ(store->Sheet(), nullptr);
    EXPECT_EQ(events.After(), Lines{"pending test.gems"});

    // The first order is confirmed and finished before the same product is bought again, so the
    // second Purchase meets no open order. The lines After returns are dropped on purpose; the
    // call is there for its frames.
    store->ConfirmPurchase(events.pending.back());
    events.After();
    store->FinishPurchase(events.pending.back().info.transactionId, {});
    store->Purchase(kGems);
    ASSERT_NE(store->Sheet(), nullptr);
    store->Sheet()->cancelButton->Press();
    EXPECT_EQ(events.After(), Lines{"failed test.gems UserCancelled"});

    // A connection lost while the sheet waits: nothing is bought.
    store->Purchase(kGems);
    store->Disconnect("lost");
    // Disconnect leaves the sheet up, so its button can still be pressed.
    store->Sheet()->buyButton->Press();
    // Both lines come in the frames After steps, so neither was raised inside Disconnect or Press.
    // The extra parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(events.After(), (Lines{"disconnected lost", "failed test.gems PurchasingUnavailable"}));
}

TEST_F(StoreTest, AfterBuyOnTheSheetTheStoresOwnOutcomeStillHolds) {
    struct Case {
        PurchaseOutcome outcome;
        Lines expected;
    };
    // Once the player has pressed buy, a product set to Cancel still goes to pending, while
    // Declined fails the order as it would without a sheet.
    for (const Case& c : std::vector<Case>{{PurchaseOutcome::Cancel, {"pending test.gems"}},
                                           {PurchaseOutcome::Declined, {"failed test.gems PaymentDeclined"}}}) {
        SCOPED_TRACE(PurchaseOutcomeName(c.outcome));
        EmbeddedStoreOptions options = Windowed();
        // The first case leaves its order pending, and a second store over the same folder would
        // raise it again, so each case has its own.
        options.folder = data->Path() / PurchaseOutcomeName(c.outcome);
        options.products[kGems].outcome = c.outcome;
        auto store = MakeStore(options);
        StoreEvents events(*store);
        ASSERT_TRUE(ConnectNow(*store));
        store->Purchase(kGems);
        ASSERT_NE(store->Sheet(), nullptr);
        store->Sheet()->buyButton->Press();
        EXPECT_EQ(events.After(), c.expected);
    }
}

TEST_F(StoreTest, WithoutAWindowOrWithTheSheetSwitchedOffNoSheetIsShown) {
    EmbeddedStoreOptions off = Windowed();
    off.confirmationSheet = false;
    for (const EmbeddedStoreOptions& options : {EmbeddedStoreOptions{}, off}) {
        auto store = MakeStore(options);
        StoreEvents events(*store);
        ASSERT_TRUE(ConnectNow(*store));
        store->Purchase(kGems);
        EXPECT_EQ(store->Sheet(), nullptr);
        EXPECT_EQ(events.After(), Lines{"pending test.gems"});
        store->ConfirmPurchase(events.pending.back());
        events.After();
        // Both stores use the default folder, so an order left open here would come back in the
        // second round.
        store->FinishPurchase(events.pending.back().info.transactionId, {});
    }
}

TEST_F(StoreTest, AStoreThatGoesAwayTakesItsSheetWithIt) {
    auto store = MakeStore(Windowed());
    ASSERT_TRUE(ConnectNow(*store));
    store->Purchase(kGems);
    // The Ref turns false once the sheet is destroyed, which a plain pointer could not tell.
    Engine::Ref<StoreConfirmationSheet> sheet(store->Sheet());
    ASSERT_TRUE(sheet);
    store.reset();
    EXPECT_FALSE(sheet);
    Engine::StepFrames(2);
}

TEST_F(StoreTest, TheSheetTakesThePlayersTapsAndNoneReachesTheGameBelow) {
    Engine::Screen::SetSize(1080, 1920);
    Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    // A button of the game over the whole screen, as a popup's close area is.
    Engine::GameObject* game = Engine::GameObject::CreateWith<Engine::RectTransform>("GamePopups");
    game->AddComponent<Engine::Canvas>()->SetSortingOrder(100);
    game->AddComponent<Engine::GraphicRaycaster>();
    game->AddComponent<Engine::Image>();
    int gameTaps = 0;
    game->AddComponent<Engine::Button>()->onClick.AddListener(game, [&] { ++gameTaps; });

    auto store = MakeStore(Windowed());
    StoreEvents events(*store);
    ASSERT_TRUE(ConnectNow(*store));
    store->Purchase(kGems);
    ASSERT_NE(store->Sheet(), nullptr);
    Engine::StepFrames(1);

    // Beside the panel: the shade takes it, the sheet stays.
    Engine::InputInjector::Tap({40, 40});
    EXPECT_EQ(events.After(), Lines{});
    ASSERT_NE(store->Sheet(), nullptr);

    Engine::InputInjector::Tap(CentreOf(store->Sheet()->buyButton));
    EXPECT_EQ(events.After(), Lines{"pending test.gems"});
    EXPECT_EQ(store->Sheet(), nullptr);
    EXPECT_EQ(gameTaps, 0);

    // With the sheet gone the game has its taps back.
    Engine::InputInjector::Tap({40, 40});
    Engine::StepFrames(1);
    // The same point now counts, so the zero above came from the sheet taking the taps and not
    // from a button that could not be hit.
    EXPECT_EQ(gameTaps, 1);
}

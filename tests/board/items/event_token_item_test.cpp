// The live events' token items share one base, and differ in when a tap is booked: a balloon
// books its points and leaves the saved board at the tap, before its tokens fly; a dog rescue
// token books when its first token lands. While the event does not take the collection a tap
// leaves either where it is.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/grid/board_fixture.h"
#include "board/items/kinds/balloon_item.h"
#include "board/items/kinds/dog_rescue_item.h"
#include "board/items/kinds/i_balloon_item_analytics.h"
#include "contracts/neighbours/weekly_event_services.h"
#include "engine/scene/game_object.h"

namespace {

using namespace Orvyn::CoreGame;
using Orvyn::KestrunFramework::CustomBehaviour;

// Flights that wait: the first arrival runs when the test says.
struct HeldFlights : CustomBehaviour, ICoreGameEventAnimationHandler {
    // Kind and target id joined by a colon, as in "balloon:Balloon". It stays empty until a flight
    // starts, which is how a refused tap is told from an accepted one.
    std::string flown;
    std::int32_t count = 0;
    float spread = 0;
    NeighbourAction arrive;
    // A later flight overwrites the one held here, its callback included, so the tests hold one
    // flight at a time and land it by calling arrive.
    void Hold(const char* kind, const Orvyn::KestrunFramework::ComponentId& id, std::int32_t n, float s,
              NeighbourAction onFirstArrival) {
        flown = std::string(kind) + ":" + id.stringId;
        count = n;
        spread = s;
        arrive = std::move(onFirstArrival);
    }
    void PlayDogRescueEventTokenCollectionAnimation(const Orvyn::KestrunFramework::ComponentId& id, const Engine::Vector3&,
                                                    std::int32_t n, float s, NeighbourAction a) override {
        Hold("dog", id, n, s, std::move(a));
    }
    void PlayBalloonRiseEventTokenCollectionAnimation(const Orvyn::KestrunFramework::ComponentId& id,
                                                      const Engine::Vector3&, std::int32_t n, float s,
                                                      NeighbourAction a) override {
        Hold("balloon", id, n, s, std::move(a));
    }
};

// One object stands in for both the balloon event and its analytics, so points and reported item
// ids can be read from the same place.
struct BalloonEvent : CustomBehaviour, IBalloonRiseHandler, IBalloonItemAnalytics {
    bool running = true;
    std::int32_t points = 0;
    std::vector<std::string> collected;
    void Init() override {}
    void OnLevelChange(std::int32_t) override {}
    void OnCoreGamePlayStart() override {}
    void OnCoreGamePlayExit() override {}
    bool IsEventRunning() const override { return running; }
    // Points add up over calls, so a tap booked twice would show as 24 instead of 12.
    void OnCollectItem(std::int32_t value) override { points += value; }
    void BalloonFlight_Balloon_Collected(const std::string& itemId) override { collected.push_back(itemId); }
};

struct DogEvent : CustomBehaviour, IDogRescueEventHandler {
    bool running = true;
    // Tokens wait in pending until AddProgressToEventIfNeeded shifts them to moved. Keeping the
    // two apart lets a test tell tokens that were booked from tokens the event has taken in.
    std::int32_t pending = 0;
    std::int32_t moved = 0;
    void Init(std::int32_t) override {}
    void OnLevelChange(std::int32_t) override {}
    void OnCoreGamePlayStart() override {}
    // Both questions about the event read the same flag, so setting running to false closes the
    // event whichever one the item asks.
    bool IsEventStaredButNotEnded() const override { return running; }
    std::vector<Orvyn::Foundation::RewardData> OrderServeReward() const override { return {}; }
    bool IsEventRunning() const override { return running; }
    void IncreaseRemainingProgress(std::int32_t tokens) override { pending += tokens; }
    void AddProgressToEventIfNeeded() override {
        moved += pending;
        pending = 0;
    }
};

class EventTokenItemTest : public board_test::BoardFixture {
protected:
    HeldFlights* flights = nullptr;
    BalloonEvent* balloons = nullptr;
    DogEvent* dogs = nullptr;

    void SetUp() override {
        BoardFixture::SetUp();
        // The flights and both events are in the scene before the board opens.
        flights = Engine::GameObject::Create("Flights")->AddComponent<HeldFlights>();
        balloons = Engine::GameObject::Create("BalloonRise")->AddComponent<BalloonEvent>();
        dogs = Engine::GameObject::Create("DogRescue")->AddComponent<DogEvent>();
        Open(9, "{}");
    }
    // The saved record of the cell the items are tapped in.
    bool SavedBoardHolds(const std::string& itemId) const {
        const auto record = saved->GetData(At(2, 3)->CellId());
        // False covers both a cell without a record and a record that does not mention the item.
        return record.has_value() && record->data.find(itemId) != std::string::npos;
    }
    // Pending points of the kind's event, and those the event has taken in.
    std::int32_t Booked(bool balloon) const { return balloon ? balloons->points : dogs->pending + dogs->moved; }
};

TEST_F(EventTokenItemTest, EachKindBooksItsTapAtItsOwnMomentAndLeavesTheBoardWhenItsFirstTokenLands) {
    struct Case {
        const char* itemId;
        bool balloon;
        bool bookedAtTap;
        const char* flight;
    };
    // The balloon is worth 12 and is booked at the tap; the dog token is worth 3 and is booked on
    // landing. The flight's target is the category, Balloon, and not the item id, 3_Balloon.
    const Case cases[] = {{"3_Balloon", true, true, "balloon:Balloon"}, {"2_DogToken", false, false, "dog:DogToken"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemId);
        BaseItem* spawned = board->SpawnItemWithNoOrderSync(c.itemId, At(2, 3));
        ASSERT_NE(spawned, nullptr);
        // The item has to be in the saved board before the tap, or its later absence from the
        // record would prove nothing.
        board->SaveBoard();
        ASSERT_TRUE(SavedBoardHolds(c.itemId));
        auto* item = dynamic_cast<EventTokenItem*>(spawned);
        ASSERT_NE(item, nullptr);

        item->OnPointerSecondClick();
        EXPECT_TRUE(item->IsBeingCollected());
        EXPECT_EQ(flights->flown, c.flight) << "the kind's own flight, to the target of its category";
        // The flight shows fewer tokens than the item is worth when that is above five: the
        // balloon's 12 fly as 5, the dog token's 3 as 3.
        EXPECT_EQ(flights->count, EventTokenItem::FlyingTokenCount(item->Quantity()));
        EXPECT_FLOAT_EQ(flights->spread, EventTokenItem::kTokenSpread);
        // A second tap during the flight books nothing more.
        item->OnPointerSecondClick();
        // Between tap and landing the balloon already counts 12 and the dog token still 0. The
        // saved record follows the booking, so a board loaded at this moment would neither lose
        // the tap nor offer it twice.
        EXPECT_EQ(Booked(c.balloon), c.bookedAtTap ? item->Quantity() : 0);
        EXPECT_EQ(SavedBoardHolds(c.itemId), !c.bookedAtTap) << "booked means saved without it";

        // Landing destroys the item, so the handle is taken while the object still exists.
        Engine::Ref<Engine::GameObject> object(item->gameObject());
        flights->arrive();
        // The balloon stays at 12 because landing books nothing more, while the dog token goes
        // from 0 to 3.
        EXPECT_EQ(Booked(c.balloon), c.balloon ? 12 : 3);
        EXPECT_FALSE(SavedBoardHolds(c.itemId));
        EXPECT_TRUE(At(2, 3)->IsEmpty());
        EXPECT_FALSE(object) << "the item is gone once its first token landed";
    }
    // Booked adds pending and moved together, so this separate check is what shows that the
    // landing also passed the tokens on.
    EXPECT_EQ(dogs->moved, 3) << "dog rescue moves its tokens into the goals once they land";
    EXPECT_EQ(balloons->collected, (std::vector<std::string>{"3_Balloon"}));
}

TEST_F(EventTokenItemTest, ATapWhileItsEventDoesNotTakeItLeavesTheItemOnTheBoard) {
    balloons->running = false;
    dogs->running = false;
    for (const char* id : {"3_Balloon", "2_DogToken"}) {
        SCOPED_TRACE(id);
        auto* item = dynamic_cast<EventTokenItem*>(board->SpawnItemWithNoOrderSync(id, At(4, 4)));
        ASSERT_NE(item, nullptr);
        item->OnPointerSecondClick();
        EXPECT_FALSE(item->IsBeingCollected());
        EXPECT_TRUE(flights->flown.empty());
        EXPECT_EQ(At(4, 4)->BaseItem(), item);
        // Both kinds use cell (4, 4), so the first item is destroyed before the second is spawned
        // there.
        item->DestroyItem();
    }
    EXPECT_EQ(balloons->points + dogs->pending + dogs->moved, 0);
}

TEST(EventTokenItemTokens, AtMostFiveTokensFlyAndAlwaysOne) {
    // The count is held between one and five: 12 comes down to 5, 3 and 5 stay as they are, and 0
    // is raised to 1 so that a flight still has a token to land.
    for (const auto& [quantity, flying] : {std::pair{12, 5}, {3, 3}, {5, 5}, {0, 1}})
        EXPECT_EQ(EventTokenItem::FlyingTokenCount(quantity), flying) << quantity;
}

}  // namespace

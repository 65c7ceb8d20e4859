// The collection's events from its own handler to the platform's analytics files: the keys in
// order, the design id of those that send one, the wild-card counts above 5 as "5+".

#include <functional>
#include <string>
#include <vector>

#include "analytics/events/collection_events_analytics_handler.h"
#include "analytics_scene.h"
#include "features/collection/collection_analytics_handler.h"

using AnalyticsScene::AnalyticsSceneTest;
using Orvyn::Collections::CollectionAnalyticsHandler;
using Lines = std::vector<std::string>;

namespace {

// Puts two handlers into the scene: the collection's own, through which the tests raise events,
// and the analytics one, for which no pointer is kept. The events are checked in the log, at the
// far end of that path.
class CollectionEventsTest : public AnalyticsSceneTest {
protected:
    CollectionAnalyticsHandler* events = nullptr;

    void SetUp() override {
        AnalyticsSceneTest::SetUp();
        Build([this](Engine::GameObject*) {
            Add<Orvyn::Analytics::CollectionEventsAnalyticsHandler>();
            events = Add<CollectionAnalyticsHandler>();
        });
    }
};

}  // namespace

TEST_F(CollectionEventsTest, EachEventReachesTheFilesWithItsKeysAndItsDesignId) {
    struct Case {
        const char* method;
        std::function<void(CollectionAnalyticsHandler&)> raise;
        // The complete list of lines expected. A case with a kv line alone therefore also states
        // that no design event goes out.
        Lines sent;
    };
    // The first two cases show both sides of the limit: a count of 6 is sent as "5+", in the key
    // and in the design id, while 2 is sent as it is.
    const std::vector<Case> cases = {
        {"WildCard_Collected",
         [](auto& e) { e.Collection_WildCard_Collected(6); },
         {"kv Collection_WildCard_Collected(TotalWildCardCount=5+)", "design Collection_WildCard_Collected:5+"}},
        {"WildCard_Used",
         [](auto& e) { e.Collection_WildCard_Used(2); },
         {"kv Collection_WildCard_Used(TotalWildCardCount=2)"}},
        {"Albums_Completed",
         [](auto& e) { e.Collection_Albums_Completed("Garden"); },
         {"kv Collection_Albums_Completed(AlbumID=Garden)", "design Collection_Albums_Completed:Garden"}},
        {"Card_Collected",
         [](auto& e) { e.Collection_Card_Collected("Duplicate"); },
         {"kv Collection_Card_Collected(CardType=Duplicate)", "design Collection_Card_Collected:Duplicate"}},
        {"Pack_Collect",
         [](auto& e) { e.Collection_Pack_Collect("Shop", "CollectionPack2"); },
         {"kv Collection_Pack_Collect(PurchaseType=Shop,PackID=CollectionPack2)"}},
        {"Reward_Claimed",
         [](auto& e) { e.Collection_Reward_Claimed("Seaside"); },
         {"kv Collection_Reward_Claimed(AlbumID=Seaside)"}},
    };
    for (const Case& event : cases) {
        SCOPED_TRACE(event.method);
        // Needed in each round, since the log would otherwise still hold the lines of the earlier
        // cases.
        ClearSent();
        event.raise(*events);
        EXPECT_EQ(Sent(), event.sent);
    }
}

// The store purchase's analytics of what each purchase came to, heard from the store
// purchases' onPurchased.

#include "analytics_scene.h"
#include "analytics/events/iap_analytics_handler.h"
#include "contracts/shop/i_store_purchases.h"
#include "engine/loop/engine.h"
#include "purchases/iap/i_iap_purchase_count.h"

using namespace Orvyn::Analytics;
using AnalyticsScene::AnalyticsSceneTest;
using Orvyn::CoreGame::StorePurchase;
using Orvyn::CoreGame::StorePurchaseOutcome;
using Lines = std::vector<std::string>;

namespace {

// The store purchases of the scene: it tells what a purchase came to, as the purchase handler does.
class TellingStore : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::CoreGame::IStorePurchases {
public:
    void Buy(const Orvyn::CoreGame::StoreOrder&, Continuation) override {}
    void Tell(const StorePurchase& purchase) { RaisePurchased(purchase); }
};

class LifetimeCount : public Orvyn::KestrunFramework::CustomBehaviour,
                      public Orvyn::Plugins_InAppPurchase::IIAPPurchaseCount {
public:
    int count = 0;
    void IncreaseIAPPurchaseCount() override { ++count; }
};

class IAPPurchaseOutcomeTest : public AnalyticsSceneTest {
protected:
    TellingStore* store = nullptr;
    LifetimeCount* lifetime = nullptr;

    void SetUp() override {
        AnalyticsSceneTest::SetUp();
        Build([this](Engine::GameObject* handlers) {
            handlers->AddComponent<IAPAnalyticsHandler>();
            store = handlers->AddComponent<TellingStore>();
            lifetime = handlers->AddComponent<LifetimeCount>();
        });
        Engine::Step(1.0 / 30.0);
        ClearSent();
    }
};

}  // namespace

// A purchase asked of the store sends "IAP_Attempt"; a grant sends "IAP_Success" and counts the
// purchase for life, an owed order's grant too; a cancel or a failure sends "IAP_Fail"; a tap
// refused while another purchase runs sends nothing.
TEST_F(IAPPurchaseOutcomeTest, EachOutcomeSendsItsEventAndOnlyAGrantCountsForLife) {
    struct Case {
        const char* name;
        StorePurchase purchase;
        Lines sent;
        int counted;
    };
    const Case cases[] = {
        {"attempted",
         {"mz.gems.small", "Shop", "ShopView", StorePurchaseOutcome::Attempted, "", false},
         {"kv IAP_Attempt(Product_Id=mz.gems.small,Location=ShopView)"},
         0},
        {"granted",
         {"mz.gems.small", "Shop", "default", StorePurchaseOutcome::Granted, "", false},
         {"kv IAP_Success(Product_Id=mz.gems.small,Location=default)"},
         1},
        {"owed",
         {"mz.adpass", "", "ShopView", StorePurchaseOutcome::Granted, "", true},
         {"kv IAP_Success(Product_Id=mz.adpass,Location=ShopView)"},
         1},
        {"cancelled",
         {"mz.gems.small", "Shop", "default", StorePurchaseOutcome::Cancelled, "UserCancelled", false},
         {"kv IAP_Fail(Product_Id=mz.gems.small,Location=default)"},
         0},
        {"failed",
         {"mz.gems.small", "Shop", "default", StorePurchaseOutcome::Failed, "Not initialized", false},
         {"kv IAP_Fail(Product_Id=mz.gems.small,Location=default)"},
         0},
        {"refused",
         {"mz.gems.small", "Shop", "default", StorePurchaseOutcome::Refused, "Purchase in progress", false},
         {},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearSent();
        lifetime->count = 0;
        store->Tell(c.purchase);
        EXPECT_EQ(Sent(), c.sent);
        EXPECT_EQ(lifetime->count, c.counted);
    }
}

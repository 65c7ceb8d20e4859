// The store purchase button over the real store road (the store stand-in, the store purchase
// service, the game purchase handler): its price label and when it changes, the purchase-view
// analytics, and a tap whose answer comes from the store.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../iap/iap_scene.h"
#include "engine/scene/game_object.h"
#include "purchases/buttons/iap_based_purchase_button.h"

using namespace IAPScene;
using Orvyn::CommonPurchaseSystem::IAPBasedPurchaseButton;
using Lines = std::vector<std::string>;

namespace {

// A label that counts how often it is written.
class CountingText : public Engine::Text {
public:
    int writes = 0;
    void SetText(std::string value) override {
        ++writes;
        Text::SetText(std::move(value));
    }
};

class IAPBasedPurchaseButtonTest : public IAPSceneTest {
protected:
    static constexpr const char* kGemsDefault = "$1.49";
    static constexpr const char* kCoinsDefault = "$2.49";

    // A store process with catalogue defaults unlike the store's prices, so a label tells which
    // of the two it shows.
    void BuildWithDefaults() {
        NewProcess();
        assets[0]->defaultPriceAndroid = kGemsDefault;
        assets[1]->defaultPriceAndroid = kCoinsDefault;
    }
    // Built as a template builds it: wired before it wakes.
    IAPBasedPurchaseButton* MakeButton(const std::string& name, CountingText*& label) {
        Engine::ConstructionScope scope;
        Engine::GameObject* object = Engine::GameObject::Create(name);
        auto* button = object->AddComponent<IAPBasedPurchaseButton>();
        button->_button = object->AddComponent<Engine::Button>();
        label = Engine::GameObject::Create("Price", object->transform())->AddComponent<CountingText>();
        label->SetText("Buy");
        label->writes = 0;
        button->_iapPriceText = label;
        return button;
    }
    IAPBasedPurchaseButton::Action Note(std::string what) {
        return [this, what] { outcomes.push_back(what); };
    }
    Lines Views() const {
        Lines views;
        for (const std::string& line : analytics->lines)
            if (line.rfind("view ", 0) == 0) views.push_back(line);
        return views;
    }
};

}  // namespace

// Before the catalogue arrives a shown button reads the catalogue's default, and the store's
// price replaces it once, when the product comes, however often the button was priced or shown
// meanwhile. A button hidden before then stops waiting and keeps the default.
TEST_F(IAPBasedPurchaseButtonTest, AProductFetchedAfterShowingUpdatesTheLabelOnceAndAHiddenButtonNever) {
    BuildWithDefaults();
    ASSERT_TRUE(Connect());
    CountingText* shownLabel = nullptr;
    CountingText* hiddenLabel = nullptr;
    IAPBasedPurchaseButton* shown = MakeButton("Shown", shownLabel);
    IAPBasedPurchaseButton* hidden = MakeButton("Hidden", hiddenLabel);
    shown->SetData(kGems, nullptr);
    shown->SetData(kGems, nullptr);
    shown->gameObject()->SetActive(false);
    shown->gameObject()->SetActive(true);
    hidden->SetData(kGems, nullptr);
    hidden->gameObject()->SetActive(false);
    EXPECT_EQ(shownLabel->text(), kGemsDefault);
    EXPECT_EQ(hiddenLabel->text(), kGemsDefault);
    const int shownWrites = shownLabel->writes;
    const int hiddenWrites = hiddenLabel->writes;

    iap->FetchAllProducts(nullptr);
    Seconds(0.3);
    ASSERT_TRUE(iap->IsProductFetched(kGems));
    EXPECT_EQ(shownLabel->text(), "$0.99");
    EXPECT_EQ(shownLabel->writes, shownWrites + 1);
    EXPECT_EQ(hiddenLabel->text(), kGemsDefault);
    EXPECT_EQ(hiddenLabel->writes, hiddenWrites);

    // Shown again once the product is there: the store's price at once, and no wait left.
    hidden->gameObject()->SetActive(true);
    EXPECT_EQ(hiddenLabel->text(), "$0.99");
}

// A new product on a shown button moves its wait: the old product's arrival leaves the label
// alone, the new one's writes its price.
TEST_F(IAPBasedPurchaseButtonTest, ANewProductIdOnAShownButtonMovesTheWaitToIt) {
    BuildWithDefaults();
    ASSERT_TRUE(Connect());
    CountingText* label = nullptr;
    IAPBasedPurchaseButton* button = MakeButton("Pack", label);
    button->SetData(kGems, nullptr);
    button->SetData(kCoins, nullptr);
    EXPECT_EQ(label->text(), kCoinsDefault);
    const int writes = label->writes;

    iap->FetchProductsByIds({kGems}, nullptr);
    Seconds(0.3);
    ASSERT_TRUE(iap->IsProductFetched(kGems));
    EXPECT_EQ(label->writes, writes) << "the old product's arrival rewrote the label";
    iap->FetchProductsByIds({kCoins}, nullptr);
    Seconds(0.3);
    EXPECT_EQ(label->text(), "$1.99");
    EXPECT_EQ(label->writes, writes + 1);
}

// The price with its fallbacks, and the purchase-view analytics of a shown button whose
// product is in the catalogue.
TEST_F(IAPBasedPurchaseButtonTest, TheLabelFallsBackToTheNoPriceAndOnlyCatalogueProductsCountAView) {
    struct Case {
        const char* productId;
        bool fetched;
        const char* label;
        Lines views;
    };
    const Case cases[] = {
        {kGems, true, "$0.99", {"view Shop"}}, {kGemsAB1, false, "$1.09", {"view Shop"}},  // the variant's own default
        {"ios.gems", false, "$ 0.00", {}},  // the iPhone id: no default, and not this player's id
        {"unknown.pack", false, "$ 0.00", {}}, {"", false, "Buy", {}},  // no product: the label stays as built
    };
    NewProcess();
    ASSERT_TRUE(Connect());
    iap->FetchProductsByIds({kGems}, nullptr);
    Seconds(0.3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.productId);
        ASSERT_EQ(iap->IsProductFetched(c.productId), c.fetched);
        analytics->lines.clear();
        CountingText* label = nullptr;
        IAPBasedPurchaseButton* button = MakeButton(std::string("Pack ") + c.productId, label);
        button->SetData(c.productId, nullptr);
        EXPECT_EQ(label->text(), c.label);
        EXPECT_EQ(Views(), c.views);
        // Priced while hidden, nothing is viewed until it shows.
        analytics->lines.clear();
        button->gameObject()->SetActive(false);
        button->SetData(c.productId, nullptr);
        EXPECT_TRUE(Views().empty());
        button->gameObject()->SetActive(true);
        EXPECT_EQ(Views(), c.views);
    }
}

// A tap asks the game purchase handler; the seller hears nothing inside the tap, and its success
// or failure once the store has answered.
TEST_F(IAPBasedPurchaseButtonTest, TheTapRunsTheSellersActionOnlyAfterTheStoreAnswers) {
    options.products[kCoins].outcome = Platform::PurchaseOutcome::Cancel;
    options.products[kGems].latencySeconds = 0.5;
    NewProcess();
    ConnectAndFetch();
    struct Case {
        const char* productId;
        const char* outcome;
    };
    for (const Case& c : {Case{kGems, "granted"}, Case{kCoins, "failed"}}) {
        SCOPED_TRACE(c.productId);
        outcomes.clear();
        CountingText* label = nullptr;
        IAPBasedPurchaseButton* button = MakeButton(std::string("Pack ") + c.productId, label);
        button->SetData(c.productId, Note("granted"), Note("failed"));
        button->_button->Press();
        EXPECT_TRUE(outcomes.empty()) << "the seller heard before the store answered";
        EXPECT_EQ(handler->PackageId(), c.productId);
        EXPECT_TRUE(BufferingShown());
        Seconds(2);
        EXPECT_EQ(outcomes, Lines{c.outcome});
        EXPECT_FALSE(BufferingShown());
    }

    // The answer is the tapped product's: a seller that prices the button again meanwhile hears
    // about the product paid for, not the one it shows now.
    outcomes.clear();
    CountingText* label = nullptr;
    IAPBasedPurchaseButton* button = MakeButton("Repriced", label);
    button->SetData(kGems, Note("granted gems"), Note("failed gems"));
    button->_button->Press();
    button->SetData(kCoins, Note("granted coins"), Note("failed coins"));
    Seconds(2);
    EXPECT_EQ(outcomes, Lines{"granted gems"});
}

// The popups of the out-of-energy road as the game builds them: the purchase popup's three
// roads and its one-shot hide action, the order of the shortage chain with the energy offer on
// and switched off, the energy offer's store bundles, and the multiplier's fallback selection.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/items/data/i_tutorial_running_check.h"
#include "contracts/neighbours/purchase_services.h"
#include "contracts/neighbours/tutorial_services.h"
#include "economy/economy_prefabs.h"
#include "economy/energy/currency_shortage_popup_handler.h"
#include "economy/energy/economy_scene.h"
#include "economy/energy/energy_offer.h"
#include "economy/energy/energy_purchase_view.h"
#include "economy/energy/game_energy_handler.h"
#include "economy/energy/source_energy_multiplier_event_handler.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "support/signal_watch.h"
#include "support/store_answer.h"
#include "ui/views/lazy_view.h"

namespace {

using namespace Orvyn::CoreGame::Economy;
using Orvyn::Persistence::CurrencyConstants;

// A store that confirms every purchase at once.
class ConfirmingStore : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::CoreGame::IStorePurchases {
public:
    void Buy(const Orvyn::CoreGame::StoreOrder& order, Continuation then) override {
        TestStore::Answer(then, order, true);
    }
};

class EnergyPopupsTest : public EconomyScene::EconomySceneTest {
protected:
    GameEnergyHandler* energy = nullptr;
    EnergyPurchaseView* popup = nullptr;
    // Its remote switch may destroy it.
    Engine::Ref<EnergyOffer> offer;
    EnergyOfferConfig* offerConfig = nullptr;
    CurrencyShortagePopupHandler* shortage = nullptr;

    // With `late`, the offer waits in a slot, as the shipped scene places it, until the road
    // first asks for it.
    void Build(std::int32_t storedEnergy, std::int32_t gems, bool late = false) {
        BuildScene([&](Engine::GameObject* services) {
            energy = services->AddComponent<GameEnergyHandler>();
            shortage = services->AddComponent<CurrencyShortagePopupHandler>();
            offerConfig = services->AddComponent<EnergyOfferConfig>();
            services->AddComponent<ConfirmingStore>();
            popup = EconomyPrefabs::BuildEnergyPurchaseView(nullptr);
            if (late) {
                offer = nullptr;
                offerConfig->energyOffer = Orvyn::UI::LazyRef<EnergyOffer>::InSlot(
                    Orvyn::UI::LazyView::Add<EnergyOffer>(nullptr, "EnergyOffer", [](Engine::Transform* c) {
                        return Orvyn::UI::LazyView::RootOf(EconomyPrefabs::BuildEnergyOffer(c));
                    }));
                return;
            }
            offer = EconomyPrefabs::BuildEnergyOffer(nullptr);
            offerConfig->energyOffer = offer;
        });
        StartStore();
        SetEnergy(storedEnergy);
        SetValue(CurrencyConstants::GEM, gems);
        energy->Init();
    }
    std::int32_t Gems() { return rewards->GetRewardValue(CurrencyConstants::GEM); }
    static bool Shown(Orvyn::UI::BaseView* view) { return view && view->gameObject()->activeSelf(); }
    static bool Shown(const Engine::Ref<EnergyOffer>& view) { return Shown(view.get()); }
    // One energy shortage, each popup of its road closed without buying: what showed, in order.
    std::vector<std::string> Road() {
        std::vector<std::string> shown;
        shortage->HandlePopup(CurrencyConstants::ENERGY);
        Seconds(0.2);
        if (!offer) offer = offerConfig->energyOffer.Made();
        for (int i = 0; i < 3; ++i) {
            if (Shown(offer)) {
                shown.push_back("offer");
                offer->OnCloseClicked();
            } else if (Shown(popup)) {
                shown.push_back("purchase");
                popup->OnCloseClicked();
            }
            Seconds(0.5);
        }
        return shown;
    }
};

// Each purchase road clears the hide action the caller attached, so a purchase ends the chain;
// the gem road buys today's pack and counts it, the tutorial's free pack grants exactly 100 and
// counts nothing, and too few gems grant nothing and keep the popup open. Closing the popup
// runs the attached action once.
TEST_F(EnergyPopupsTest, APurchaseClearsTheHideActionAndClosingRunsItOnce) {
    Build(5, 15);
    int hideActions = 0;
    const auto openWithAction = [&] {
        popup->OnHideAction([&] { ++hideActions; });
        popup->ShowView();
        Seconds(0.2);
    };

    openWithAction();
    EXPECT_EQ(popup->_gemsButtonText->text(), "10");
    popup->_gemsButton->_button->Press();
    Seconds(0.5);
    EXPECT_EQ(Energy(), 105);
    EXPECT_EQ(Gems(), 5);
    EXPECT_EQ(energy->GemEnergyPurchaseCount(), 1);
    EXPECT_FALSE(Shown(popup));

    openWithAction();
    EXPECT_EQ(popup->_gemsButtonText->text(), "20") << "the second purchase of the day is priced by the second entry";
    popup->_gemsButton->_button->Press();  // 5 gems do not pay 20
    Seconds(0.5);
    EXPECT_EQ(Energy(), 105);
    EXPECT_EQ(Gems(), 5);
    EXPECT_EQ(energy->GemEnergyPurchaseCount(), 1);
    EXPECT_TRUE(Shown(popup)) << "too few gems must leave the popup open";

    popup->OnTutorialFreeButtonClick();
    Seconds(0.5);
    EXPECT_EQ(Energy(), 205) << "the free pack grants exactly 100";
    EXPECT_EQ(energy->GemEnergyPurchaseCount(), 1);
    EXPECT_EQ(energy->AdWatchedCount(), 0);
    EXPECT_FALSE(Shown(popup));
    EXPECT_EQ(hideActions, 0) << "a purchase ran the attached hide action";

    openWithAction();
    popup->OnCloseClicked();
    Seconds(0.5);
    EXPECT_EQ(hideActions, 1);
    popup->ShowView();
    Seconds(0.2);
    popup->OnCloseClicked();
    Seconds(0.5);
    EXPECT_EQ(hideActions, 1) << "the hide action is one-shot";
}

// The first energy shortage of a run shows the offer, then (closed) the purchase popup; a later
// one shows the purchase popup, then (closed) the offer. With the offer switched off by its
// remote value (or a value without "isEnable") both go straight to the purchase popup and end
// there; a value that cannot be read keeps the offer.
TEST_F(EnergyPopupsTest, TheShortageChainsOrderWithTheOfferOnAndOff) {
    struct Case {
        const char* offerValue;
        std::vector<std::string> first, later;
    };
    const Case cases[] = {
        {R"({"isEnable":true})", {"offer", "purchase"}, {"purchase", "offer"}},
        {R"({"isEnable":false})", {"purchase"}, {"purchase"}},
        {R"({})", {"purchase"}, {"purchase"}},
        {R"({"isEnable":)", {"offer", "purchase"}, {"purchase", "offer"}},
    };
    for (const bool late : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.offerValue) + (late ? ", the offer in a slot" : ""));
            Build(0, 0, late);
            offerConfig->Init(c.offerValue);
            Seconds(0.1);
            EXPECT_EQ(Road(), c.first);
            EXPECT_EQ(Road(), c.later);
            if (late && c.first.size() == 1) {
                EXPECT_EQ(energy->FindOne<EnergyOffer>(), nullptr) << "the switched-off offer was made";
            }
            NewProcess();
        }
}

// A bundle bought on the offer opened by the out-of-energy road grants all its rewards at once,
// hides the offer after the flights and ends the road: the purchase popup does not follow.
TEST_F(EnergyPopupsTest, ABundleBoughtOnTheOfferGrantsAtOnceAndEndsTheRoad) {
    Build(0, 0);
    shortage->HandlePopup(CurrencyConstants::ENERGY);
    Seconds(0.2);
    ASSERT_TRUE(Shown(offer));
    EnergyOfferCard* card = offer->_energyOfferCards.front().get();
    const std::vector<Orvyn::Foundation::RewardData> bundle = card->Rewards();
    ASSERT_EQ(bundle.size(), 2u);
    EXPECT_EQ(card->rewardItemViews[0]->RewardText()->text(), "x" + std::to_string(bundle[0].quantity));
    EXPECT_FALSE(card->rewardItemViews[2]->gameObject()->activeSelf()) << "a tile without a reward shows";

    card->iAPBasedPurchaseButton->OnButtonClick();
    EXPECT_EQ(Energy(), bundle[0].quantity);
    EXPECT_EQ(Gems(), bundle[1].quantity);
    EXPECT_TRUE(Shown(offer)) << "the offer hides only after the flights";
    Seconds(1.5);
    EXPECT_FALSE(Shown(offer));
    EXPECT_FALSE(Shown(popup)) << "a purchase on the offer must end the out-of-energy road";
}

// Where the road of an empty tap leads, in the scene the stand-ins describe: the out-of-energy
// tutorial while it is not done and starts, else the supercharge offer while it is on sale,
// else the shortage road (the energy offer first in a run). A tutorial that does not start
// must not leave the player with no road.
class RoadStandIns : public Orvyn::KestrunFramework::CustomBehaviour,
                     public Orvyn::CoreGame::ITutorialManager,
                     public Orvyn::CoreGame::ITutorialRunningCheck,
                     public Orvyn::CoreGame::ISuperChargeOfferHandler {
public:
    bool tutorialDone = false, tutorialStarts = true, superChargeOnSale = false;
    bool tutorialRunning = false;
    std::vector<std::string> journal;
    void Init() override {}
    bool IsTutorialCompleted(Orvyn::CoreGame::Tutorials::TutorialType) const override { return tutorialDone; }
    void ActiveTutorial(Orvyn::CoreGame::Tutorials::TutorialType) override {
        journal.push_back("tutorial");
        tutorialRunning = tutorialStarts;
    }
    bool IsTutorialRunning(Orvyn::CoreGame::Tutorials::TutorialType) const override { return tutorialRunning; }
    bool IsSuperChargeOfferAvailable() const override { return superChargeOnSale; }
    void ActiveOffer() override { journal.push_back("supercharge"); }
};

TEST_F(EnergyPopupsTest, AnEmptyTapTakesTheTutorialThenTheSuperchargeOfferThenTheShortageRoad) {
    struct Case {
        bool done, starts, onSale;
        std::vector<std::string> journal;
        bool offerShown;
    };
    const Case cases[] = {
        {false, true, true, {"tutorial"}, false},
        {false, false, false, {"tutorial"}, true},  // the tutorial did not start: on to the shortage road
        {true, true, true, {"supercharge"}, false},
        {true, true, false, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.done << c.starts << c.onSale);
        RoadStandIns* road = nullptr;
        BuildScene([&](Engine::GameObject* services) {
            energy = services->AddComponent<GameEnergyHandler>();
            shortage = services->AddComponent<CurrencyShortagePopupHandler>();
            road = services->AddComponent<RoadStandIns>();
            road->tutorialDone = c.done;
            road->tutorialStarts = c.starts;
            road->superChargeOnSale = c.onSale;
            popup = EconomyPrefabs::BuildEnergyPurchaseView(nullptr);
            offer = EconomyPrefabs::BuildEnergyOffer(nullptr);
        });
        StartStore();
        SetEnergy(0);
        energy->Init();
        EXPECT_FALSE(energy->HaveEnoughEnergy(1));
        energy->NotHaveEnoughEnergy();
        Seconds(0.2);
        EXPECT_EQ(road->journal, c.journal);
        EXPECT_EQ(Shown(offer), c.offerShown);
        EXPECT_FALSE(Shown(popup));
        NewProcess();
    }
}

// A multiplier the stored energy no longer reaches falls back to the highest one it does, once,
// saved and announced; a multiplier that cannot be paid cannot be picked.
TEST_F(EnergyPopupsTest, TheMultiplierFallsBackToTheHighestAffordableAndSavesIt) {
    SourceEnergyMultiplierEventHandler* multiplier = nullptr;
    BuildScene([&](Engine::GameObject* services) {
        multiplier = services->AddComponent<SourceEnergyMultiplierEventHandler>();
        auto settings = std::make_shared<SourceEnergyMultiplierDataSO>();
        using T = SourceEnergyMultiplierType;
        settings->energyDataList = {{T::OneX, 0}, {T::TwoX, 20}, {T::FourX, 40}, {T::EightX, 80}};
        multiplier->_sourceEnergyMultiplierDataSO = settings;
    });
    StartStore();
    SignalWatch announced(multiplier->onMultiplierChanged);
    SetEnergy(100);
    multiplier->SelectMultiplier(SourceEnergyMultiplierType::EightX);
    EXPECT_EQ(multiplier->GetEnergyCost(), 8);

    struct Case {
        std::int32_t energy, cost;
    };
    for (const Case& c : {Case{50, 4}, Case{50, 4}, Case{25, 2}, Case{5, 1}}) {
        SetEnergy(c.energy);
        EXPECT_EQ(multiplier->GetEnergyCost(), c.cost) << "with " << c.energy << " energy";
    }
    using T = SourceEnergyMultiplierType;
    EXPECT_EQ(announced.Raises(), (std::vector<T>{T::EightX, T::FourX, T::TwoX, T::OneX}));
    multiplier->SelectMultiplier(T::FourX);
    EXPECT_EQ(multiplier->GetEnergyCost(), 1) << "an unaffordable multiplier was picked";

    SourceEnergyMultiplierDataManager::ResetState();
    const auto saved = SourceEnergyMultiplierDataManager::GetData();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->selectedMultiplierType, T::OneX);
}

}  // namespace

namespace {

// An older save keeps the multiplier under a preferences key; one the game does not offer is
// read as 1 there too, as from the file, and the file written from it says so.
TEST_F(EnergyPopupsTest, AnOlderSavesMultiplierTheGameDoesNotOfferReadsAsOne) {
    Engine::PlayerPrefs::SetString(SourceEnergyMultiplierDataManager::LegacyPrefsKey,
                                   R"({"selectedMultiplierType":3,"isIntroShown":true})");
    SourceEnergyMultiplierDataManager::ResetState();
    const auto read = SourceEnergyMultiplierDataManager::GetData();
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->selectedMultiplierType, SourceEnergyMultiplierType::OneX);
    EXPECT_TRUE(read->isIntroShown);
    SourceEnergyMultiplierDataManager::ResetState();
    const auto again = SourceEnergyMultiplierDataManager::GetData();
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->selectedMultiplierType, SourceEnergyMultiplierType::OneX);
}

}  // namespace

#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/generators/generator_services.h"
#include "board/generators/i_tutorial_stop.h"
#include "board/grid/board_fixture.h"
#include "board/guidance/recharge_panel_view.h"
#include "board/items/data/i_tutorial_running_check.h"
#include "contracts/ads/i_ad_availability.h"
#include "engine/random/random.h"
#include "engine/time/clock.h"
#include "engine/ui/widgets/button.h"
#include "foundation/serialization/json_serialization_service.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/utility.h"

namespace generator_test {

using Orvyn::KestrunFramework::CustomBehaviour;

// Energy as a plain counter; running out is counted.
struct EnergySpy : CustomBehaviour, Orvyn::CoreGame::IGeneratorEnergy {
    std::int32_t energy = 100;
    int outOfEnergy = 0;
    bool HaveEnoughEnergy(std::int32_t count) const override { return energy >= count; }
    bool SpendEnergy(std::int32_t count) override {
        if (energy < count) return false;
        energy -= count;
        return true;
    }
    void NotHaveEnoughEnergy() override { ++outOfEnergy; }
};

// Every generator event as "<event> <item id>".
struct AnalyticsSpy : CustomBehaviour, Orvyn::CoreGame::IGeneratorAnalytics {
    std::vector<std::string> events;
    void Source_Cooldown_Start(const std::string&, const std::string& id) override { events.push_back("Start " + id); }
    void Source_Cooldown_End(const std::string&, const std::string& id) override { events.push_back("End " + id); }
    void Source_Cooldown_Ad_Attempt(const std::string&, const std::string& id) override {
        events.push_back("AdAttempt " + id);
    }
    void Source_Cooldown_Ad_Success(const std::string&, const std::string& id) override {
        events.push_back("AdSuccess " + id);
    }
    void Source_Cooldown_Gem_Spent(const std::string&, const std::string& id) override {
        events.push_back("GemSpent " + id);
    }
    void OnAdViewShown(const std::string&) override {}
    void OnAdButtonClickCount(const std::string&) override {}
    int Count(const std::string& event) const {
        int n = 0;
        for (const std::string& e : events) n += e == event ? 1 : 0;
        return n;
    }
};

// Adverts that are watched to the end at once while the allowance lasts.
struct AdvertsSpy : CustomBehaviour, Orvyn::CoreGame::IGeneratorAdverts, Orvyn::CoreGame::IAdAvailability {
    int allowance = 0;
    int watched = 0;
    bool IsAdAvailable(Orvyn::CoreGame::AdLocation) const override { return allowance > 0; }
    void ShowRewardAd(std::function<void()> onCompleted, std::function<void()>) override { onCompleted(); }
    void OnAdWatched(Orvyn::CoreGame::AdLocation) override {
        --allowance;
        ++watched;
    }
};

struct TutorialRunning : CustomBehaviour, Orvyn::CoreGame::ITutorialRunningCheck, Orvyn::CoreGame::ITutorialStop {
    bool ftue = false;
    bool sourceCoolDown = false;
    std::vector<Orvyn::CoreGame::TutorialType> stopped;
    bool IsTutorialRunning(Orvyn::CoreGame::TutorialType type) const override {
        return (ftue && type == Orvyn::CoreGame::TutorialType::FTUE) ||
               (sourceCoolDown && type == Orvyn::CoreGame::TutorialType::SourceCoolDown);
    }
    void StopTutorialForcefully(Orvyn::CoreGame::TutorialType type) override {
        stopped.push_back(type);
        if (type == Orvyn::CoreGame::TutorialType::SourceCoolDown) sourceCoolDown = false;
    }
};

// The board of the board tests with three generators in its catalogue, on a fake clock:
//   "1_Truck"  timed, stages {8..10 charges, 60 s} and {3..5, 120 s}, pool 1_Pizza 85 / 2_Pizza 15;
//   "1_Hive"   weighted, one band for levels 1 to 5 (1_Pizza 50, 2_Pizza 30, 3_Pizza 20,
//              threshold 5), cooldowns {10 taps, 60 s, 1 Gem} and {5 taps, 300 s, 3 Gem};
//   "1_Crate"  breakable, stacks {3} and {2 after 600 s}, break reward 7_Gem.
class GeneratorFixture : public board_test::BoardFixture {
protected:
    Engine::ScopedClock clock;
    Engine::ScriptedRandom random;
    EnergySpy* energy = nullptr;
    AnalyticsSpy* events = nullptr;
    AdvertsSpy* adverts = nullptr;
    TutorialRunning* tutorialRunning = nullptr;
    bool crateHasReward = true;
    // The recharge panel with its advert button, made by OpenBoard when asked for.
    bool withRechargePanel = false;
    Orvyn::CoreGame::RechargePanelView* panel = nullptr;
    // The level the game stands at when the board opens.
    std::int32_t startLevel = 1;

    void SetUp() override {
        BoardFixture::SetUp();
        Orvyn::Foundation::CustomeTimer::Reset();
        clock->SetMonotonicMs(3'600'000);
        Orvyn::Foundation::CustomeTimer::startTime = Engine::DateTime(2024, 3, 1, 12, 0, 0);
        Orvyn::Foundation::CustomeTimer::SetTickTime();
        Engine::Random::SetSource(&random);
        WriteGenerators();
    }
    void TearDown() override {
        Engine::Random::SetSource(nullptr);
        Orvyn::Foundation::CustomeTimer::Reset();
        BoardFixture::TearDown();
    }

    // The spies first, so the board's library finds them; then the board opened on the saved cells.
    void OpenBoard(const std::string& savedBoard = "{}") {
        energy = Engine::GameObject::Create("Energy")->AddComponent<EnergySpy>();
        events = Engine::GameObject::Create("GeneratorAnalytics")->AddComponent<AnalyticsSpy>();
        adverts = Engine::GameObject::Create("Adverts")->AddComponent<AdvertsSpy>();
        tutorialRunning = Engine::GameObject::Create("TutorialRunning")->AddComponent<TutorialRunning>();
        if (withRechargePanel) {
            Engine::ConstructionScope scope;
            Engine::GameObject* holder = Engine::GameObject::Create("RechargePanel");
            panel = holder->AddComponent<Orvyn::CoreGame::RechargePanelView>();
            Engine::GameObject* advert = Engine::GameObject::Create("AdButton");
            advert->transform()->SetParent(holder->transform(), false);
            panel->_adButton = advert->AddComponent<Engine::Button>();
            panel->_panel = holder;
        }
        openedFrom_ = savedBoard;
        Build(Orvyn::CoreGame::BoardPrefabs::kRows, savedBoard);
        levels->level = startLevel;
        saved->LoadData();
        board->Init();
    }

    static double Now() {
        return Orvyn::CoreGame::Utility::GetTotalSeconds(Orvyn::Foundation::CustomeTimer::GetCurrentUtcTime());
    }
    // Time passes for the clock and the frame loop alike, one frame a second.
    void PassSeconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            clock->Advance(Engine::TimeSpan(0, 0, 1));
            Engine::Step(1.0);
        }
    }
    // A generator takes taps again once its clock's closing effect has played (well under a
    // second of frames); the game clock stands still meanwhile.
    void LetTheClockClose() {
        for (int i = 0; i < 60; ++i) Engine::Step(1.0 / 60);
    }
    // Time passes while the game is not running.
    void AwaySeconds(int seconds) { clock->Advance(Engine::TimeSpan(0, 0, seconds)); }

    // The board as last saved, in the starting board's form.
    std::string PersistedBoard() const {
        auto* manager = saved ? saved->FindOne<Orvyn::Persistence::CoreGamePlayDataManager>() : nullptr;
        // Nothing saved since the board opened: the file still holds what it was opened from.
        if (!manager || !manager->GetBoardData()) return openedFrom_;
        return Orvyn::Foundation::JsonSerializationService::Service().Serialize(*manager->GetBoardData());
    }
    // The process dies without a word (nothing more is saved) and the game opens the board again
    // from what it had saved; energy carries over.
    void KillAndReload() {
        const std::string board = PersistedBoard();
        const std::int32_t energyLeft = energy ? energy->energy : 100;
        Engine::ResetEngine();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Orvyn::Persistence::GameDataStorage::ResetState();
        Engine::DataAssets::Clear();
        Orvyn::CoreGame::RegisterBoardItemDataAssets();
        OpenBoard(board);
        energy->energy = energyLeft;
    }

    // A saved cell holding a generator of the kind with its record.
    static std::string Cell(int id, Orvyn::CoreGame::ItemType type, const std::string& record) {
        return "\"" + std::to_string(id) + "\":" +
               Orvyn::Foundation::JsonSerializationService::Service().Serialize(
                   Orvyn::Persistence::CellPlayerData{type, record});
    }

    template <class Kind>
    Kind* Place(const std::string& itemId, std::int32_t row = 4, std::int32_t column = 3) {
        Orvyn::CoreGame::BaseItem* item = board->SpawnItemWithNoOrderSync(itemId, At(row, column));
        return dynamic_cast<Kind*>(item);
    }
    template <class Kind>
    Kind* KindAt(std::int32_t row = 4, std::int32_t column = 3) const {
        return dynamic_cast<Kind*>(At(row, column)->BaseItem());
    }
    // The items on the board other than generators, by id.
    int CountOf(const std::string& itemId) const {
        int n = 0;
        for (const auto& row : board->allCellList)
            for (const auto& cell : row.cellList) n += IdAt(cell->rowIndex, cell->columnIndex) == itemId ? 1 : 0;
        return n;
    }

private:
    std::string openedFrom_ = "{}";

    void Write(const std::string& address, const std::string& json) {
        ASSERT_TRUE(content->WriteFile("data/" + address + ".json", json));
    }
    void WriteGenerators() {
        Write("board/truck/1_Truck", R"({"$type":"SimpleSourceItemDataSO","categoryId":"Truck","itemId":"1_Truck",
            "itemType":2,"nextItemId":"None","level":1,"itemName":"Truck",
            "sellingCost":{"rewardId":"Coin","quantity":5},"rechargeCost":{"rewardId":"Gem","quantity":0},
            "rechargePercentageForAd":25,
            "sourceItemDataList":[{"itemId":"1_Pizza","probability":85},{"itemId":"2_Pizza","probability":15}],
            "sourceDropsDataList":[{"itemSpawnTime":60,"DropCountRange":{"min":8,"max":10},"staticItemIds":[]},
                                   {"itemSpawnTime":120,"DropCountRange":{"min":3,"max":5},"staticItemIds":[]}]})");
        Write("board/hive/1_Hive", R"({"$type":"NewSimpleSourceItemDataSO","categoryId":"Hive","itemId":"1_Hive",
            "itemType":2,"nextItemId":"None","level":1,"itemName":"Hive",
            "sellingCost":{"rewardId":"Coin","quantity":5},"rechargePercentageForAd":30,"energyCount":1,
            "timerDataVersion":1,"resetTimeGap":3600,
            "itemTimerDatas":[{"spawnCount":10,"seconds":60,"rechargeCost":{"rewardId":"Gem","quantity":1}},
                              {"spawnCount":5,"seconds":300,"rechargeCost":{"rewardId":"Gem","quantity":3}}],
            "itemDataVersion":1,
            "itemProbabilityDatas":[{"levelRange":{"min":1,"max":5},"threshold":5,
               "itemInfos":[{"itemId":"1_Pizza","probability":50},{"itemId":"2_Pizza","probability":30},
                            {"itemId":"3_Pizza","probability":20}]}]})");
        Write("board/crate/1_Crate", std::string(R"({"$type":"BreakableSourceItemDataSO","categoryId":"Crate",
            "itemId":"1_Crate","itemType":10,"nextItemId":"None","level":1,"itemName":"Crate",
            "sellingCost":{"rewardId":"Coin","quantity":1},"rechargeCost":{"rewardId":"Gem","quantity":0},
            "sourceItemDataList":[{"itemId":"1_Pizza","probability":100}],
            "sourceDropsDataList":[{"itemSpawnTime":0,"DropCountRange":{"min":3,"max":3},"staticItemIds":[]},
                                   {"itemSpawnTime":600,"DropCountRange":{"min":2,"max":2},"staticItemIds":[]}],
            "breakableSourceRewardDatas":)") + (crateHasReward ? R"([{"itemId":"7_Gem","probability":1}])" : "[]") + "}");
        for (const char* chain : {"Truck", "Hive", "Crate"}) {
            std::string lower = chain;
            lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
            Write("board/" + lower + "_chain", std::string(R"({"$type":"CategoryDataSO","categoryId":")") + chain +
                                                   R"(","categoryName":")" + chain + R"(","baseItemDatas":["board/)" +
                                                   lower + "/1_" + chain + "\"]}");
        }
        Write("board/catalogue", R"({"$type":"BoardItemsDataSO","categoryDataSOs":["board/pizza_chain","board/xp_chain",
            "board/gem_chain","board/truck_chain","board/hive_chain","board/crate_chain"],
            "sourceChainCatagoryList":["Truck","Hive","Crate"],"servableChainCatagoryList":["Pizza"]})");
    }
};

}  // namespace generator_test

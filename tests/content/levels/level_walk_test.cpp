// A new player's walk through the shipped levels to level 45: every level played by taps on the
// strip's drawn serve buttons and the popup's claim button, with the game ended and started again
// at level 41. Every level puts its orders on the strip and nothing is logged as an error.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/orders/long_order/order_request_accepted_view.h"
#include "content/orders/long_order/order_request_start_view.h"
#include "engine/assets/assets.h"
#include "engine/io/files.h"
#include "features/bonus_bank/bonus_bank_popup.h"
#include "gameflow/shell/rate_us_popup.h"
#include "support/shipped_game/conversation_walk.h"
#include "support/shipped_game/level_loop.h"
#include "ui/xp/reputation_popup.h"

using namespace LevelLoop;

namespace {

class LevelWalkTest : public LevelLoopTest {
protected:
    std::optional<Engine::LogCapture> log;

    // The walk's process is handed no tracking endpoint (the executable hands in the
    // platform's), so the tracker's uploads wait with an error line of their own.
    std::vector<std::string> ErrorLines() const {
        static const char* const traces[] = {"TessaraSDK: Kivra: TsSdkTracker: Sync: the tracking endpoint '' "};
        std::vector<std::string> errors;
        for (const auto& entry : log->Entries())
            if (entry.level == Engine::LogLevel::Error &&
                std::none_of(std::begin(traces), std::end(traces),
                             [&](const char* trace) { return entry.message.rfind(trace, 0) == 0; }))
                errors.push_back(entry.message);
        return errors;
    }
    std::vector<std::string> MissingCards() const {
        const std::vector<std::string> cards = CardIds();
        std::vector<std::string> missing;
        for (const std::string& id : LevelOrderIds())
            if (std::find(cards.begin(), cards.end(), id) == cards.end()) missing.push_back(id);
        return missing;
    }
    // The strip shows the current level data's orders once its cards are made; past the end of
    // the text that data is the last level's. A welcome-back customer, once unlocked, may stand
    // beside them.
    void ExpectTheOrdersOnTheStrip(std::optional<int> dataLevel = std::nullopt) {
        ASSERT_NE(Levels()->GetCurrentLevelDataSO(), nullptr)
            << "no level data at level " << Levels()->GetCurrentLevelNo();
        EXPECT_EQ(Levels()->GetCurrentLevelDataSO()->levelNo, dataLevel.value_or(Levels()->GetCurrentLevelNo()));
        ASSERT_FALSE(LevelOrderIds().empty());
        EXPECT_TRUE(StepUntil([&] { return MissingCards().empty(); }, 3.0))
            << "the strip misses orders of level " << Levels()->GetCurrentLevelNo() << ": "
            << ::testing::PrintToString(MissingCards());
    }
    // What opens over the board between levels: the day's offer to remove adverts after an
    // interstitial and an in-app offer that opened by itself, which the player closes; every few claimed levels the
    // game asks for a rating, which the player closes, and the experience the claims pay raises the player's level,
    // whose rewards the player collects.
    void CloseWhatCoversTheBoard() {
        ASSERT_NO_FATAL_FAILURE(CloseTheDaysRemoveAdsOffer());
        OfferPopups::CloseTheOffers(*game, kDt);
        if (auto* rateUs = game->FindOne<Orvyn::CoreGame::RateUsPopup>();
            rateUs && rateUs->gameObject()->activeInHierarchy()) {
            Click(ButtonUnder(rateUs, "Close"), kDt);
            ASSERT_TRUE(StepUntil([&] { return !rateUs->gameObject()->activeInHierarchy(); }, 5.0))
                << "the rating popup did not close";
            Seconds(0.5);
        }
        if (auto* levelUp = game->FindOne<Orvyn::UI::ReputationPopup>();
            levelUp && levelUp->gameObject()->activeInHierarchy()) {
            // Each collect raises one level and shows the next one's progress.
            for (int guard = 0; guard < 10 && levelUp->_collectButton->IsInteractable(); ++guard) {
                Click(levelUp->_collectButton.get(), kDt);
                Seconds(1);
            }
            // The last collect's rewards fly off and the popup closes; before any collect its
            // close button does.
            if (!StepUntil([&] { return !levelUp->gameObject()->activeInHierarchy(); }, 3.0))
                Click(ButtonUnder(levelUp, "CloseButton"), kDt);
            ASSERT_TRUE(StepUntil([&] { return !levelUp->gameObject()->activeInHierarchy(); }, 5.0))
                << "the level-up popup did not close";
            Seconds(1);
        }
    }
    template <class View>
    bool Shown() const {
        auto* view = game->FindOne<View>();
        return view && view->gameObject()->activeInHierarchy();
    }
    // From the map at the start: the update bonus is claimed, and past the long order's unlock
    // the popup queue opens its request, which the player accepts and whose go button opens the
    // board; otherwise the play button does.
    void FromTheMapToTheBoard() {
        ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
        Seconds(2);
        ASSERT_NO_FATAL_FAILURE(ClaimTheStartsUpdateBonus());
        if (!StepUntil([&] { return Shown<Orvyn::CoreGame::OrderRequestStartView>(); }, 2.0)) {
            ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
            return;
        }
        Seconds(1);
        Click(ButtonUnder(game->FindOne<Orvyn::CoreGame::OrderRequestStartView>(), "StartButton"), kDt);
        ASSERT_TRUE(StepUntil([&] { return ConversationWalk::ShownConversation(*game) != nullptr; }, 3.0));
        ConversationWalk::ReadThrough(*game, kDt);
        ASSERT_TRUE(StepUntil([&] { return Shown<Orvyn::CoreGame::OrderRequestAcceptedView>(); }, 3.0));
        Seconds(1);
        Click(ButtonUnder(game->FindOne<Orvyn::CoreGame::OrderRequestAcceptedView>(), "LetsGoButton"), kDt);
        ASSERT_TRUE(StepUntil([&] { return Board() && Drawn("MapButton"); }, 6.0)) << "the board did not open";
        Seconds(1);
    }
    void StartOnTheBoard(Orvyn::CoreGame::GameSceneOptions options) {
        Boot(std::move(options));
        ASSERT_NO_FATAL_FAILURE(FromTheMapToTheBoard());
    }
    // The phone ends the game; it starts again on the same data folder and the player opens
    // the board.
    void StartAgain(Orvyn::CoreGame::GameSceneOptions options) {
        log.reset();
        Restart(std::move(options));
        log.emplace();
        ASSERT_NO_FATAL_FAILURE(FromTheMapToTheBoard());
    }
    // Reaching the vault's unlock level takes the player from the board to the map, where the
    // vault's popup opens by itself among the new level's; the player closes what opened and
    // plays on from the map's play button.
    void BackToTheBoardFromTheVaultsUnlock() {
        ASSERT_TRUE(StepUntil([&] { return game->IsInMeta() && !Board(); }, 8.0)) << "the map did not open";
        bool vaultSeen = false;
        for (int quiet = 0, guard = 0; quiet < 3 && guard < 30; ++guard) {
            Seconds(0.5);
            if (auto* vault = game->FindOne<Orvyn::Feature::BonusBank::BonusBankPopup>();
                vault && vault->gameObject()->activeInHierarchy()) {
                vaultSeen = true;
                quiet = 0;
                Click(ButtonUnder(vault, "OkButton"), kDt);
                ASSERT_TRUE(StepUntil([&] { return !vault->gameObject()->activeInHierarchy(); }, 3.0))
                    << "OK did not close the vault's popup";
                continue;
            }
            ASSERT_NO_FATAL_FAILURE(CloseWhatCoversTheBoard());
            ++quiet;
        }
        EXPECT_TRUE(vaultSeen) << "the map opened without the vault's popup";
        ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
    }
    void PlayTheLevelByTaps(std::optional<int> dataLevel = std::nullopt) {
        SCOPED_TRACE(Levels()->GetCurrentLevelNo());
        if (game->IsInMeta() || !Board()) {
            ASSERT_NO_FATAL_FAILURE(BackToTheBoardFromTheVaultsUnlock());
        }
        ASSERT_NO_FATAL_FAILURE(CloseWhatCoversTheBoard());
        ASSERT_NO_FATAL_FAILURE(ExpectTheOrdersOnTheStrip(dataLevel));
        ASSERT_NO_FATAL_FAILURE(PutTheOrderedItemsOnTheBoard());
        ASSERT_NO_FATAL_FAILURE(ServeTheLevelsOrders());
        const std::pair<long, long> experience{Reward("XP Level"), Reward("XP Point")};
        ASSERT_NO_FATAL_FAILURE(ClaimTheLevel());
        EXPECT_NE(std::make_pair(Reward("XP Level"), Reward("XP Point")), experience) << "the claim paid no experience";
    }
};

TEST_F(LevelWalkTest, ANewPlayerPlaysToLevel45WithARestartAt41) {
    log.emplace();
    PlayWithoutMergeMania();
    ASSERT_NO_FATAL_FAILURE(BootOnTheBoard(Options()));
    ASSERT_EQ(Levels()->GetCurrentLevelNo(), 1);

    for (int level = 1; level <= 40; ++level) {
        ASSERT_EQ(Levels()->GetCurrentLevelNo(), level);
        ASSERT_NO_FATAL_FAILURE(PlayTheLevelByTaps());
    }
    ASSERT_EQ(Levels()->GetCurrentLevelNo(), 41);
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});

    // The game ends at level 41; the next start opens on it with its orders.
    ASSERT_NO_FATAL_FAILURE(StartAgain(Options()));
    ASSERT_EQ(Levels()->GetCurrentLevelNo(), 41);

    for (int level = 41; level <= 45; ++level) ASSERT_NO_FATAL_FAILURE(PlayTheLevelByTaps());
    ASSERT_EQ(Levels()->GetCurrentLevelNo(), 46);
    ASSERT_NO_FATAL_FAILURE(CloseWhatCoversTheBoard());
    ExpectTheOrdersOnTheStrip();
    EXPECT_EQ(SavedLevel(), 46);
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

// Past the last line of a text too short to cycle, the last level's data stays current in the
// run that claimed on past it, and a start there finds the same data: its orders are on the
// strip, they can be served, and their claim starts the same level again.
TEST_F(LevelWalkTest, AStartPastTheLastLevelPlaysTheLastLevelsOrders) {
    const std::filesystem::path levels = Engine::DataPath::Persistent() / "forty_levels.txt";
    {
        const auto shipped = Engine::Files::ReadAllText(Engine::Assets::DataFolder() / "content/control_levels.txt");
        ASSERT_TRUE(shipped);
        std::ofstream out(levels);
        std::size_t at = 0;
        for (int line = 0; line < 40; ++line) {
            const std::size_t end = shipped->find('\n', at);
            ASSERT_NE(end, std::string::npos);
            out << shipped->substr(at, end + 1 - at);
            at = end + 1;
        }
    }
    auto options = Options();
    auto own = options.extraMainSceneContent;
    options.extraMainSceneContent = [own, levels](Orvyn::CoreGame::MainSceneParts& parts) {
        own(parts);
        auto* content = parts.services->GetComponentInChildren<Orvyn::CoreGame::GameContentHandler>(true);
        ASSERT_NE(content, nullptr);
        content->controlLevelsJsonFile = levels.string();
    };
    log.emplace();
    // A player at level 40 still has the starting board's generators, as the shipped start
    // saves them.
    std::string generators;
    Engine::DataAssets::Register<Orvyn::Persistence::StartingBoardDataSO>();
    const auto board = Engine::DataAssets::Load<Orvyn::Persistence::StartingBoardDataSO>("gameplay/starting_board");
    ASSERT_TRUE(board);
    for (const auto& [id, cell] : board->liveBuildData)
        if (cell && cell->itemType == Orvyn::CoreGame::ItemType::Source)
            generators += (generators.empty() ? "" : ",") + nlohmann::json(std::to_string(id)).dump() + ":" +
                          nlohmann::json{{"itemType", static_cast<int>(cell->itemType)}, {"data", cell->data}}.dump();
    ASSERT_FALSE(generators.empty());
    SaveBoardAtLevel(40, generators);
    ASSERT_NO_FATAL_FAILURE(StartOnTheBoard(options));
    ASSERT_NO_FATAL_FAILURE(PlayTheLevelByTaps());
    ASSERT_EQ(Levels()->GetCurrentLevelNo(), 41);
    ExpectTheOrdersOnTheStrip(40);

    ASSERT_NO_FATAL_FAILURE(StartAgain(options));
    ASSERT_EQ(Levels()->GetCurrentLevelNo(), 41);
    ASSERT_NO_FATAL_FAILURE(PlayTheLevelByTaps(40));
    EXPECT_EQ(Levels()->GetCurrentLevelNo(), 41) << "level 40's data was played, so level 41 starts again";
    ExpectTheOrdersOnTheStrip(40);
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

}  // namespace

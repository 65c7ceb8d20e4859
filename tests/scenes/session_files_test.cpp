// Two sessions played through the shipped game by taps, with the clock frozen and the random
// source seeded, end with every file of the data folder byte for byte as a kept copy says (the
// preferences entry by entry: see KeyOrder).
// The copies were taken from the game before the house's control flow was reworked: a rework
// that changes no behaviour leaves them standing. A change that means to alter what is saved
// writes the copies again, on purpose, with MZ_WRITE_SESSION_FILES=1 (and the diff is read
// before it is committed).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/input_injector.h"
#include "engine/io/files.h"
#include "engine/random/random.h"
#include "features/ad_pass/views/ad_pass_view.h"
#include "gameflow/settings/quit_game_popup.h"
#include "gameflow/tutorial/ftue_merge.h"
#include "gameflow/tutorial/tutorial_manager.h"
#include "gameflow/tutorial_visuals/tutorial_element_handler.h"
#include "gameflow/tutorial_visuals/tutorial_hand_animation.h"
#include "economy/shop/shop_item_views.h"
#include "economy/shop/shop_view.h"
#include "features/daily_reward/daily_reward_popup.h"
#include "features/daily_tasks/daily_task_chef_pass_offer.h"
#include "features/daily_tasks/daily_task_icon.h"
#include "features/daily_tasks/daily_task_popup.h"
#include "meta/tasks/playthrough_walk.h"
#include "platform/phone/install_id.h"
#include "purchases/buttons/iap_based_purchase_button.h"
#include "support/sdk_bridge_reset.h"
#include "support/shipped_game/collection_walk.h"
#include "support/source_folders.h"
#include "ui/reward_popup/reward_collection_popup.h"

using namespace PlaythroughWalk;

namespace {

constexpr int kSeed = 20240101;

// The platform stand-ins name the cloud's players and the store's orders from the machine's
// own random source, as the real services do, so those names differ in every run: each is
// replaced by "<id N>", numbered as first met, so that where one name stands in several places
// is still compared.
class Identities {
public:
    std::string Mask(const std::string& text) {
        // A name is a quoted text of its own (numbers such as ticks are not names).
        static const std::regex kName(R"#("(EMB\.[0-9A-F]{4}(?:-[0-9A-F]{4,5})+|[0-9A-F]{16,})\b)#");
        std::string out;
        auto last = text.cbegin();
        for (std::sregex_iterator it(text.begin(), text.end(), kName), end; it != end; ++it) {
            out.append(last, (*it)[1].first);
            out += Number((*it)[1].str());
            last = (*it)[1].second;
        }
        out.append(last, text.cend());
        return out;
    }
    std::string Number(const std::string& name) {
        auto [at, added] = numbers_.emplace(name, numbers_.size() + 1);
        return "<id " + std::to_string(at->second) + ">";
    }

private:
    std::map<std::string, std::size_t> numbers_;
};

// The preferences with their entries in key order. The file keeps them in the order they were
// first set, and the SDK's are first set when its answer arrives from its own thread, so that
// order depends on the machine's speed; each key's value does not.
std::string KeyOrder(const std::string& text) {
    nlohmann::json prefs = nlohmann::json::parse(text, nullptr, false);
    if (!prefs.is_object() || !prefs.contains("entries") || !prefs["entries"].is_array()) return text;
    auto& entries = prefs["entries"];
    std::stable_sort(entries.begin(), entries.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
        return a.value("key", "") < b.value("key", "");
    });
    return prefs.dump(2);
}

// Every file of the data folder, by its path inside the folder, as text, with the stand-ins'
// random names masked (a cloud player's file is named after the player).
std::map<std::string, std::string> SavedFiles() {
    std::map<std::string, std::string> raw;
    const std::filesystem::path root = Engine::DataPath::Persistent();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            raw[std::filesystem::relative(entry.path(), root).generic_string()] =
                Engine::Files::ReadAllText(entry.path()).value_or("");
    Identities names;
    std::map<std::string, std::string> files;
    std::vector<std::pair<std::string, std::string>> players;
    for (const auto& [path, text] : raw) {
        if (path.starts_with("cloud_accounts/players/")) {
            players.emplace_back(path, text);
            continue;
        }
        files[path] = names.Mask(text);
    }
    for (const auto& [path, text] : players)
        files["cloud_accounts/players/" + names.Number(std::filesystem::path(path).stem().string()) + ".json"] =
            names.Mask(text);
    return files;
}

std::filesystem::path KeptCopy(const std::string& session) {
    return TestSourceFolders::Tests() / "data" / "sessions" / (session + ".json");
}

// The data folder against the kept copy of the session (or the copy written anew).
void ExpectTheKeptFiles(const std::string& session) {
    const auto files = SavedFiles();
    const std::filesystem::path copy = KeptCopy(session);
    if (const char* write = std::getenv("MZ_WRITE_SESSION_FILES"); write && std::string(write) == "1") {
        std::filesystem::create_directories(copy.parent_path());
        ASSERT_TRUE(Engine::Files::WriteAllText(copy, nlohmann::json(files).dump(1) + "\n")) << copy;
        return;
    }
    const auto text = Engine::Files::ReadAllText(copy);
    ASSERT_TRUE(text) << "no kept copy at " << copy << " (write it with MZ_WRITE_SESSION_FILES=1)";
    const auto kept = nlohmann::json::parse(*text).get<std::map<std::string, std::string>>();
    for (const auto& [path, bytes] : kept) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(files.count(path)) << "the session no longer writes it";
        if (path == "PlayerPrefs.json")
            EXPECT_EQ(KeyOrder(files.at(path)), KeyOrder(bytes));
        else
            EXPECT_EQ(files.at(path), bytes);
    }
    for (const auto& [path, bytes] : files) EXPECT_TRUE(kept.count(path)) << path << " is written by the session only";
}

class SessionFilesTest : public PlaythroughWalkTest {
protected:
    // The shipped install id comes from the system and differs in every run; drawn from the
    // seeded source instead, it is the kept files' own.
    Platform::InstallId::ScopedTestSource installIds_{Engine::Random::Default()};

    void SetUp() override {
        PlaythroughWalkTest::SetUp();
        Engine::Random::InitState(kSeed);
        UseAPromptSdk();
    }
    // The player leaves the game: everything the pause writes is on disk.
    static void Leave() {
        Engine::SendApplicationPause(true);
        Seconds(1);
    }
    void TapDrawn(const char* name) {
        const auto where = DrawnCentreOf(name);
        ASSERT_TRUE(where.has_value()) << name << " is not drawn";
        Engine::InputInjector::Tap(*where);
    }
};

// A new install: the language picker, the first-time tutorial by taps and the merge it shows,
// the advert pass closed, the collection's first pack opened, and the back key on the map.
TEST_F(SessionFilesTest, ANewPlayersFirstSessionSavesTheKeptFiles) {
    auto* language = BootToTheLanguagePicker();
    ASSERT_NE(language, nullptr);
    Click(ButtonUnder(language, "Apply"), kDt);
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    auto* overlay = game->FindOne<Orvyn::CoreGame::TutorialElementHandler>();
    ASSERT_NE(overlay, nullptr);
    for (const char* button : {"TodoButton", "ShopButton"}) {
        ASSERT_TRUE(StepUntil([&] { return Drawn("HandImage"); }, 5.0)) << button;
        ASSERT_NO_FATAL_FAILURE(TapDrawn(button));
        ASSERT_TRUE(StepUntil([&] { return !Drawn("HandImage"); }, 2.0)) << button;
    }
    ASSERT_TRUE(StepUntil([&] { return Drawn("HandImage"); }, 5.0)) << "the merge step did not show";
    Seconds(0.2);
    Orvyn::CoreGame::TutorialHandAnimation& hand = *overlay->tutorialHandAnimation;
    const Engine::Transform* from = hand.startPosition.get();
    ASSERT_TRUE(FtueMerge::DragAsTheHandShows(hand, kDt));
    ASSERT_TRUE(StepUntil([&] { return hand.startPosition.get() != from && Drawn("HandImage"); }, 3.0));
    ASSERT_EQ(IdAt(1, 4), "2_Pizza");
    ASSERT_NO_FATAL_FAILURE(TapDrawn("MapButton"));
    ASSERT_TRUE(StepUntil([&] { return !Drawn("HandImage"); }, 2.0));
    ASSERT_TRUE(StepUntil([&] { return game->IsInMeta() && Drawn("BottomBar"); }, 5.0));
    Seconds(1);

    auto* pass = game->FindOne<Orvyn::Feature::AdPass::AdPassView>();
    ASSERT_NE(pass, nullptr);
    ASSERT_TRUE(StepUntil([&] { return pass->IsActive(); }, 3.0));
    Seconds(1);
    Click(ButtonUnder(pass, "CloseButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !pass->IsActive(); }, 2.0));
    ASSERT_NO_FATAL_FAILURE(CollectionWalk::MeetTheCollectionsFirstPack(*game, kDt));
    Seconds(1);

    auto* quit = game->FindOne<Orvyn::CoreGame::QuitGamePopup>();
    ASSERT_NE(quit, nullptr);
    Engine::InputInjector::KeyPress(Engine::KeyCode::Escape);
    Seconds(1);
    EXPECT_TRUE(quit->gameObject()->activeInHierarchy());
    Leave();
    ExpectTheKeptFiles("new_player");
}

// Ten pairs of first pizzas, side by side in rows 1 to 5.
nlohmann::json TenPairs() {
    nlohmann::json cells = nlohmann::json::object();
    for (int row = 1; row <= 5; ++row)
        for (int column = 0; column < 4; ++column)
            cells[std::to_string(row * 10 + column)] = {
                {"itemType", 1}, {"data", nlohmann::json{{"itemId", "1_Pizza"}}.dump()}};
    return cells;
}

// A returning player of level 6 on the first start of the day: the day's reward claimed on its
// calendar, a gem pack bought in the shop from the store, ten merges on the board that finish
// the day's merge task, the task claimed in the daily tasks, and the area's first task paid
// with a leaf from the to-do list, its conversation read and its decor placed.
TEST_F(SessionFilesTest, AReturningPlayersSessionSavesTheKeptFiles) {
    dailyRewardClaimedToday = false;
    ReturningPlayer::SaveLevelAndBoard(6, TenPairs());
    ReturningPlayer::SavePurse({.coins = 500, .gems = 40});
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(2);
    auto* bonus = View<Orvyn::UI::RewardCollectionPopup>();
    const auto claimTheRewardPopup = [&] {
        ASSERT_TRUE(StepUntil([&] { return Shown<Orvyn::UI::RewardCollectionPopup>(); }, 5.0));
        Seconds(1);
        TapOn(ButtonUnder(bonus, "TapToClaim"), kDt);
        ASSERT_TRUE(StepUntil([&] { return !Shown<Orvyn::UI::RewardCollectionPopup>(); }, 5.0));
        Seconds(1);
    };
    if (Shown<Orvyn::UI::RewardCollectionPopup>()) {
        ASSERT_NO_FATAL_FAILURE(claimTheRewardPopup());
    }

    using Orvyn::Feature::DailyReward::DailyRewardPopup;
    ASSERT_TRUE(StepUntil([&] { return Shown<DailyRewardPopup>(); }, 5.0)) << "no calendar at the day's first start";
    Seconds(2);
    Click(ButtonUnder(View<DailyRewardPopup>(), "ClaimButton"), kDt);
    ASSERT_NO_FATAL_FAILURE(claimTheRewardPopup());
    using Orvyn::Feature::DailyTask::DailyTaskChefPassOffer;
    if (Shown<DailyTaskChefPassOffer>()) {
        Click(ButtonUnder(View<DailyTaskChefPassOffer>(), "CloseButton"), kDt);
        ASSERT_TRUE(StepUntil([&] { return !Shown<DailyTaskChefPassOffer>(); }, 3.0));
    }
    Seconds(1);

    using Orvyn::CoreGame::Economy::ShopView;
    Click(ButtonUnder(MainRoot("HomeCanvas")->transform(), "ShopButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return Shown<ShopView>(); }, 3.0));
    Seconds(1);
    auto* pack = View<ShopView>()->_gemSection->gameObject()->GetComponentsInChildren<Orvyn::CoreGame::Economy::ShopCurrencyItemView>(true).front();
    const long gems = Purse("Gem");
    Click(pack->_iAPBasedPurchaseButton->gameObject()->GetComponent<Engine::Button>(), kDt);
    ASSERT_TRUE(StepUntil([&] { return Purse("Gem") == gems + 50; }, 5.0)) << "the gem pack was not granted";
    Seconds(2);
    Click(ButtonUnder(View<ShopView>(), "CloseButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Shown<ShopView>(); }, 3.0));
    Seconds(1);

    ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
    ASSERT_NO_FATAL_FAILURE(CloseTheDaysRemoveAdsOffer());
    for (int row = 1; row <= 5; ++row)
        for (int column : {0, 2}) {
            DragCell(row, column, row, column + 1);
            Seconds(0.3);
            ASSERT_EQ(IdAt(row, column + 1), "2_Pizza") << "no merge at row " << row << ", column " << column;
            ASSERT_NO_FATAL_FAILURE(CloseTheDaysRemoveAdsOffer());
        }
    Seconds(2);
    ASSERT_NO_FATAL_FAILURE(LeaveTheBoard());
    ASSERT_NO_FATAL_FAILURE(LetMergeManiaTakeThePoints());
    ASSERT_NO_FATAL_FAILURE(CloseTheDaysRemoveAdsOffer());

    using Orvyn::Feature::DailyTask::DailyTaskPopup;
    auto* icon = View<Orvyn::Feature::DailyTask::DailyTaskIcon>();
    ASSERT_TRUE(icon && icon->IsShown()) << "no daily tasks icon on the map";
    Click(icon->_button->GetComponent<Engine::Button>(), kDt);
    ASSERT_TRUE(StepUntil([&] { return Shown<DailyTaskPopup>(); }, 3.0));
    Seconds(1);
    Orvyn::Feature::DailyTask::TaskView* merge = nullptr;
    for (const auto& row : View<DailyTaskPopup>()->TaskViews())
        if (row && row->Index() == 0) merge = row.get();
    ASSERT_TRUE(merge && merge->_unClaimTaskView->gameObject()->activeInHierarchy()) << "the merge task waits for no claim";
    const long coins = Purse("Coin");
    Click(merge->_unClaimTaskView->_button.get(), kDt);
    Seconds(2);
    EXPECT_EQ(Purse("Coin"), coins + 50);
    Click(ButtonUnder(View<DailyTaskPopup>(), "CloseButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Shown<DailyTaskPopup>(); }, 3.0));
    Seconds(1);

    SetLeaf(1);
    ASSERT_NO_FATAL_FAILURE(OpenTheTodoPopup());
    ASSERT_NO_FATAL_FAILURE(PayTheRow("T1"));
    EXPECT_EQ(ReadTheConversation(), "a1_t1_start");
    ASSERT_NO_FATAL_FAILURE(TheTaskEnds());
    EXPECT_EQ(Purse("Leaf"), 0);
    EXPECT_NE(AreaRecord().find(R"("completedTaskIds":["T1"])"), std::string::npos) << AreaRecord();
    Leave();
    ExpectTheKeptFiles("returning_player");
}

}  // namespace

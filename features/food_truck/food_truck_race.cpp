// The race of FoodTruckEventHandler: joining, the scores, the places and the end of a race.

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/random/random.h"
#include "features/event_kit/event_reward_grant.h"
#include "features/food_truck/food_truck_event_handler.h"
#include "features/food_truck/i_food_truck_analytics.h"
#include "features/food_truck/i_food_truck_event_progress_view.h"
#include "features/food_truck/i_food_truck_race_view.h"
#include "features/food_truck/i_food_truck_rank_view.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/tasks/task_id.h"
#include "persistence/rewards/reward_data_manager.h"

namespace Orvyn::Events::FoodTruckEvent {

namespace {

// Adds in 64 bits so the sum cannot wrap, then holds it between 0 and the largest int32:
// 2147483647 + 5 stays 2147483647, and 3 + -10 gives 0.
std::int32_t AddCapped(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// ---- Energy ----

void FoodTruckEventHandler::ListenToEnergy() {
    // A second registration would overwrite energyToken_ and lose the handle needed to deregister
    // the first.
    if (energyListening_) return;
    Foundation::TaskEngine* tasks = Foundation::TaskEngine::Instance();
    // The flag is still false here, so a later call can try again once there is a task engine.
    if (!tasks) return;
    // The energy store raises EnergySpend with what a fall of the value cost, wherever it was
    // spent; the board's generators are where a player spends it.
    energyToken_ =
        tasks->RegisterAction(Foundation::TaskID::EnergySpend, this,
                              [this](const Foundation::BaseTaskTriggerData& data) { OnEnergyConsumption(data); });
    energyListening_ = true;
}

void FoodTruckEventHandler::StopListeningToEnergy() {
    if (!energyListening_) return;
    if (Foundation::TaskEngine* tasks = Foundation::TaskEngine::Instance())
        tasks->DeregisterAction(Foundation::TaskID::EnergySpend, energyToken_);
    // Cleared even when the task engine is already gone, so that the next race can register
    // afresh.
    energyListening_ = false;
}

// Only banks the energy; UpdatePlayersScore turns it into points later. With 10 waiting, a spend
// of 5 leaves 15 banked and playerScore unchanged.
void FoodTruckEventHandler::OnEnergyConsumption(const Foundation::BaseTaskTriggerData& taskTriggerData) {
    if (!IsPlayerParticipateInRace() || taskTriggerData.value <= 0) return;
    record().remainToAddScore = AddCapped(record().remainToAddScore, taskTriggerData.value);
    RefreshProgressView();
    SavePlayerData();
    Changed();
}

// ---- Joining ----

void FoodTruckEventHandler::StartRace() {
    const RaceData* race = CurrentRaceData();
    // A second tap of the go button, or a race offered after the last one, joins nothing.
    if (!race || IsPlayerParticipateInRace() || record().isEventEnd) return;
    // The bots' scores are worked out from the seconds elapsed since this moment.
    record().RaceStartTime = CurrentTime();
    record().remainToAddScore = 0;
    record().playerNamesByRank.clear();
    record().playerRaceDataList.clear();
    // The player must be the first entry: the race view gives the first lane to the player, and
    // equal scores are ranked in list order.
    record().playerRaceDataList.emplace_back(PlayerID::You, kPlayerName, 0, 0);

    // A working copy that shrinks with each pick, as images does below, so no entry is dealt to
    // two bots and the shared profiles stay whole.
    std::vector<std::string> names = botProfileDataSO ? botProfileDataSO->botNames : std::vector<std::string>{};
    // Image 0 is the player's own picture.
    std::vector<std::int32_t> images;
    const std::size_t imageCount = botProfileDataSO ? botProfileDataSO->botImages.size() : 0;
    // Five images give the indices 1 to 4, enough for four bots.
    for (std::size_t i = 1; i < imageCount; ++i) images.push_back(static_cast<std::int32_t>(i));
    if (names.size() < race->foodTruckBotDataList.size() || images.size() < race->foodTruckBotDataList.size())
        Engine::Log::Warning("FoodTruckEventHandler: the bot profiles hold " + std::to_string(names.size()) +
                             " names and " + std::to_string(imageCount) + " images for " +
                             std::to_string(race->foodTruckBotDataList.size()) +
                             " bots; the bots past them race without a name or a picture");
    Engine::RandomSource& random = Random();
    for (const FoodTruckBotData& bot : race->foodTruckBotDataList) {
        std::string name;
        if (!names.empty()) {
            // The pick indexes the list directly, so the upper bound has to be exclusive: with
            // three names left it may be 0, 1 or 2.
            const int pick = random.Range(0, static_cast<int>(names.size()));
            name = names[static_cast<std::size_t>(pick)];
            names.erase(names.begin() + pick);
        }
        // Stays -1 for a bot left without a picture, which AvatarOf answers with an empty string.
        std::int32_t avatar = -1;
        if (!images.empty()) {
            const int pick = random.Range(0, static_cast<int>(images.size()));
            avatar = images[static_cast<std::size_t>(pick)];
            images.erase(images.begin() + pick);
        }
        record().playerRaceDataList.emplace_back(bot.botID, std::move(name), avatar, 0);
    }
    SavePlayerData();
    ListenToEnergy();
    Changed();
    if (auto* view = FindOne<IFoodTruckRaceView>()) view->SetView(record().playerRaceDataList);
    QueueRaceView(true);
}

// ---- Scores and places ----

void FoodTruckEventHandler::UpdatePlayersScore() {
    const RaceData* race = CurrentRaceData();
    if (!race || !IsPlayerParticipateInRace()) return;
    // Cut to whole seconds below, so 12.9 counts as 12; the upper clamp keeps the conversion to
    // int32 in range.
    const double elapsed = (CurrentTime() - record().RaceStartTime).TotalSeconds();
    // A clock set back reads as the race's first second.
    const std::int32_t seconds = static_cast<std::int32_t>(
        std::clamp(std::trunc(elapsed), 0.0, static_cast<double>(std::numeric_limits<std::int32_t>::max())));
    const std::int32_t goal = race->raceGoal;
    for (PlayerRaceData& racer : record().playerRaceDataList) {
        if (racer.playerID != PlayerID::You) {
            if (const FoodTruckBotData* bot = race->GetFoodTruckBotDataByPlayerName(racer.playerID)) {
                // The result is only a proposal: UpdatePlayerScoreWithTime drops one that is not
                // higher, so a bot's truck is not pulled back by it.
                const std::int32_t expected =
                    bot->GetExpectedScore(seconds, racer.playerScore, racer.LastUpdatedTimeInSec, Random());
                racer.UpdatePlayerScoreWithTime(expected, seconds);
            }
            // With a goal of 100, an expected 130 is stored as 100. A bot at the goal gets no
            // place here; that comes through OnPlayerReachedGoal.
            racer.playerScore = std::min(racer.playerScore, goal);
            continue;
        }
        // Banked energy becomes points one for one, and the bank is emptied at once so the next
        // update cannot add it again. With a goal of 100, 90 points and 25 banked end at 100 and
        // the surplus is dropped.
        racer.playerScore = AddCapped(racer.playerScore, record().remainToAddScore);
        record().remainToAddScore = 0;
        if (racer.playerScore >= goal) {
            racer.playerScore = goal;
            // Ranked before the lanes draw the bots at the goal: the player finishes ahead of
            // every bot that arrives in the same update.
            if (record().playerNamesByRank.size() < FoodTruckEventPlayerData::kRankedPlaces)
                record().AddPlayerNameByRank(PlayerID::You);
        }
    }
    // Saves the raised score together with the emptied bank; one without the other would lose the
    // energy or count it twice.
    SavePlayerData();
    Changed();
}

void FoodTruckEventHandler::OnPlayerReachedGoal(PlayerID playerID) {
    if (!IsPlayerParticipateInRace() || !record().Racer(playerID)) return;
    // Later finishers get no recorded place. CheckForEndRace reads a full list without the player
    // in it as a lost race.
    if (record().playerNamesByRank.size() >= FoodTruckEventPlayerData::kRankedPlaces) return;
    // The player may already have been ranked by UpdatePlayersScore when the lane reports in;
    // nothing needs saving then.
    if (record().HasRanked(playerID)) return;
    record().AddPlayerNameByRank(playerID);
    SavePlayerData();
    Changed();
}

// The recorded score alone, without the energy still waiting in remainToAddScore.
std::int32_t FoodTruckEventHandler::GetScoreAccordingToPlayerName(PlayerID playerID) const {
    const PlayerRaceData* racer = record().Racer(playerID);
    return racer ? racer->playerScore : 0;
}

std::int32_t FoodTruckEventHandler::GetRankAccordingToPlayerName(PlayerID playerID) const {
    if (!IsPlayerParticipateInRace()) return 1;
    const std::vector<PlayerID>& places = record().playerNamesByRank;
    // A recorded finish goes before the score order, because finishers all stand at the goal and
    // their scores no longer tell who came first.
    if (const auto place = std::find(places.begin(), places.end(), playerID); place != places.end())
        return static_cast<std::int32_t>(place - places.begin()) + 1;
    // Sorts a copy, since the record's own order is the lane order. The stable sort leaves ties in
    // that order: with the player on 40 and two bots on 40 and 55, the player is second and the
    // tied bot third.
    std::vector<PlayerRaceData> byScore = record().playerRaceDataList;
    std::stable_sort(byScore.begin(), byScore.end(),
                     [](const PlayerRaceData& a, const PlayerRaceData& b) { return a.playerScore > b.playerScore; });
    for (std::size_t i = 0; i < byScore.size(); ++i)
        if (byScore[i].playerID == playerID) return static_cast<std::int32_t>(i) + 1;
    // Reached only for an id that is not in the race.
    return -1;
}

std::string FoodTruckEventHandler::AvatarOf(const PlayerRaceData& racer) const {
    if (!botProfileDataSO || racer.avatarIndex < 0) return {};
    return botProfileDataSO->GetBotImage(static_cast<std::size_t>(racer.avatarIndex));
}

std::vector<Foundation::RewardData> FoodTruckEventHandler::RewardsOfRank(std::int32_t rank) const {
    const RaceData* race = CurrentRaceData();
    // A missing race and a rank without a reward entry both give an empty list.
    const std::vector<Foundation::RewardData>* rewards = race ? race->GetRewardsByRank(rank) : nullptr;
    return rewards ? *rewards : std::vector<Foundation::RewardData>{};
}

// ---- The end of a race ----

void FoodTruckEventHandler::CheckForEndRace() {
    if (!IsPlayerParticipateInRace()) return;
    // The player's own place is checked before the full list, so a player who comes third still
    // gets the claim instead of the end popup.
    if (record().HasRanked(PlayerID::You)) {
        const std::int32_t rank = GetRankAccordingToPlayerName(PlayerID::You);
        auto* rankView = FindOne<IFoodTruckRankView>();
        if (!rankView) {
            // Without the rank view nothing would ever claim: the place is paid at once.
            ClaimRankReward();
            return;
        }
        // The race stays open until this action runs, so the place and its rewards can still be
        // looked up at the claim.
        rankView->RegisterTapToClaimAction(Engine::BindTo(this, [this] { ClaimRankReward(); }));
        if (rank >= 1 && rank <= static_cast<std::int32_t>(FoodTruckEventPlayerData::kRankedPlaces))
            rankView->ShowView(rank, RewardsOfRank(rank));
        return;
    }
    // The player has no place here, so the race is lost once the event can stop or three others
    // have finished.
    if (CanEventStop() || record().playerNamesByRank.size() >= FoodTruckEventPlayerData::kRankedPlaces) {
        // Asked for while the record still describes this race; the close that follows clears it
        // and moves the index on.
        ShowEventEndPopup();
        EndRaceByBotWin();
    }
}

void FoodTruckEventHandler::ClaimRankReward() {
    // CloseRace empties the places, so a repeated claim for the same race stops here and pays
    // nothing.
    if (!IsPlayerParticipateInRace() || !record().HasRanked(PlayerID::You)) return;
    const std::int32_t rank = GetRankAccordingToPlayerName(PlayerID::You);
    // Place and rewards are read before EndRace, which clears the places and makes the next race
    // current.
    const std::vector<Foundation::RewardData> rewards = RewardsOfRank(rank);
    if (auto* store = FindOne<Persistence::RewardDataManager>()) {
        // In the same frame as the race's close below, so one save batch holds both: a place is
        // paid once whatever ends the game.
        MetaGame::EventKit::EventRewardGrant::Grant(*store, FindOne<Foundation::AnalyticsManager>(), rewards, true,
                                                    kResourceItemType, kResourceItemId);
    } else if (!rewards.empty()) {
        Engine::Log::Error("FoodTruckEventHandler: no reward store; the place's rewards are not paid");
    }
    // Races are reported counting from 1, so index 0 goes out as race 1; after EndRace the index
    // would already name the next one.
    if (auto* analytics = FindOne<IFoodTruckAnalytics>())
        analytics->Food_Truck_Race_Completed(record().CurrentRaceIndex + 1, rank);
    EndRace();
}

// Shared by won and lost races: puts the record back to no race joined, with the next race as the
// current one.
void FoodTruckEventHandler::CloseRace() {
    StopListeningToEnergy();
    if (auto* view = FindOne<IFoodTruckRaceView>()) view->HideView();
    record().RaceStartTime = Engine::DateTime::MinValue();
    // After the last race the index equals the race count, for which GetRaceDataByRaceIndex
    // returns null.
    record().CurrentRaceIndex += 1;
    record().playerRaceDataList.clear();
    record().playerNamesByRank.clear();
    // Energy spent after the race was settled belongs to no race.
    record().remainToAddScore = 0;
    SavePlayerData();
    Changed();
}

void FoodTruckEventHandler::EndRace() {
    // Closing comes first so that the check below asks about the next race: the end popup when
    // there is none or the event can stop, else the offer to go on.
    CloseRace();
    if (!CurrentRaceData() || CanEventStop())
        ShowEventEndPopup();
    else
        ShowEventPopup();
}

// Shows nothing itself, as CheckForEndRace has already asked for the end popup.
void FoodTruckEventHandler::EndRaceByBotWin() { CloseRace(); }

}  // namespace Orvyn::Events::FoodTruckEvent

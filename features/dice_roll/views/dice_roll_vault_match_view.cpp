/*
 * Deals shuffled vault cells to prize groups, records which ones are opened and pays out the first
 * group completed. Init copies the groups and sets up the bars, and must come before Show, which
 * deals from that copy and starts a game. AddToVaultDiscevery takes each opening; once
 * CompletedGroup finds a full group, OnGameComplete pays and starts the delayed reward view.
 * HideView ends the game and hands notes_ to the callback given to Show. winner_ marks a decided
 * game and notes_ its payout, and Show resets both.
 */
#include "features/dice_roll/views/dice_roll_vault_match_view.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/random/random.h"
#include "features/dice_roll/dice_roll_event_data_manager.h"
#include "features/dice_roll/dice_roll_event_manager.h"
#include "features/dice_roll/i_dice_roll_snapshot_sink.h"

namespace Orvyn::Feature::DiceRollEvent {

Engine::RandomSource& DiceRollVaultMatchView::Random() const { return random ? *random : Engine::Random::Source(); }

void DiceRollVaultMatchView::Init() {
    const auto* manager = FindOne<DiceRollEventManager>();
    // Without a manager built_ stays false, so a later Init can still load the groups.
    if (manager) Init(manager->GetVaultMatchConfig());
}

void DiceRollVaultMatchView::Init(const std::vector<DiceRollVaultMatchConfig>& groups) {
    if (built_) return;
    built_ = true;
    configs_ = groups;
    int vaults = 0;
    for (std::size_t i = 0; i < configs_.size(); ++i) {
        // A negative count adds nothing instead of lowering the sum: counts of 3, -1 and 4 give 7
        // vaults, the same rule the deal in Show follows.
        vaults += std::max(0, configs_[i].numberOfVaults);
        if (i >= progressBars.size() || !progressBars[i]) continue;
        progressBars[i]->Init(configs_[i], "items/" + configs_[i].reward.rewardId.stringId);
    }
    // Bars without a group are switched off: 3 groups and 5 bars hide bars 3 and 4.
    for (std::size_t i = configs_.size(); i < progressBars.size(); ++i)
        if (progressBars[i]) progressBars[i]->gameObject()->SetActive(false);
    // Content with more than the view holds is shown as far as it fits and named once.
    if (configs_.size() > progressBars.size())
        Engine::Log::Warning("DiceRollVaultMatchView: the theme's vaultMatchConfigs has " + std::to_string(configs_.size()) +
                             " groups and the view " + std::to_string(progressBars.size()) +
                             " bars; the groups past them show no bar");
    if (vaults > static_cast<int>(slots.size()))
        Engine::Log::Warning("DiceRollVaultMatchView: the theme's vaultMatchConfigs holds " + std::to_string(vaults) +
                             " vaults and the grid " + std::to_string(slots.size()) +
                             " cells; the last groups are dealt the cells left and a group dealt none cannot win");
}

// Starts a fresh game on the same view. winner_ must return to -1, or AddToVaultDiscevery would
// ignore every opening. A callback still held from an earlier Show is replaced without being
// called.
void DiceRollVaultMatchView::Show(std::function<void(std::int32_t)> onComplete) {
    onComplete_ = std::move(onComplete);
    notes_ = 0;
    winner_ = -1;
    // A new shuffle: a random key per cell.
    std::vector<std::pair<float, Engine::Ref<DiceRollVaultMatchSlot>>> keyed;
    // Empty slots are left out here, so the deal below can use each cell without a check.
    for (const auto& cell : slots)
        if (cell) keyed.emplace_back(Random().Value(), cell);
    // Only the keys are compared; cells with equal keys keep their grid order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& bar : progressBars)
        if (bar) bar->ResetBar();
    vaultDiscovery_.assign(configs_.size(), {});
    Engine::Ref<DiceRollVaultMatchView> self(this);
    std::size_t next = 0;
    for (std::size_t g = 0; g < configs_.size(); ++g) {
        const int wanted = std::max(0, configs_[g].numberOfVaults);
        // next runs on across the groups, so no cell is dealt twice. With 5 cells and two groups
        // of 3, group 0 gets three cells and group 1 two, and group 1 is then complete with two
        // vaults open.
        for (int v = 0; v < wanted && next < keyed.size(); ++v, ++next) {
            DiceRollVaultMatchSlot* cell = keyed[next].second.get();
            cell->owner = self;
            cell->Deal(static_cast<int>(g), v, configs_[g].itemSprite);
            cell->gameObject()->SetActive(true);
            // The row grows by one for each cell dealt, which keeps vault ids and row indexes
            // equal.
            vaultDiscovery_[g].push_back(false);
        }
    }
    // Cells no group was dealt stay out of the game.
    for (; next < keyed.size(); ++next) {
        // Group -1 is an id AddToVaultDiscevery rejects.
        keyed[next].second->Deal(-1, -1, {});
        keyed[next].second->gameObject()->SetActive(false);
    }
    // Lifts the lock that OnGameComplete put on the cells in the game before.
    for (const auto& cell : slots)
        if (cell) cell->SetInteractable(true);
    ShowView();
}

// Counts a vault once, and only while the game is undecided. Ids outside the deal are ignored, and
// a repeated report returns before it could light a second mark on the bar. A group past the last
// bar still counts and can win.
void DiceRollVaultMatchView::AddToVaultDiscevery(int group, int vault) {
    if (winner_ >= 0 || group < 0 || group >= static_cast<int>(vaultDiscovery_.size())) return;
    auto& row = vaultDiscovery_[static_cast<std::size_t>(group)];
    if (vault < 0 || vault >= static_cast<int>(row.size()) || row[static_cast<std::size_t>(vault)]) return;
    row[static_cast<std::size_t>(vault)] = true;
    if (group < static_cast<int>(progressBars.size()))
        if (DiceRollVaultMatchProgressBar* bar = progressBars[static_cast<std::size_t>(group)].get()) bar->LightNext();
    if (const int won = CompletedGroup(); won >= 0) OnGameComplete(won);
}

// Returns the lowest complete group, or -1 while there is none.
int DiceRollVaultMatchView::CompletedGroup() const {
    for (std::size_t g = 0; g < vaultDiscovery_.size(); ++g) {
        const auto& row = vaultDiscovery_[g];
        // A group of vaults that were never dealt cannot be opened, so it does not win.
        if (row.empty() && configs_[g].numberOfVaults > 0) continue;
        // all_of holds for an empty row, so without the skip above an undealt group would win at
        // the first vault opened.
        if (std::all_of(row.begin(), row.end(), [](bool open) { return open; })) return static_cast<int>(g);
    }
    return -1;
}

void DiceRollVaultMatchView::OnGameComplete(int group) {
    // Set first, so openings reported from here on change nothing.
    winner_ = group;
    const std::int32_t prize = configs_[static_cast<std::size_t>(group)].reward.quantity;
    const auto* manager = FindOne<DiceRollEventManager>();
    // The multiplier never falls below 1, also with no manager or an empty multiplier list. A
    // prize of 50 at multiplier 3 makes notes_ 150.
    const std::int32_t multiplier =
        manager && !manager->AvailableMultipliers().empty() ? std::max(1, manager->CurrentMultiplier().value) : 1;
    notes_ = prize * multiplier;
    if (auto* sink = FindOne<IDiceRollSnapshotSink>()) sink->OnNotesEarned(IDiceRollSnapshotSink::NoteSource::VaultBreach, notes_);
    if (auto* data = FindOne<DiceRollEventDataManager>()) data->PayMiniGame(notes_);
    for (const auto& cell : slots) {
        if (!cell) continue;
        cell->SetInteractable(false);
        cell->SetSparkle(cell->GroupId() == group);
    }
    if (group < static_cast<int>(progressBars.size()))
        if (DiceRollVaultMatchProgressBar* bar = progressBars[static_cast<std::size_t>(group)].get()) bar->Celebrate();
    StartCoroutine(ShowRewardAfter(1.0, prize));
}

// Waits in real time, so a changed time scale does not stretch the pause. With no reward view to
// close the game later, the view hides itself and the callback still runs.
Engine::Routine DiceRollVaultMatchView::ShowRewardAfter(double seconds, std::int32_t prize) {
    co_await Engine::WaitForSecondsRealtime(seconds);
    DiceRollRewardView* reward = rewardView.get();
    if (!reward) {
        HideView();
        co_return;
    }
    Engine::Ref<DiceRollVaultMatchView> self(this);
    // Cleared before registering, so that an action left by an earlier game does not run beside
    // this one.
    reward->ResetAfterHideFXAction();
    reward->RegisterAfterHideFXAction([self] {
        if (auto* view = self.get()) view->HideView();
    });
    reward->Show(prize);
}

// After a win with notes, OnGameComplete has already passed them to PayMiniGame, so only a zero
// total is passed here.
void DiceRollVaultMatchView::HideView() {
    UI::BaseView::HideView();
    if (notes_ == 0)
        if (auto* data = FindOne<DiceRollEventDataManager>()) data->PayMiniGame(0);
    // The callback is taken out of the member before it runs, so a second HideView reports nothing
    // and the callback may itself call Show with a new one.
    if (auto done = std::exchange(onComplete_, {})) done(notes_);
}

std::vector<DiceRollVaultMatchSlot*> DiceRollVaultMatchView::CellsOf(int group) const {
    std::vector<DiceRollVaultMatchSlot*> cells;
    for (const auto& cell : slots)
        if (cell && cell->GroupId() == group) cells.push_back(cell.get());
    // slots is in grid order while the vaults were dealt in shuffled order, hence the sort by
    // vault id.
    std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->VaultId() < b->VaultId(); });
    return cells;
}

}  // namespace Orvyn::Feature::DiceRollEvent

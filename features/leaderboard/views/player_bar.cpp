/*
 * Fills one leaderboard bar from a rank and a competitor's row. SetPlayerBar stores the row, sets
 * the pictures and the name, then hands the rest to SetScore, SetRank and SetReward, which also
 * work alone, so a counting score or rank can change without refilling the bar. Ranks here start
 * at 1. The manager's event asset is looked up anew on each use, and a missing widget, manager or
 * asset skips the part that needs it. SetReward keeps the rewards that OnGiftBoxClick later gives
 * to the tooltip.
 */
#include "features/leaderboard/views/player_bar.h"

#include "engine/assets/sprites.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "features/leaderboard/i_leaderboard_scene.h"
#include "features/leaderboard/ts_sdk_lb_manager.h"
#include "ui/helpers/palette.h"

namespace Orvyn::Feature::NewLeaderBoard {

namespace {
// An empty sprite name hides the image's object and leaves its last sprite in place; a later name
// sets the new sprite before the object shows again.
void Show(Engine::Image* image, const std::string& sprite) {
    if (!image) return;
    if (!sprite.empty()) image->SetSprite(Engine::Sprites::Get(sprite).get());
    image->gameObject()->SetActive(!sprite.empty());
}
}  // namespace

TsSdkLBManager* PlayerBar::Manager() const { return FindOne<TsSdkLBManager>(); }

void PlayerBar::SetPlayerBar(std::int32_t rank, const LBPlayerData& row) {
    _playerData = row;
    const TsSdkLBManager* manager = Manager();
    const LeaderBoardEventDataSO* asset = manager ? manager->leaderBoardEventDataSO.get() : nullptr;
    if (Engine::Image* bg = _profileBGImage.get(); bg && asset) {
        const std::string sprite = asset->GetPlayerProfileBG(row.profileBgIndex);
        if (!sprite.empty()) bg->SetSprite(Engine::Sprites::Get(sprite).get());
    }
    const ILeaderboardScene* scene = FindOne<ILeaderboardScene>();
    // The scene is asked for an avatar only when the row has a profile id. With no id or no
    // picture found, the avatar image keeps the sprite it already has.
    const std::string picture = scene && !row.profileID.empty() ? scene->AvatarSprite(row.profileID) : std::string();
    if (Engine::Image* avatar = _avatarImage.get(); avatar && !picture.empty())
        avatar->SetSprite(Engine::Sprites::Get(picture).get());
    if (Engine::Text* name = _playerNameText.get()) name->SetText(row.playerName);
    if (asset) Show(_eventScoreImage.get(), asset->eventScoreSprite);
    SetScore(row.playerScore);
    SetRank(rank);
    SetReward(rank);
}

void PlayerBar::SetScore(std::int32_t score) {
    if (Engine::Text* text = _statisticValueText.get()) text->SetText(std::to_string(score));
}

void PlayerBar::SetRank(std::int32_t rank) {
    rank_ = rank;
    // The number is written even when a medal will hide it, so the text already matches the rank
    // whenever it shows.
    if (Engine::Text* text = _playerRankText.get()) text->SetText(std::to_string(rank));
    const TsSdkLBManager* manager = Manager();
    const LeaderBoardEventDataSO* asset = manager ? manager->leaderBoardEventDataSO.get() : nullptr;
    // Rank 2 with a sprite in the asset shows the medal and hides the plain background and the
    // number. Rank 4, or a medal rank without a sprite, gives an empty name and turns that round.
    const std::string medal = asset && rank >= 1 && rank <= 3 ? asset->GetRankSprite(rank) : std::string();
    Show(_rankBase.get(), medal);
    if (Engine::Image* plain = _rankBackgroundImage.get()) plain->gameObject()->SetActive(medal.empty());
    // The medal carries the rank; the number stays for the others.
    if (Engine::Text* text = _playerRankText.get()) text->gameObject()->SetActive(medal.empty());
}

void PlayerBar::SetReward(std::int32_t rank) {
    const TsSdkLBManager* manager = Manager();
    const std::vector<Foundation::RewardData>* rewards = manager ? manager->GetRewardsForRank(rank) : nullptr;
    // No list and an empty list both count as no reward, which hides the gift box.
    const bool any = rewards && !rewards->empty();
    const LeaderBoardEventDataSO* asset = manager ? manager->leaderBoardEventDataSO.get() : nullptr;
    Show(_rewardGiftBoxImage.get(), any && asset ? asset->GetGiftSprite(rank) : std::string());
    // The bar keeps its own copy, so a tap shows what the bar was last filled with.
    rewards_ = any ? *rewards : std::vector<Foundation::RewardData>{};
    // A bar filled anew no longer holds what its open tooltip shows.
    if (LeaderBoardRewardToolTipUI* tip = _rewardToolTipUI.get(); tip && tip->Owner() == this) tip->HideToolTip();
}

// The player's own style wins over the golden one: a player in first place gets the glow yellow,
// not the ribbon gold. The name's colour depends on local alone.
void PlayerBar::SetLocalStyle(bool local, bool golden) {
    if (Engine::Image* bg = _backgroundImage.get())
        bg->SetColor(local ? UI::Palette::kGlowYellow : golden ? UI::Palette::kRibbonGold : UI::Palette::kCardWhite);
    if (Engine::Image* score = _scoreBackgroundImage.get())
        score->SetColor(local ? UI::Palette::kSelectedOrange : golden ? UI::Palette::kTitleGold : UI::Palette::kWidgetSand);
    if (Engine::Text* name = _playerNameText.get()) name->SetColor(local ? UI::Palette::kHeaderBrown : UI::Palette::kText);
}

void PlayerBar::OnGiftBoxClick() {
    const TsSdkLBManager* manager = Manager();
    if (!manager || !manager->CanShowGiftReward() || rewards_.empty()) return;
    LeaderBoardRewardToolTipUI* tip = _rewardToolTipUI.get();
    const Engine::Image* box = _rewardGiftBoxImage.get();
    // The bar passes itself as the owner, which SetReward compares to close the tooltip only when
    // it belongs to this bar.
    if (tip && box) tip->ToggleFor(this, dynamic_cast<const Engine::RectTransform*>(box->transform()), rewards_);
}

}  // namespace Orvyn::Feature::NewLeaderBoard

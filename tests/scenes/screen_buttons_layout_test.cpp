// The map screen's and the board's tappable views laid out so that each takes the taps at its own
// centre, in the states a player meets them: a new player's map, the map at level 10 with the
// long order's invite and the left column full (the star pass, the advert pass, the vault, the
// offers), and the board with its bar full (the star pass's button beside the character's gift).
// Each drawn button is hit-tested at the centre of its drawing, as a tap would be, with nothing
// opened over the screen; one that another view covers fails, naming both.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "board/guidance/character_gift_view.h"
#include "content/orders/long_order/order_invite_icon.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/screen.h"
#include "features/bonus_bank/bonus_bank_button.h"
#include "features/star_pass/star_pass_core_button.h"
#include "features/star_pass/star_pass_meta_button.h"
#include "features/star_pass/star_pass_prefabs.h"
#include "gameflow/loading/scene_names.h"
#include "support/screenshot_folder.h"
#include "support/shipped_game/level_loop.h"
#include "support/shipped_game/main_scene_button_walk.h"
#include "support/shipped_game/offer_popups.h"

using namespace LevelLoop;
using Orvyn::Feature::StarPass::StarPassPrefabs;

namespace {

class ScreenButtonsLayoutTest : public LevelLoopTest {
protected:
    // What opens by itself over the screen (offers, the advert pass, the day's popups, all on
    // the popup canvas) is put away, so that the screen's own buttons are what is looked at.
    void CloseWhatOpensByItself() {
        for (int round = 0; round < 10; ++round) {
            OfferPopups::CloseTheOffers(*game, kDt);
            bool closed = false;
            Engine::GameObject* popups = MainRoot("Canvas");
            for (const ButtonWalk::Shown& view : ButtonWalk::ViewsOf(Orvyn::CoreGame::SceneNames::kMainScene))
                if (view.open() && popups && view.object()->transform()->IsChildOf(popups->transform())) {
                    view.Close();
                    closed = true;
                }
            Seconds(1);
            if (!closed) return;
        }
    }

    // Every live, interactable button drawn on the screen takes a tap at its drawing's centre;
    // `expected` names buttons (their objects) that must be among those checked.
    void ExpectEveryButtonTakesItsTaps(const char* screen, const std::vector<Engine::GameObject*>& expected) {
        Engine::Scene* scene = Engine::SceneManager::GetSceneByName(Orvyn::CoreGame::SceneNames::kMainScene);
        ASSERT_NE(scene, nullptr);
        std::set<Engine::GameObject*> checked;
        const float width = static_cast<float>(Engine::Screen::width());
        const float height = static_cast<float>(Engine::Screen::height());
        for (Engine::GameObject* root : scene->GetRootGameObjects())
            for (Engine::Button* button : root->GetComponentsInChildren<Engine::Button>(false)) {
                if (!button->IsInteractable() || !button->isActiveAndEnabled()) continue;
                Engine::GameObject* object = button->gameObject();
                const std::optional<Engine::Vector2> centre = SceneTaps::DrawnCentreOf(object);
                if (!centre || centre->x < 0 || centre->y < 0 || centre->x > width || centre->y > height) continue;
                checked.insert(object);
                const SceneTaps::Hit hit = SceneTaps::HitAt(*centre);
                EXPECT_EQ(hit.clickHandler, object) << screen << ": " << SceneTaps::PathOf(object) << " at ("
                                                    << centre->x << ", " << centre->y << ") is covered by "
                                                    << SceneTaps::PathOf(hit.top);
            }
        for (Engine::GameObject* object : expected)
            EXPECT_TRUE(object && checked.count(object))
                << screen << ": " << (object ? SceneTaps::PathOf(object) : std::string("a button")) << " is not drawn";
        EXPECT_GE(checked.size(), 5u) << screen << ": too few buttons drawn to check";
    }

    template <class T>
    Engine::GameObject* FaceOf(const char* name) const {
        T* holder = game->FindOne<T>();
        Engine::Button* button = holder ? SceneTaps::ButtonUnder(holder, name) : nullptr;
        return button ? button->gameObject() : nullptr;
    }
    Engine::GameObject* StarPassMapFace() const {
        return FaceOf<Orvyn::Feature::StarPass::StarPassMetaButton>(StarPassPrefabs::kButtonFaceName);
    }
    Engine::GameObject* StarPassBoardFace() const {
        return FaceOf<Orvyn::Feature::StarPass::StarPassCoreButton>(StarPassPrefabs::kButtonFaceName);
    }
    Engine::GameObject* VaultTile() const { return FaceOf<Orvyn::BonusBankButton>("VaultTile"); }
    Engine::GameObject* InviteIcon() const {
        auto* icon = game->FindOne<Orvyn::CoreGame::OrderInviteIcon>();
        return icon ? icon->gameObject() : nullptr;
    }
    Engine::GameObject* GiftButton() const {
        auto* gift = game->FindOne<Orvyn::CoreGame::CharacterGiftView>();
        return gift && gift->_giftButton ? gift->_giftButton->gameObject() : nullptr;
    }
};

}  // namespace

TEST_F(ScreenButtonsLayoutTest, ANewPlayersMapTakesEveryTapWhereItIsDrawn) {
    SaveBoardAtLevel(2);
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    ASSERT_NO_FATAL_FAILURE(CloseWhatOpensByItself());
    ASSERT_NO_FATAL_FAILURE(ExpectEveryButtonTakesItsTaps("a new player's map", {}));
}

TEST_F(ScreenButtonsLayoutTest, TheMapAtLevelTenAndTheBoardWithItsBarFullTakeEveryTapWhereItIsDrawn) {
    SaveBoardAtLevel(10);
    // A purse with a character's gift waiting, so that the board's bar shows the gift too.
    WriteGameData("RewardDataManager",
                  R"({"sync":{"Currency":{"Coin":500,"Gem":20,"Leaf":0},"EnergySystemEnergy":{"Energy":100},)"
                  R"("CharacterGift":{"giftRewardList":["2_Honey"]}}})");
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    ASSERT_NO_FATAL_FAILURE(CloseWhatOpensByItself());
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("scenes") / "map_level_10_buttons.png"));
    ASSERT_NO_FATAL_FAILURE(ExpectEveryButtonTakesItsTaps(
        "the map at level 10", {StarPassMapFace(), VaultTile(), InviteIcon()}));

    ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
    ASSERT_NO_FATAL_FAILURE(CloseWhatOpensByItself());
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("scenes") / "board_bar_buttons.png"));
    ASSERT_NO_FATAL_FAILURE(ExpectEveryButtonTakesItsTaps("the board", {StarPassBoardFace(), GiftButton()}));
}

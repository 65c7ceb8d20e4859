/*
 * Checks how a shop button behaves while the tutorial gives its purchase away. The adder shows a
 * free button over the priced one; when that button is ended, it reads the price label's text as a
 * whole number, keeps it as the cost and grants that much of the reward. Each test calls Build
 * first, which wires the adder and starts the scene, then drives the adder directly and compares
 * the stored balance before and after.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameflow/shell/shell_scene.h"
#include "gameflow/tutorial_visuals/tutorial_reward_data_adder.h"

namespace {

using Orvyn::CoreGame::TutorialRewardDataAdder;

// A priced shop button with the tutorial's free button over it.
class RewardButtonTest : public ShellScene::ShellSceneTest {
protected:
    TutorialRewardDataAdder* adder = nullptr;
    Engine::Text* price = nullptr;
    Engine::Text* free = nullptr;
    Engine::GameObject* tutorialButton = nullptr;

    void Build() {
        BuildScene([this] {
            auto* button = Engine::GameObject::CreateWith<Engine::RectTransform>("EnergyDeal");
            price = Engine::GameObject::CreateWith<Engine::RectTransform>("Price", button->transform())->AddComponent<Engine::Text>();
            tutorialButton = Engine::GameObject::CreateWith<Engine::RectTransform>("TutorialButton", button->transform());
            free = Engine::GameObject::CreateWith<Engine::RectTransform>("Label", tutorialButton->transform())
                       ->AddComponent<Engine::Text>();
            // Starts hidden, so the later activeSelf check proves that the adder switched it on.
            tutorialButton->SetActive(false);
            adder = button->AddComponent<TutorialRewardDataAdder>();
            adder->_originalRewardText = price;
            adder->_tutorialRewardText = free;
            adder->_tutorialButton = tutorialButton;
            adder->_rewardDisplayString = "FREE";
            adder->_rewardId = Orvyn::KestrunFramework::ComponentId("Coin");
        });
        Start();
    }
};

TEST_F(RewardButtonTest, TheFreeButtonShowsItsTextAndItsEndGrantsThePriceShown) {
    Build();
    price->SetText("25");
    // Taken before the grant, so the expectation holds whatever balance the fixture starts with.
    const std::int32_t before = rewards->GetRewardValue("Coin");

    adder->ActiveTutorialButtonText();
    EXPECT_TRUE(tutorialButton->activeSelf());
    EXPECT_EQ(free->text(), "FREE");

    adder->DeactiveTutorialButton();
    EXPECT_FALSE(tutorialButton->activeSelf());
    EXPECT_EQ(adder->_rewardCost, 25);
    EXPECT_EQ(rewards->GetRewardValue("Coin"), before + 25);
}

TEST_F(RewardButtonTest, APriceThatIsNoWholeNumberGrantsNothing) {
    Build();
    const std::int32_t before = rewards->GetRewardValue("Coin");
    // A word, a fraction and an empty label: "2.5" must not be cut down to a grant of 2.
    for (const char* shown : {"Free", "2.5", ""}) {
        price->SetText(shown);
        // A new capture for each text, so that an earlier round's warning cannot satisfy this
        // round's check.
        Engine::LogCapture log;
        adder->DeactiveTutorialButton();
        EXPECT_TRUE(log.Contains("not a whole number", Engine::LogLevel::Warning)) << shown;
        EXPECT_EQ(adder->_rewardCost, 0) << shown;
    }
    EXPECT_EQ(rewards->GetRewardValue("Coin"), before);
}

}  // namespace

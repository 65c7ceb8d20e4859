/*
 * Plays the event token flight, the reward set flight and the token toast in a stepped scene, then
 * checks the sample icon sets. The fixture registers small prefabs with short timings and assigns
 * them to the factory while the scene is built, so a test only calls a Play method and steps time.
 * Landings are seen through the shared line recorder, which keeps the order of callbacks. Spawned
 * effects are reached as the newest children of the object that played them, and weak references
 * show when those effects are destroyed.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/data_assets.h"
#include "engine/assets/sprites.h"
#include "engine/scene/prefab.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/sprite_renderer.h"
#include "reward_fx_scene.h"
#include "ui/reward_fx/canvas_ref_holder.h"
#include "ui/reward_fx/currency_animation_sets_so.h"
#include "ui/reward_fx/event_token_collect_animation.h"
#include "ui/reward_fx/event_token_reward_set_animation.h"
#include "ui/reward_fx/event_token_toast_message_animation.h"
#include "ui/toasts/i_canvas_ref_holder.h"
#include "ui/toasts/toast_message_manager.h"

using namespace RewardFxScene;

namespace {

struct MergeManiaBar : CustomBehaviour, UI::IMergeManiaEventBarView {
    Engine::Ref<Engine::Transform> goal;
    Engine::Transform* goalImageTransform() const override { return goal.get(); }
};

Engine::GameObject* UiChild(const std::string& name, Engine::Transform* parent) {
    return GameObject::CreateWith<Engine::RectTransform>(name, parent);
}

struct EventTokenTest : RewardFxTest {
    MergeManiaBar* bar = nullptr;
    Engine::Transform* goal = nullptr;

    // Both prefabs are registered before Build because its callback assigns them to the factory,
    // which already exists when that callback runs.
    void SetUp() override {
        RewardFxTest::SetUp();
        Engine::Prefab token = Engine::Prefabs::Register("tests/reward_fx/token", [] {
            GameObject* root = GameObject::CreateWith<Engine::RectTransform>("Token Fx");
            auto* fx = root->AddComponent<UI::EventTokenCollectAnimation>();
            fx->_imageBG = UiChild("BG", root->transform())->AddComponent<Engine::Image>();
            fx->_imageBG->SetColor(Engine::Color(0, 0, 0, 0.6f));
            GameObject* image = UiChild("Token", root->transform());
            fx->_image = image->AddComponent<Engine::Image>();
            // The count is a child of the token image, so it moves, scales and hides together with
            // the icon.
            fx->_tokenCount = UiChild("Count", image->transform())->AddComponent<Engine::Text>();
            fx->_mid1 = GameObject::Create("Mid1", root->transform())->transform();
            fx->_mid2 = GameObject::Create("Mid2", root->transform())->transform();
            GameObject* blocker = GameObject::Create("Blocker", root->transform());
            // Starts switched off so that a test can tell that playing the flight is what turns it
            // on.
            blocker->SetActive(false);
            fx->tapBlockingObj = blocker;
            // Delay, scaling and flight add up to 0.7 s, longer than the 0.5 s the token test
            // waits before it moves the goal.
            fx->_itemCollectDelay = 0.1f;
            fx->scaleAnimationTime = 0.2f;
            fx->animationTime = 0.4f;
            return root;
        });
        Engine::Prefab set = Engine::Prefabs::Register("tests/reward_fx/reward_set", [] {
            GameObject* root = GameObject::CreateWith<Engine::RectTransform>("Reward Set Fx");
            auto* fx = root->AddComponent<UI::EventTokenRewardSetAnimation>();
            GameObject* image = UiChild("Set", root->transform());
            fx->_image = image->AddComponent<Engine::Image>();
            fx->_rewardQuantity = UiChild("Quantity", image->transform())->AddComponent<Engine::Text>();
            fx->_startTransform = GameObject::Create("Start", root->transform())->transform();
            fx->_itemCollectDelay = 0.1f;
            fx->scaleAnimationTime = 0.2f;
            fx->waitTime = 0.2f;
            fx->animationTime = 0.4f;
            return root;
        });
        Build([&] {
            bar = GameObject::Create("Merge Mania Bar")->AddComponent<MergeManiaBar>();
            goal = GameObject::Create("Goal")->transform();
            goal->SetPosition({0, 500, 0});
            bar->goal = goal;
            factory->eventTokenCollectAnimation = token;
            factory->_eventTokenRewardSetAnimation = set;
        });
    }
};

}  // namespace

TEST_F(EventTokenTest, TokenFlightFollowsAMovingReceiverAndCleansUpAfterASecond) {
    // New effects are appended under the factory, so the old child count is also the index of the
    // first new one: the flights sit at before and before + 1.
    const int before = factory->transform()->childCount();
    factory->PlayMergeManiaTokenCollectAnimation(Vector3(-200, 0, 0), Engine::Sprites::Get("reward_fx/coin").get(), 5,
                                                 Say("landed"));
    // A null sprite and a count of 1 are valid input: the flight still spawns, shows "x1" and
    // lands.
    factory->PlayMergeManiaTokenCollectAnimation(Vector3(200, 0, 0), nullptr, 1, Say("landed 2"));
    ASSERT_EQ(factory->transform()->childCount(), before + 2);
    auto* first = factory->transform()->GetChild(before)->gameObject()->GetComponent<UI::EventTokenCollectAnimation>();
    auto* second = factory->transform()->GetChild(before + 1)->gameObject()->GetComponent<UI::EventTokenCollectAnimation>();
    EXPECT_EQ(first->_tokenCount->text(), "x5");
    EXPECT_EQ(second->_tokenCount->text(), "x1");
    EXPECT_TRUE(first->tapBlockingObj->activeSelf());
    // The reference turns false once the object is destroyed, so it can be tested after the
    // cleanup, where a raw pointer could not.
    Engine::Ref<Engine::Transform> token(first->_image->transform());

    Seconds(0.5);  // in flight: the bar scrolls away
    goal->SetPosition({300, 600, 0});
    StepUntil([&] { return lines.Has("landed") && lines.Has("landed 2"); });
    // Waiting only proves that a callback ran; the count proves that it ran once.
    EXPECT_EQ(lines.Count("landed"), 1);
    EXPECT_EQ(lines.Count("landed 2"), 1);
    ASSERT_TRUE(token);
    // The goal stood at (0, 500) when the flight began. Ending at (300, 600) shows that the target
    // is read during the flight and not captured at the start.
    EXPECT_NEAR(token->position().x, 300, 1.0f);
    EXPECT_NEAR(token->position().y, 600, 1.0f);
    // At landing the image is hidden but still exists; the effect itself goes only after the
    // further wait below.
    EXPECT_FALSE(token->gameObject()->activeSelf());

    Seconds(1.1);
    EXPECT_FALSE(token);
    EXPECT_EQ(factory->transform()->childCount(), before);
}

TEST_F(EventTokenTest, RewardSetRunsItsStartActionBeforeGrowingAndShowsTheQuantityText) {
    factory->PlayEventRewardSetAnimation(goal, nullptr, "2h 30m", Say("landed"), [this] {
        Note("start");
    });
    const int last = factory->transform()->childCount() - 1;
    auto* set = factory->transform()->GetChild(last)->gameObject()->GetComponent<UI::EventTokenRewardSetAnimation>();
    EXPECT_EQ(set->_rewardQuantity->text(), "2h 30m");
    Engine::Ref<Engine::Transform> image(set->_image->transform());
    // The start action is not called from within the Play call; it waits for the 0.1 s collect
    // delay.
    EXPECT_TRUE(lines.lines.empty());
    Seconds(0.2);
    EXPECT_EQ(lines.lines, (std::vector<std::string>{"start"}));
    // At 0.2 s the delay is over and the image has already grown beyond its normal size, while
    // "landed" is still to come.
    EXPECT_GT(image->localScale().x, 1.0f);
    StepUntil([&] { return lines.Has("landed"); });
    EXPECT_EQ(lines.lines, (std::vector<std::string>{"start", "landed"}));
    EXPECT_NEAR(image->position().y, 500, 1.0f);
}

TEST_F(EventTokenTest, TokenToastRisesByItsOffsetAndIsFoundByTheToastManager) {
    Engine::Prefab toastTemplate = Engine::Prefabs::Register("tests/reward_fx/toast", [] {
        GameObject* root = GameObject::Create("Token Toast");
        auto* toast = root->AddComponent<UI::EventTokenToastMessageAnimation>();
        toast->eventTokenImage = GameObject::Create("Token", root->transform())->AddComponent<Engine::SpriteRenderer>();
        toast->animationTime = 0.5f;
        toast->offsetVector = {0, 1, 0};
        // Colour stays white while alpha falls from 1 at the start to 0 at the end.
        toast->colorGradient =
            Engine::Gradient({{Engine::Color::white(), 0}, {Engine::Color::white(), 1}}, {{1, 0}, {0, 1}});
        return root;
    });
    GameObject* managerObject = GameObject::Create("Toasts");
    auto* manager = managerObject->AddComponent<UI::ToastMessageManager>();
    manager->eventTokenToastMessageAnimation = toastTemplate;
    manager->PlayEventTokenToastMessageAnimation(Vector3(2, 3, 0), Engine::Sprites::Get("reward_fx/coin").get());
    ASSERT_EQ(managerObject->transform()->childCount(), 1);
    auto* toast = managerObject->transform()->GetChild(0)->gameObject()->GetComponent<UI::EventTokenToastMessageAnimation>();
    Engine::Ref<Engine::SpriteRenderer> renderer(toast->eventTokenImage.get());
    EXPECT_EQ(renderer->sprite()->name(), "reward_fx/coin");
    Seconds(0.25);
    // Half of the 0.5 s has passed: y is 3 + 0.5 × 1 = 3.5 and alpha is about 0.5, hence the limit
    // of 0.6.
    EXPECT_NEAR(renderer->transform()->position().y, 3.5f, 0.1f);
    EXPECT_LT(renderer->color().a, 0.6f);
    // Brings the total to 0.55 s, just past the animation time, when the toast must have removed
    // itself from the manager.
    Seconds(0.3);
    EXPECT_FALSE(renderer);
    EXPECT_EQ(managerObject->transform()->childCount(), 0);
}

TEST_F(EventTokenTest, CanvasHolderIsTheToastsMainCanvas) {
    GameObject* canvasObject = GameObject::CreateWith<Engine::RectTransform>("Main Canvas");
    auto* holder = GameObject::Create("Canvas Ref")->AddComponent<UI::CanvasRefHolder>();
    holder->_mainCanvas = canvasObject->AddComponent<Engine::Canvas>();
    // Read through a const interface reference, the way a caller that knows only the interface
    // would get the canvas.
    const Orvyn::UI::ICanvasRefHolder& seam = *holder;
    EXPECT_EQ(seam.mainCanvas(), holder->_mainCanvas.get());
}

// The sample content: an icon set per currency and one for advert tokens, built into a handler.
TEST_F(EventTokenTest, SampleIconSetsCoverTheCurrenciesAndAdverts) {
    UI::CurrencyAnimationSetsSO::RegisterType();
    Engine::Ref<UI::CurrencyAnimationSetsSO> sets =
        Engine::DataAssets::Load<UI::CurrencyAnimationSetsSO>(UI::CurrencyAnimationSetsSO::kDefaultAddress);
    ASSERT_TRUE(sets);
    for (const char* id : {"Coin", "Gem", "Leaf", "Energy", "XP Point", UI::FxItemFactory::AD_TOKEN_ANIMATION_ID})
        EXPECT_NE(sets->Find(id), nullptr) << id;

    // A separate handler keeps the scene's own icon sets out of the result. The sets are added
    // first, then Init runs, and only then is the data looked up.
    auto* fresh = GameObject::Create("Fresh Handler")->AddComponent<UI::CurrencyCollectAnimationHandler>();
    sets->AddTo(*fresh, fresh->transform());
    fresh->Init();
    const UI::CurrencyAnimationData* ad = fresh->GetCurrencyAnimationData("Ad");
    ASSERT_NE(ad, nullptr);
    ASSERT_TRUE(ad->currencyCollectAnimation);
    EXPECT_EQ(ad->currencyCollectAnimation->poolObjects().size(),
              static_cast<size_t>(sets->Find("Ad")->poolCount));
    auto* adIcon = ad->currencyCollectAnimation->poolObjects().front()->gameObject()->GetComponent<Engine::Image>();
    ASSERT_NE(adIcon, nullptr);
    EXPECT_EQ(adIcon->sprite()->name(), "reward_fx/ad_token");

    // An event's set registered later replaces the one the id had.
    Engine::Prefab eventSet = Engine::Prefabs::Register("tests/reward_fx/event_set", [this] {
        GameObject* root = GameObject::Create("Event Coins");
        root->AddComponent<UI::CurrencyCollectAnimation>()->iconTemplate = icon;
        return root;
    });
    // Kept only to compare addresses after the replacement; it is not dereferenced again.
    UI::CurrencyCollectAnimation* before = handler->GetCurrencyAnimationData("Coin")->currencyCollectAnimation.get();
    factory->AddCurrencyAnimationData({ComponentId("Coin"), eventSet});
    UI::CurrencyCollectAnimation* after = handler->GetCurrencyAnimationData("Coin")->currencyCollectAnimation.get();
    EXPECT_NE(after, before);
    EXPECT_EQ(after->transform()->parent(), handler->transform());
    // Neither the prefab nor the entry gives a pool size, so the five icons come from defaults.
    EXPECT_EQ(after->poolObjects().size(), 5u);
    // The same prefab can serve a second id, here one registered for the first time in this test,
    // so an entry is added.
    factory->AddCurrencyAnimationData({ComponentId("DiceToken"), eventSet});
    EXPECT_NE(handler->GetCurrencyAnimationData("DiceToken"), nullptr);
}

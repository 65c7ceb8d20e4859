// The event token flight: a burst of the item's tokens, then one flight after another to the
// target, the caller told once when the first lands, and told all the same when the flight goes
// before any token landed.

#include <gtest/gtest.h>

#include <array>

#include "engine/anim/particle_system.h"
#include "engine/loop/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "features/dog_rescue/core_game_event_animation_handler.h"
#include "features/dog_rescue/core_game_event_token_collect_animation.h"
#include "features/dog_rescue/core_game_event_token_flight_prefab.h"
#include "support/engine_fixture.h"

namespace {

using Orvyn::CoreGame::Animation::CoreGameEventTokenCollectAnimation;
using Orvyn::MetaGame::DogRescue::CoreGameEventTokenFlightPrefab;

class EventTokenFlightTest : public EngineTest {
protected:
    Engine::Ref<CoreGameEventTokenCollectAnimation> flight;
    Engine::Ref<Engine::Transform> target;
    int told = 0;
    bool firstImageGoneWhenTold = false;
    std::array<bool, 5> flashed{};

    void Play(std::int32_t count, float spread, float moveSeconds = -1) {
        Engine::GameObject* end = Engine::GameObject::CreateWith<Engine::RectTransform>("Target");
        end->transform()->SetPosition({400, 900, 0});
        target = end->transform();
        flight = Engine::Instantiate<CoreGameEventTokenCollectAnimation>(CoreGameEventTokenFlightPrefab::Register());
        ASSERT_TRUE(flight);
        if (moveSeconds > 0) flight->_moveAnimationTime = moveSeconds;
        flight->PlayCollectAnimation({100, 200, 0}, target.get(), [this] {
            ++told;
            firstImageGoneWhenTold = !flight || !flight->_imageList[0]->gameObject()->activeSelf();
        }, count, spread);
    }
    // Frames of 20 ms for that long, noting which flashes showed.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 0.02) {
            Engine::Step(0.02);
            if (!flight) continue;
            for (std::size_t i = 0; i < flashed.size(); ++i)
                if (flight->_currencyCollectPS[i]->gameObject()->activeSelf()) flashed[i] = true;
        }
    }
    bool Shown(std::size_t image) const { return flight->_imageList[image]->gameObject()->activeSelf(); }
};

TEST_F(EventTokenFlightTest, ThreeTokensFlyAndTheCallerIsToldOnceWhenTheFirstLands) {
    Play(3, 0.5f);
    EXPECT_TRUE(Shown(0));
    EXPECT_TRUE(Shown(2));
    EXPECT_FALSE(Shown(3)) << "only as many images as tokens";
    const float life = flight->LifeSeconds(3);
    Run(life - 0.5);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(firstImageGoneWhenTold) << "told when token 0 has landed";
    EXPECT_EQ(flashed, (std::array<bool, 5>{true, true, true, false, false}));
    ASSERT_TRUE(flight) << "alive until its time is up";
    Run(1.0);
    EXPECT_FALSE(flight) << "it destroys itself";
    EXPECT_EQ(told, 1);
}

// No spread: the burst only scales the tokens in place.
TEST_F(EventTokenFlightTest, WithoutSpreadTheBurstStaysOnTheItem) {
    Play(2, 0.0f);
    Run(0.3);
    const Engine::Vector3 at = flight->_imageList[1]->transform()->position();
    EXPECT_FLOAT_EQ(at.x, 100);
    EXPECT_FLOAT_EQ(at.y, 200);
}

// A flight slower than the object's life: the caller is told when the object goes.
TEST_F(EventTokenFlightTest, AFlightThatEndsBeforeAnyLandingStillTellsTheCaller) {
    Play(2, 0.5f, 30.0f);
    Run(flight->LifeSeconds(2) + 0.5);
    EXPECT_FALSE(flight);
    EXPECT_EQ(told, 1);
}

// Without a target of the item's id nothing flies and the collection counts at once.
TEST_F(EventTokenFlightTest, AnItemWithoutATargetIsCountedAtOnce) {
    Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>("Flights");
    auto* handler = object->AddComponent<Orvyn::MetaGame::DogRescue::CoreGameEventAnimationHandler>();
    handler->dogRescueEventAnimation = CoreGameEventTokenFlightPrefab::Register();
    handler->PlayDogRescueEventTokenCollectionAnimation(Orvyn::KestrunFramework::ComponentId("Nowhere"), {0, 0, 0}, 3,
                                                        0.5f, [this] { ++told; });
    EXPECT_EQ(told, 1);
    EXPECT_EQ(handler->LastFlight(), nullptr);
}

}  // namespace

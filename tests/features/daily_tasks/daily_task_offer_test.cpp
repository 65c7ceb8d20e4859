// The premium offer's success animation: its pictures fly one after the other and the offer
// closes when the last has flown; without pictures it stays open.

#include <gtest/gtest.h>

#include "engine/loop/engine.h"
#include "features/daily_tasks/daily_task_view_scene.h"

namespace DailyTaskScene {
namespace {

class DailyTaskOfferTest : public DailyTaskViewTest {
protected:
    int Flying(std::size_t index) const { return offer->superPassAnimationObjct[index]->transform()->childCount(); }
};

TEST_F(DailyTaskOfferTest, ThePicturesFlyAtTheirStepsAndTheOfferClosesAfterTheLast) {
    StartWithViews();
    offer->ShowView();
    ASSERT_EQ(offer->superPassAnimationObjct.size(), 3u);
    offer->OnChefPassSuccess();
    Engine::StepFrames(2, 0.01);  // the first starts after one frame
    EXPECT_EQ(Flying(0), 1);
    EXPECT_EQ(Flying(1), 0);
    Engine::StepFrames(15, 0.01);  // 0.15 s later the second
    EXPECT_EQ(Flying(1), 1);
    EXPECT_EQ(Flying(2), 0);
    Engine::StepFrames(25, 0.01);  // 0.3 s after the second, the third
    EXPECT_EQ(Flying(2), 0);
    Engine::StepFrames(8, 0.01);
    EXPECT_EQ(Flying(2), 1);
    EXPECT_TRUE(offer->gameObject()->activeSelf());
    Engine::StepFrames(100, 0.01);
    EXPECT_FALSE(offer->gameObject()->activeSelf()) << "the offer stayed open after its last picture flew";
}

TEST_F(DailyTaskOfferTest, WithoutPicturesTheOfferStaysOpenAndAFailureClosesIt) {
    StartWithViews();
    offer->superPassAnimationObjct.clear();
    offer->ShowView();
    offer->OnChefPassSuccess();
    Engine::StepFrames(200, 0.01);
    EXPECT_TRUE(offer->gameObject()->activeSelf());
    offer->OnChefPassFail();
    Engine::StepFrames(5);
    EXPECT_FALSE(offer->gameObject()->activeSelf());
}

}  // namespace
}  // namespace DailyTaskScene

// The story picture: shown through the long orders' seam under the caller's parent, hidden by
// the tap after its after-tap animation (by the first without one), then gone, its after-hide
// action run once.

#include <gtest/gtest.h>

#include "area_views_fixture.h"
#include "engine/anim/animator.h"
#include "engine/assets/sprites.h"
#include "meta/area_views/story_pictures.h"

namespace {

using namespace AreaViewsScene;

class PictureViewTest : public AreaViewsTest {
protected:
    StoryPictures* pictures = nullptr;
    int afterHides = 0;

    void SetUp() override {
        AreaViewsTest::SetUp();
        Build(R"({"currentAreaId":"A1"})", 1);
        pictures = Engine::GameObject::Create("Story Pictures")->AddComponent<StoryPictures>();
    }
    PictureView* Show() {
        pictures->ShowPictureView("cake_party", canvas, [this] { ++afterHides; });
        Engine::Step(kDt);
        return pictures->LastShown();
    }
    static void Tap(PictureView* view) {
        view->GetComponent<Engine::Button>()->Press();
        Seconds(0.5);
    }
};

TEST_F(PictureViewTest, WithoutAnAnimatorTheFirstTapHidesAndTheViewGoes) {
    const Engine::Ref<PictureView> view(Show());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->transform()->parent(), canvas);
    EXPECT_TRUE(view->IsActive());
    // The picture id names its sprite, which draws the default story picture while unknown.
    EXPECT_EQ(view->_captionText->term(), "meta/story/cake_party");
    EXPECT_EQ(view->_pictureImage->sprite(), Engine::Sprites::Get(AreaViewsPrefabs::kDefaultStorySprite).get());
    Tap(view.get());
    EXPECT_FALSE(view) << "a hidden picture stays";
    EXPECT_EQ(afterHides, 1);
}

TEST_F(PictureViewTest, WithAnAnimatorTheFirstTapPlaysItAndTheSecondHides) {
    const Engine::Ref<PictureView> view(Show());
    ASSERT_TRUE(view);
    view->afterTapAnimation = view->gameObject()->AddComponent<Engine::Animator>();
    view->inAnimation = "In";
    Tap(view.get());
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isAfterTapAnimationPlayed);
    EXPECT_TRUE(view->IsActive());
    EXPECT_EQ(afterHides, 0);
    Tap(view.get());
    EXPECT_FALSE(view);
    EXPECT_EQ(afterHides, 1);
}

}  // namespace

// The option chooser: the selected thumbnail of an index out of range, the empty list, taps on
// thumbnails, save and close, and the thumbnails' grow and shrink.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "area_views_fixture.h"

namespace {

using namespace AreaViewsScene;

// Three options are enough for a first, a middle and a last index; the clamp cases count on the
// last one being 2.
const std::vector<OptionData> kThree{
    {"meta/decor/thumb_fountain_pool"}, {"meta/decor/thumb_fountain_stone"}, {"meta/decor/thumb_fountain_garden"}};

class OptionSelectionViewTest : public AreaViewsTest {
protected:
    std::vector<std::int32_t> successes, changes;
    int closes = 0;

    void SetUp() override {
        AreaViewsTest::SetUp();
        Build(R"({"currentAreaId":"A1"})", 1);
    }
    // Registers the actions anew at each opening, because saving and closing both make the chooser
    // drop them. They come before SetView, so the chooser already has them when its thumbnails
    // appear.
    void Open(const std::vector<OptionData>& options, std::int32_t index, bool canClose) {
        chooser->RegisterActions([this](std::int32_t i) { successes.push_back(i); }, [this] { ++closes; },
                                 [this](std::int32_t i) { changes.push_back(i); });
        chooser->SetView(options, index, canClose);
        Engine::Step(kDt);
    }
    // Presses the button found inside the thumbnail, so the tap takes the button's own route to
    // the chooser. The option must be below the number of options last opened.
    void Tap(std::size_t option) {
        chooser->OptionViews()[option]->gameObject()->GetComponentInChildren<Engine::Button>()->Press();
        Engine::Step(kDt);
    }
    // Compares by identity, so another entry on the back stack does not count as this chooser.
    bool OnBackStack() const {
        for (const Engine::Ref<Orvyn::UI::IBack>& entry : back->BackList())
            if (entry.get() == chooser) return true;
        return false;
    }
};

TEST_F(OptionSelectionViewTest, TheSelectedIndexIsClampedAndNoOptionsKeepTheChooserHidden) {
    struct Case {
        std::size_t options;
        std::int32_t index;
        std::int32_t selected;  // -1: hidden
    };
    // With three options, index 5 becomes 2 and -1 becomes 0. The cases share one chooser, so the
    // empty list comes last and also shows that an open chooser is hidden again and leaves the
    // back stack.
    for (const Case c : {Case{3, 5, 2}, Case{3, -1, 0}, Case{3, 1, 1}, Case{0, 0, -1}}) {
        SCOPED_TRACE(testing::Message() << c.options << " options, index " << c.index);
        // c.options must not exceed the size of kThree, or the end iterator would run past it.
        Open(std::vector<OptionData>(kThree.begin(), kThree.begin() + static_cast<long>(c.options)), c.index, true);
        EXPECT_EQ(chooser->gameObject()->activeSelf(), c.selected >= 0);
        EXPECT_EQ(OnBackStack(), c.selected >= 0);
        EXPECT_EQ(chooser->OptionViews().size(), c.options);
        if (c.selected >= 0) {
            // The assertion ends the test on null, before the next line dereferences the view.
            ASSERT_NE(chooser->SelectedOptionView(), nullptr);
            EXPECT_EQ(chooser->SelectedOptionView()->Index, c.selected);
        }
    }
}

TEST_F(OptionSelectionViewTest, ATapOnAnotherThumbnailChangesTheOptionAndSaveHandsItOver) {
    Open(kThree, 0, false);
    EXPECT_FALSE(chooser->_closeButtonGO->activeSelf()) << "a placing must be chosen";
    Tap(0);
    EXPECT_TRUE(changes.empty()) << "the selected thumbnail changes nothing";
    Tap(2);
    // The earlier tap on thumbnail 0 left no entry, so the list holds the 2 alone.
    EXPECT_EQ(changes, std::vector<std::int32_t>{2});
    EXPECT_FALSE(chooser->OptionViews()[0]->_selectEffectGO->activeSelf());
    EXPECT_TRUE(chooser->OptionViews()[2]->_selectEffectGO->activeSelf());

    // One save does four things: it hands over the selected index, hides the chooser, drops the
    // actions and takes it off the back stack.
    chooser->OnSaveButtonClick();
    EXPECT_EQ(successes, std::vector<std::int32_t>{2});
    EXPECT_FALSE(chooser->gameObject()->activeSelf());
    EXPECT_FALSE(chooser->HasActions());
    EXPECT_FALSE(OnBackStack());
    chooser->OnSaveButtonClick();
    EXPECT_EQ(successes.size(), 1u) << "a reset chooser saves nothing";
}

TEST_F(OptionSelectionViewTest, CloseRunsTheCloseActionAndShowsTheDecorIconsAgain) {
    // The icons are shown before the chooser opens, so the last check is about a return to this
    // state.
    edit.editMode->ShowIcons();
    Open(kThree, 1, true);
    EXPECT_FALSE(edit.editMode->_backButton->gameObject()->activeSelf()) << "the icons stay while choosing";
    ASSERT_TRUE(chooser->_closeButtonGO->activeSelf());
    chooser->_closeButtonGO->GetComponent<Engine::Button>()->Press();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(successes.empty());
    EXPECT_FALSE(chooser->gameObject()->activeSelf());
    EXPECT_FALSE(chooser->HasActions());
    EXPECT_TRUE(edit.editMode->_backButton->gameObject()->activeSelf());
}

// Selected, a thumbnail grows by a tenth in about 0.2 s; deselected, it shrinks back.
TEST_F(OptionSelectionViewTest, ASelectedThumbnailGrowsAndShrinksBack) {
    Open(kThree, 0, true);
    DecoreOptionView* first = chooser->OptionViews()[0].get();
    // The resting scale is read from the stored default, not from the transform: thumbnail 0 is
    // selected on opening and may already have begun to grow during the step in Open.
    const float rest = first->_defaultScale.x;
    // Waiting 0.3 s outlasts the growth, so the check sees the final scale. The growth is 0.1
    // added to x.
    Seconds(0.3);
    EXPECT_NEAR(first->transform()->localScale().x, rest + 0.1f, 1e-4);
    EXPECT_FALSE(first->IsScalingUp());
    Tap(1);
    Seconds(0.3);
    EXPECT_NEAR(first->transform()->localScale().x, rest, 1e-4);
    EXPECT_NEAR(chooser->OptionViews()[1]->transform()->localScale().x, rest + 0.1f, 1e-4);
}

}  // namespace

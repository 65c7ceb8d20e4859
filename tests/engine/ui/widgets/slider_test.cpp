#include <gtest/gtest.h>

#include "engine/ui/widgets/scrollbar.h"
#include "engine/ui/widgets/slider.h"
#include "tests/engine/ui/widgets/widget_fixture.h"

using namespace Engine;

namespace {

// A 400 x 40 slider around the centre: x from -200 to 200, with a 40-unit handle.
class SliderTest : public WidgetTest {
protected:
    Slider* slider = nullptr;
    std::vector<float> values;

    void SetUp() override {
        WidgetTest::SetUp();
        RectTransform* root = Panel("Slider", {400, 40});
        RectTransform* fillArea = Stretch(Rect("Fill Area", {}, {}, root));
        RectTransform* fill = Stretch(Panel("Fill", {}, {}, fillArea));
        RectTransform* handleArea = Stretch(Rect("Handle Slide Area", {}, {}, root));
        RectTransform* handle = Panel("Handle", {}, {}, handleArea);
        handle->SetSizeDelta({40, 0});
        slider = root->gameObject()->AddComponent<Slider>();
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        slider->onValueChanged.AddListener(slider, [this](float v) { values.push_back(v); });
        Frame();
    }
    static float X(float fraction) { return -200.0f + 400.0f * fraction; }
};

TEST_F(SliderTest, PressJumpsToThePointerAndDragFollowsIt) {
    // No drag threshold: the value follows from the first pixel.
    Drag(At(X(0.25f), 0), {At(X(0.27f), 0), At(X(0.75f), 5), At(X(1.5f), 0)});
    ASSERT_GE(values.size(), 4u);
    EXPECT_NEAR(values[0], 0.25f, 1e-4f);
    EXPECT_NEAR(values[1], 0.27f, 1e-4f);
    EXPECT_NEAR(values[2], 0.75f, 1e-4f);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f) << "clamped to the maximum";

    // The fill spans to the value, the handle sits at it.
    slider->SetValueWithoutNotify(0.4f);
    EXPECT_FLOAT_EQ(slider->fillRect()->anchorMax().x, 0.4f);
    EXPECT_FLOAT_EQ(slider->handleRect()->anchorMin().x, 0.4f);
    EXPECT_FLOAT_EQ(slider->handleRect()->anchorMax().x, 0.4f);
    EXPECT_EQ(values.size(), 4u) << "no callback without notify";

    // Reversed: the right end is the minimum.
    slider->SetDirection(Slider::Direction::RightToLeft);
    values.clear();
    Tap(At(X(0.25f), 0));
    ASSERT_EQ(values.size(), 1u);
    EXPECT_NEAR(values[0], 0.75f, 1e-4f);
    EXPECT_NEAR(slider->fillRect()->anchorMin().x, 0.25f, 1e-4f);

    // A slider that is not interactable ignores the pointer.
    slider->SetInteractable(false);
    values.clear();
    Drag(At(X(0.9f), 0), {At(X(0.1f), 0)});
    EXPECT_TRUE(values.empty());
}

TEST_F(SliderTest, WholeNumbersAndAGrippedHandle) {
    slider->SetMaxValue(10.0f);
    slider->SetWholeNumbers(true);
    values.clear();
    Tap(At(X(0.32f), 0));  // 3.2
    EXPECT_EQ(values, (std::vector<float>{3.0f}));

    // Taking the handle 5 units right of its centre does not move it; dragging moves it by
    // the pointer's travel: 40 units are one step of 10.
    values.clear();
    const float handleCentre = X(0.3f);
    Drag(At(handleCentre + 5, 0), {At(handleCentre + 5 + 15, 0), At(handleCentre + 5 + 41, 0)});
    EXPECT_EQ(values, (std::vector<float>{4.0f}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.4f);

    slider->SetValue(7.6f);
    EXPECT_FLOAT_EQ(slider->value(), 8.0f);
    slider->SetMaxValue(5.0f);
    EXPECT_FLOAT_EQ(slider->value(), 5.0f) << "a smaller range pulls the value in";
}

TEST_F(SliderTest, ScrollbarHandleDragsAndStepsAndPagesTowardThePress) {
    RectTransform* bar = Panel("Scrollbar", {400, 40}, {0, 300});
    RectTransform* area = Stretch(Rect("Sliding Area", {}, {}, bar));
    RectTransform* handle = Stretch(Panel("Handle", {}, {}, area));
    auto* scrollbar = bar->gameObject()->AddComponent<Scrollbar>();
    scrollbar->SetHandleRect(handle);
    scrollbar->SetSize(0.25f);
    std::vector<float> seen;
    scrollbar->onValueChanged.AddListener(scrollbar, [&](float v) { seen.push_back(v); });
    Frame();
    // The handle covers the first quarter: x -200 to -100.
    EXPECT_FLOAT_EQ(handle->anchorMax().x, 0.25f);

    // Grip the handle and drag it 150 of the 300 free units.
    Drag(At(-150, 300), {At(-100, 300), At(0, 300)});
    ASSERT_FALSE(seen.empty());
    EXPECT_NEAR(scrollbar->value(), 0.5f, 1e-4f);
    EXPECT_NEAR(handle->anchorMin().x, 0.375f, 1e-4f);

    // A press beside the handle moves one handle size toward it.
    Tap(At(190, 300));
    EXPECT_NEAR(scrollbar->value(), 0.75f, 1e-4f);

    // Steps snap the value.
    scrollbar->SetNumberOfSteps(3);
    scrollbar->SetValue(0.3f);
    EXPECT_FLOAT_EQ(scrollbar->value(), 0.5f);
    scrollbar->SetValue(0.8f);
    EXPECT_FLOAT_EQ(scrollbar->value(), 1.0f);
}

}  // namespace

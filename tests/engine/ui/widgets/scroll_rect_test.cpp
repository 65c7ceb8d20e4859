#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/event_handlers.h"
#include "engine/input/pointer_event_data.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/vertical_layout_group.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "engine/ui/widgets/scrollbar.h"
#include "tests/engine/ui/widgets/widget_fixture.h"

using namespace Engine;

namespace {

class DragJournal : public Behaviour,
                    public IInitializePotentialDragHandler,
                    public IBeginDragHandler,
                    public IDragHandler,
                    public IEndDragHandler {
public:
    std::vector<std::string>* journal = nullptr;
    void OnInitializePotentialDrag(PointerEventData&) override { journal->push_back("PotentialDrag"); }
    void OnBeginDrag(PointerEventData&) override { journal->push_back("BeginDrag"); }
    void OnDrag(PointerEventData&) override { journal->push_back("Drag"); }
    void OnEndDrag(PointerEventData&) override { journal->push_back("EndDrag"); }
};

// An item that hands its drags to the scroll view it sits in, as a storage slot does.
class DragRelay : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    ScrollRect* scroll = nullptr;
    void OnBeginDrag(PointerEventData& e) override { scroll->OnBeginDrag(e); }
    void OnDrag(PointerEventData& e) override { scroll->OnDrag(e); }
    void OnEndDrag(PointerEventData& e) override { scroll->OnEndDrag(e); }
};

// A 400 x 400 scroll view around the centre (its own rectangle is the viewport) with content
// as wide as the view, hanging from its top.
class ScrollRectTest : public WidgetTest {
protected:
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;

    void MakeView(float contentHeight, ScrollRect::MovementType movement, Transform* parent = nullptr) {
        RectTransform* view = Panel("Scroll View", {400, 400}, {}, parent);
        content = Rect("Content", {0, contentHeight}, {}, view);
        content->SetPivot({0.5f, 1.0f});
        content->SetRectValues({0, 1}, {1, 1}, {0, 0}, {0, contentHeight});
        content->gameObject()->AddComponent<Image>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetMovementType(movement);
        Frame();
    }
    float Y() const { return content->anchoredPosition().y; }
};

TEST_F(ScrollRectTest, DragMovesTheContentAndInertiaCarriesItOn) {
    MakeView(4000, ScrollRect::MovementType::Elastic);
    // An item 200 below the content's top: on the view's centre while the content is at rest.
    auto* item = Panel("Item", {200, 100}, {}, content);
    item->SetRectValues({0.5f, 1}, {0.5f, 1}, {0, -200}, {200, 100});
    auto* button = item->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener(button, [&] { ++clicks; });
    Frame();

    // The drag starts past the threshold (at +50) and moves the content with the pointer from there.
    Drag(At(0, 0), {At(0, 50), At(0, 100), At(0, 150), At(0, 200)}, false);
    EXPECT_NEAR(Y(), 150.0f, 1e-3f);
    EXPECT_TRUE(scroll->isDragging());
    EXPECT_EQ(clicks, 0);

    InputInjector::PointerUp(At(0, 200));
    Frame();
    EXPECT_EQ(clicks, 0) << "a drag is never a click";
    EXPECT_FALSE(scroll->isDragging());
    const float v1 = scroll->velocity().y;
    EXPECT_GT(v1, 500.0f);
    EXPECT_GT(Y(), 150.0f) << "it keeps moving after the release";

    // Each frame the speed falls to decelerationRate per second, and the content moves by it.
    const float before = Y();
    Frame();
    const float v2 = scroll->velocity().y;
    EXPECT_NEAR(v2 / v1, std::pow(0.135f, 1.0f / 60.0f), 1e-4f);
    EXPECT_NEAR(Y() - before, v2 / 60.0f, 1e-2f);

    // It comes to rest, still inside the content.
    Frames(600);
    EXPECT_EQ(scroll->velocity(), Vector2::zero());
    const float rest = Y();
    Frame();
    EXPECT_EQ(Y(), rest);
    EXPECT_LT(rest, 3600.0f);

    // A press stops the movement; a tap on the item clicks it.
    scroll->SetVerticalNormalizedPosition(1.0f);
    scroll->SetVelocity({0, 1000});
    InputInjector::PointerDown(At(0, 0));
    Frame();
    EXPECT_EQ(scroll->velocity(), Vector2::zero());
    EXPECT_EQ(Y(), 0.0f);
    InputInjector::PointerUp(At(0, 0));
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, ClampedAndElasticEdges) {
    MakeView(1200, ScrollRect::MovementType::Clamped);
    // Pulling the top edge down does nothing; pushing far up stops at the bottom edge.
    Drag(At(0, 0), {At(0, -50), At(0, -120), At(0, -200)});
    EXPECT_EQ(Y(), 0.0f);
    Drag(At(0, -150), {At(0, -100), At(0, 300), At(0, 700), At(0, 900)});
    Frames(120);
    EXPECT_NEAR(Y(), 800.0f, 1e-3f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);

    // Elastic: the content follows a pull past the edge less and less, and springs back.
    scroll->SetMovementType(ScrollRect::MovementType::Elastic);
    scroll->SetVerticalNormalizedPosition(1.0f);
    Drag(At(0, 0), {At(0, -50), At(0, -120), At(0, -200)}, false);
    // A pull of 150 over a 400 view shows as 400 * (1 - 1 / (1 + 150 * 0.55 / 400)).
    EXPECT_NEAR(Y(), -400.0f * (1.0f - 1.0f / (1.0f + 150.0f * 0.55f / 400.0f)), 1e-2f);
    InputInjector::PointerUp(At(0, -200));
    Frames(2);
    EXPECT_LT(Y(), 0.0f);
    Frames(60);
    EXPECT_NEAR(Y(), 0.0f, 0.5f);
    EXPECT_EQ(scroll->velocity(), Vector2::zero());
}

TEST_F(ScrollRectTest, NormalizedPositionRoundTripsAndDrivesTheScrollbar) {
    MakeView(1200, ScrollRect::MovementType::Elastic);
    std::vector<Vector2> changes;
    scroll->onValueChanged.AddListener(scroll, [&](Vector2 v) { changes.push_back(v); });

    struct Case {
        float normalized;
        float anchoredY;
    };
    for (const Case& c : {Case{1.0f, 0.0f}, Case{0.0f, 800.0f}, Case{0.25f, 600.0f}, Case{0.5f, 400.0f}}) {
        scroll->SetVerticalNormalizedPosition(c.normalized);
        EXPECT_NEAR(Y(), c.anchoredY, 1e-3f) << c.normalized;
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.normalized, 1e-5f);
    }
    // Content no wider than the view has nowhere to go.
    EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
    scroll->SetNormalizedPosition({0.7f, 0.75f});
    EXPECT_NEAR(Y(), 200.0f, 1e-3f);
    EXPECT_EQ(content->anchoredPosition().x, 0.0f);

    // The change is reported once, in the next frame's late update.
    changes.clear();
    Frame();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0].y, 0.75f, 1e-5f);
    Frame();
    EXPECT_EQ(changes.size(), 1u);

    // A scrollbar shows the visible share and the position, and moves the content.
    RectTransform* bar = Panel("Scrollbar", {40, 400}, {300, 0});
    RectTransform* handle = Stretch(Panel("Handle", {}, {}, Stretch(Rect("Sliding Area", {}, {}, bar))));
    auto* scrollbar = bar->gameObject()->AddComponent<Scrollbar>();
    scrollbar->SetHandleRect(handle);
    scrollbar->SetDirection(Scrollbar::Direction::BottomToTop);
    scroll->SetVerticalScrollbar(scrollbar);
    scroll->SetVerticalNormalizedPosition(0.5f);
    Frame();
    EXPECT_NEAR(scrollbar->size(), 400.0f / 1200.0f, 1e-5f);
    EXPECT_NEAR(scrollbar->value(), 0.5f, 1e-5f);
    scrollbar->SetValue(0.0f);
    EXPECT_NEAR(Y(), 800.0f, 1e-3f);
}

TEST_F(ScrollRectTest, ADragAlongTheAxisItDoesNotScrollGoesToTheParent) {
    // A vertical list inside a horizontal pager, both drag handlers.
    RectTransform* pager = Stretch(Rect("Pager", {}));
    auto* pages = pager->gameObject()->AddComponent<DragJournal>();
    pages->journal = &journal;
    MakeView(1200, ScrollRect::MovementType::Clamped, pager);
    scroll->SetHorizontal(false);
    scroll->SetInertia(false);

    Drag(At(0, 0), {At(60, 5), At(160, 10), At(260, 10)});
    EXPECT_EQ(journal, (std::vector<std::string>{"PotentialDrag", "BeginDrag", "Drag", "Drag", "Drag", "EndDrag"}));
    EXPECT_EQ(Y(), 0.0f) << "the list did not move";

    // A mostly vertical drag stays with the list.
    journal.clear();
    Drag(At(0, 0), {At(5, 60), At(10, 160)});
    EXPECT_TRUE(journal.empty());
    EXPECT_NEAR(Y(), 100.0f, 1e-3f);

    // Without a parent that takes it, the list keeps the drag and moves along its own axis.
    pages->SetEnabled(false);
    Drag(At(0, 0), {At(60, 5), At(160, 25)});
    EXPECT_NEAR(Y(), 120.0f, 1e-3f);
}

TEST_F(ScrollRectTest, ADragRelayedByAChildIsUsedEvenAcrossTheAxis) {
    RectTransform* pager = Stretch(Rect("Pager", {}));
    pager->gameObject()->AddComponent<DragJournal>()->journal = &journal;
    MakeView(1200, ScrollRect::MovementType::Clamped, pager);
    scroll->SetHorizontal(false);
    scroll->SetInertia(false);
    auto* slot = Panel("Slot", {400, 100}, {}, content);
    slot->SetRectValues({0.5f, 1}, {0.5f, 1}, {0, -200}, {400, 100});
    slot->gameObject()->AddComponent<DragRelay>()->scroll = scroll;
    Frame();

    Drag(At(0, 0), {At(60, 5), At(160, 25)});
    EXPECT_TRUE(journal.empty());
    EXPECT_NEAR(Y(), 20.0f, 1e-3f);
}

TEST_F(ScrollRectTest, APositionSetRightAfterRowsWereAddedSeesTheNewContentSize) {
    MakeView(0, ScrollRect::MovementType::Clamped);
    auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetChildControlHeight(true);
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Frame();
    for (int i = 0; i < 10; ++i)
        Rect("Row " + std::to_string(i), {400, 100}, {}, content)->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(100);

    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(content->rect().height, 1000.0f, 1e-3f);
    EXPECT_NEAR(Y(), 600.0f, 1e-3f);
}

}  // namespace

/*
 * Checks how an input field filters, limits and shows text, and how an edit starts and ends. A tap
 * focuses the field, typed text goes through a static call to whichever field has the focus, and
 * keys are injected and handled in the next frame. Two listeners record each changed text and each
 * finished edit for comparison.
 */
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "engine/ui/widgets/input_field.h"
#include "tests/engine/ui/widgets/widget_fixture.h"

using namespace Engine;

namespace {

class InputFieldTest : public WidgetTest {
protected:
    InputField* field = nullptr;
    Text* label = nullptr;
    // Shown while the field is empty; the tests read its enabled flag to see this.
    Text* hint = nullptr;
    std::vector<std::string> changes;
    // Texts reported when an edit ends, whether by Return, by Escape or by a click elsewhere.
    std::vector<std::string> ends;

    void SetUp() override {
        WidgetTest::SetUp();
        RectTransform* rect = Panel("Field", {400, 80});
        label = Stretch(Rect("Text", {}, {}, rect))->gameObject()->AddComponent<Text>();
        hint = Stretch(Rect("Placeholder", {}, {}, rect))->gameObject()->AddComponent<Text>();
        hint->SetText("Value");
        field = rect->gameObject()->AddComponent<InputField>();
        field->SetTextComponent(label);
        field->SetPlaceholder(hint);
        field->onValueChanged.AddListener(field, [this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.AddListener(field, [this](const std::string& t) { ends.push_back(t); });
        Frame();
    }
    static void Press(KeyCode key) {
        InputInjector::KeyPress(key);
        // The key only takes effect once a frame runs, so results may be read right after this
        // helper returns.
        Frame();
    }
};

TEST_F(InputFieldTest, TypedTextIsFilteredLimitedAndEndsWithReturn) {
    field->SetContentType(InputField::ContentType::IntegerNumber);
    field->SetCharacterLimit(4);
    EXPECT_FALSE(InputField::TypeText("1")) << "nothing is being edited";
    EXPECT_TRUE(hint->enabled());

    Tap(At(0, 0));
    ASSERT_TRUE(field->isFocused());
    EXPECT_EQ(InputField::focusedField(), field);
    // The letter is dropped, and the minus sign counts towards the limit of 4. The whole call
    // raises one change, not one per character.
    EXPECT_TRUE(InputField::TypeText("-12a3"));
    EXPECT_EQ(field->text(), "-123");
    EXPECT_EQ(changes, (std::vector<std::string>{"-123"}));
    EXPECT_EQ(label->text(), "-123");
    EXPECT_FALSE(hint->enabled());
    InputField::TypeText("45");
    EXPECT_EQ(field->text(), "-123") << "at the limit";

    Press(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "-12");
    Press(KeyCode::Return);
    EXPECT_FALSE(field->isFocused()) << "Return ends the edit and does not start a new one";
    EXPECT_EQ(ends, (std::vector<std::string>{"-12"}));
    EXPECT_FALSE(InputField::TypeText("9"));

    // Escape puts back the text the edit began with; clicking elsewhere ends it as it is.
    Tap(At(0, 0));
    // The edit begins with "-12" and typing adds to its end. Escape returns to that text, and the
    // end of the edit is still reported.
    InputField::TypeText("9");
    EXPECT_EQ(field->text(), "-129");
    Press(KeyCode::Escape);
    EXPECT_EQ(field->text(), "-12");
    EXPECT_EQ(ends.back(), "-12");
    Tap(At(0, 0));
    InputField::TypeText("5");
    // The field reaches 40 below its centre, so this tap misses it and takes the focus away with
    // "-125" kept.
    Tap(At(0, -600));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends.back(), "-125");
}

TEST_F(InputFieldTest, TextFromCodeFollowsTheContentType) {
    field->SetContentType(InputField::ContentType::DecimalNumber);
    // The second decimal point and the letter are dropped, and the remaining digits close up.
    field->SetText("-5.5.1x");
    EXPECT_EQ(field->text(), "-5.51");
    changes.clear();
    field->SetTextWithoutNotify("7");
    EXPECT_TRUE(changes.empty());

    field->SetContentType(InputField::ContentType::Password);
    // Only the label is masked; the field keeps the real text, as the next check shows.
    field->SetText("héllo");
    EXPECT_EQ(label->text(), "*****") << "one star a code point";
    // Lowering the limit cuts the present text at once, counted in code points: two of them, three
    // bytes.
    field->SetCharacterLimit(2);
    EXPECT_EQ(field->text(), "h\xC3\xA9");

    // A tap on a field that is not interactable starts no edit.
    field->SetInteractable(false);
    Tap(At(0, 0));
    EXPECT_FALSE(field->isFocused());
}

}  // namespace

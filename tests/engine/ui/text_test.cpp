/*
 * Checks text measuring and rich text markup without a real font: the expected values follow from
 * a glyph width of 0.55 times the font size. The metric functions and the markup parser are called
 * directly, while the Text component is tested on a label under a canvas, where its rectangle
 * supplies the width and height to wrap or fit into.
 */
#include <gtest/gtest.h>

#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "engine/ui/text_metrics.h"
#include "ui_fixture.h"

using namespace Engine;

namespace {

class TextTest : public UiTest {
protected:
    Text* MakeText(const std::string& value, Vector2 size, int fontSize) {
        // Each call builds a canvas of its own. The size becomes the label's size delta, which is
        // what the tests later change to give the text more or less room.
        RectTransform* rt = MakeRect("Label", OverlayCanvas()->transform(), size);
        auto* text = rt->gameObject()->AddComponent<Text>();
        text->SetFontSize(fontSize);
        text->SetText(value);
        return text;
    }
};

TEST_F(TextTest, MetricWrapsAtSpacesAndInsideWordsTooLongForALine) {
    // Font size 10: 5.5 per glyph, so 7 glyphs fit in 40.
    EXPECT_EQ(TextMetrics::Lines("aaaa bbbb", 10, 40, true), (std::vector<std::string>{"aaaa", "bbbb"}));
    // Nine glyphs take 49.5, just inside 50. The space counts towards the width here, but is
    // dropped where a line breaks at it.
    EXPECT_EQ(TextMetrics::Lines("aaaa bbbb", 10, 50, true), (std::vector<std::string>{"aaaa bbbb"}));
    EXPECT_EQ(TextMetrics::Lines("abcdefghij", 10, 40, true), (std::vector<std::string>{"abcdefg", "hij"}));
    EXPECT_EQ(TextMetrics::Lines("aaaa bbbb", 10, 40, false), (std::vector<std::string>{"aaaa bbbb"}));
    // A width of 0 sets no limit, so the words stay whole, and a trailing newline opens an empty
    // last line.
    EXPECT_EQ(TextMetrics::Lines("one\ntwo\n", 10, 0, true), (std::vector<std::string>{"one", "two", ""}));
    // Code points, not bytes.
    EXPECT_NEAR(TextMetrics::LineWidth("\xC3\xA9t\xC3\xA9", 10), 16.5f, 1e-4f);
    // Line spacing applies between lines and not to the first one: 10 + 2 * 10 * 1.5 = 40.
    EXPECT_NEAR(TextMetrics::Height(3, 10, 1.5f), 40, 1e-4f);
    EXPECT_EQ(TextMetrics::Height(0, 10, 1), 0.0f);
}

TEST_F(TextTest, PreferredSizeIgnoresTagsAndWrapsAtTheCurrentWidth) {
    Text* text = MakeText("<color=#FF0000>5</color>/10", {40, 100}, 10);
    EXPECT_EQ(text->text(), "<color=#FF0000>5</color>/10");
    EXPECT_EQ(text->displayedText(), "5/10");
    // Only the four visible glyphs of "5/10" count, 4 * 5.5 = 22.
    EXPECT_NEAR(text->preferredWidth(), 22, 1e-4f);
    text->SetText("aaaa bbbb");
    // The preferred width is that of the unwrapped text, although the label is only 40 wide; the
    // preferred height below does wrap at 40 and so counts two lines.
    EXPECT_NEAR(text->preferredWidth(), 49.5f, 1e-4f);
    EXPECT_NEAR(text->preferredHeight(), 20, 1e-4f);
    text->SetLineSpacing(1.5f);
    // 10 for the first line and 15 for the second. With horizontal overflow the text is one line
    // again, and spacing no longer matters.
    EXPECT_NEAR(text->preferredHeight(), 25, 1e-4f);
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_NEAR(text->preferredHeight(), 10, 1e-4f);
    text->SetSupportRichText(false);
    text->SetText("<b>x</b>");
    EXPECT_EQ(text->displayedText(), "<b>x</b>");
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFits) {
    Text* text = MakeText("0123456789", {110, 30}, 14);
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(10);
    text->SetResizeTextMaxSize(40);
    // 10 glyphs of 0.55 x 20 fill the 110 exactly; at 21 the line wraps and is too tall.
    EXPECT_EQ(text->renderedFontSize(), 20);
    // Taller: two lines of five at the maximum.
    text->rectTransform()->SetSizeDelta({110, 100});
    EXPECT_EQ(text->renderedFontSize(), 40);
    EXPECT_EQ(text->lineCount(), 2);
    // Width is no limit now; the height of 25 is, for one line.
    text->rectTransform()->SetSizeDelta({1000, 25});
    EXPECT_EQ(text->renderedFontSize(), 25);
    // Nothing in the range fits a 10 x 10 box, so the minimum is used and the text overflows.
    text->rectTransform()->SetSizeDelta({10, 10});
    EXPECT_EQ(text->renderedFontSize(), 10);
    text->SetResizeTextForBestFit(false);
    EXPECT_EQ(text->renderedFontSize(), 14);
}

TEST_F(TextTest, RichTextRunsNestAndLeaveBrokenTagsAsWritten) {
    // The style in force where no tag applies; closing a colour tag goes back to it.
    const Color base = Color::white();
    auto runs = RichText::Parse("Win <b><color=#00FF00>5</color> gems</b>!", base);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "Win ");
    EXPECT_EQ(runs[1].text, "5");
    EXPECT_TRUE(runs[1].bold);
    EXPECT_EQ(runs[1].color, Color(0, 1, 0, 1));
    // Closing the inner tag ends the colour but leaves the surrounding bold in force.
    EXPECT_EQ(runs[2].text, " gems");
    EXPECT_TRUE(runs[2].bold);
    EXPECT_EQ(runs[2].color, base);
    EXPECT_EQ(runs[3].text, "!");
    EXPECT_FALSE(runs[3].bold);

    EXPECT_EQ(RichText::Strip("<size=40>Big</size> <i>it</i>"), "Big it");
    EXPECT_EQ(RichText::Parse("<size=40>Big</size>", base)[0].size, 40);
    // Not markup: an unknown tag, a bad colour, a closing tag that closes nothing, a lone "<".
    EXPECT_EQ(RichText::Strip("<u>a</u>"), "<u>a</u>");
    EXPECT_EQ(RichText::Strip("<color=nope>a</color>"), "<color=nope>a</color>");
    EXPECT_EQ(RichText::Strip("a</b>"), "a</b>");
    EXPECT_EQ(RichText::Strip("1 < 2"), "1 < 2");
    // An opening tag that is never closed still counts as markup, unlike a closing tag without an
    // opening one.
    EXPECT_EQ(RichText::Strip("<b>open"), "open");
}

}  // namespace

/*
 * Sets terms, parameters and languages and checks what ends up in the Text component. A
 * LocalisedText looks up its term in the current language, takes placeholder values from the
 * LocalisationParams on the same object and writes the result to the Text beside it. The fixture
 * builds a fresh main Localisation before each test, with three English terms and one Arabic term.
 * The tests read the Text straight after each change, without stepping a frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/localisation/localisation.h"
#include "engine/localisation/localisation_params.h"
#include "engine/localisation/localised_text.h"
#include "engine/localisation/right_to_left.h"
#include "engine/localisation/set_language.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "support/engine_fixture.h"

using namespace Engine;

namespace {

const std::string kLevelArabic = "\u0627\u0644\u0645\u0633\u062A\u0648\u0649 {[Count1]}";

class LocalisedTextTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Localisation& loc = Localisation::ResetMain();
        loc.AddLanguage({"English", "en", true, false,
                         {{"Level {[Count1]}", "Level {[Count1]}"},
                          {"{[Count1]} of {[Count2]}", "{[Count1]} of {[Count2]}"},
                          {"Close", "Close"}}});
        loc.AddLanguage({"Arabic", "ar", true, true, {{"Level {[Count1]}", kLevelArabic}}});
    }
    void TearDown() override {
        // The reverse of SetUp: the base fixture shuts down first, while the main Localisation
        // still exists, and that is released last.
        EngineTest::TearDown();
        Localisation::ReleaseMain();
    }

    struct Label {
        Text* text;
        LocalisedText* localised;
        LocalisationParams* params;
    };
    static Label MakeLabel(const char* name) {
        GameObject* o = GameObject::CreateWith<RectTransform>(name);
        // Braced initialisers run left to right, so the Text exists before the LocalisedText is
        // added.
        return {o->AddComponent<Text>(), o->AddComponent<LocalisedText>(), o->AddComponent<LocalisationParams>()};
    }
};

TEST_F(LocalisedTextTest, TermAndNumberedParametersReachTheText) {
    Label label = MakeLabel("progress");
    label.text->SetText("authored text");
    label.localised->SetTerm("");  // no term: the authored text stays
    EXPECT_EQ(label.text->text(), "authored text");

    label.localised->SetTerm("{[Count1]} of {[Count2]}");
    EXPECT_EQ(label.text->text(), "{[Count1]} of {[Count2]}");
    // Values are numbered from 1 by position: "12" becomes Count1 and "3" becomes Count2. Until
    // then the placeholders stay in the text as written.
    label.params->SetNumberedParameters({"12", "3"});
    EXPECT_EQ(label.text->text(), "12 of 3");
    label.params->SetParameterValue("Count2", "Close");  // a parameter that is a term
    EXPECT_EQ(label.text->text(), "12 of Close");
    EXPECT_EQ(label.params->GetParameterValue("Count1"), "12");

    LogCapture log;
    label.localised->SetTerm("Not enough Dice!");
    EXPECT_EQ(label.text->text(), "Not enough Dice!");  // the missing-term result
    EXPECT_TRUE(log.Contains("no translation of \"Not enough Dice!\"", LogLevel::Warning));
}

TEST_F(LocalisedTextTest, LanguageChangesReachActiveTextsAtOnceAndInactiveOnesWhenShown) {
    Label shown = MakeLabel("shown");
    Label hidden = MakeLabel("hidden");
    for (Label* l : {&shown, &hidden}) {
        l->localised->SetTerm("Level {[Count1]}");
        l->params->SetParameterValue("Count1", "4");
    }
    // Deactivated after its text became "Level 4", which is the stale value expected after the
    // language change.
    hidden.text->gameObject()->SetActive(false);
    Label plain = MakeLabel("plain");
    plain.localised->ignoreRightToLeft = true;
    plain.localised->SetTerm("Level {[Count1]}");
    plain.params->SetParameterValue("Count1", "4");

    SetLanguage* picker = GameObject::Create("arabic button")->AddComponent<SetLanguage>();
    picker->language = "Arabic";
    ASSERT_TRUE(picker->ApplyLanguage());

    // The 4 is already in place before the right-to-left pass, so the pass has to cover the
    // filled-in text, not the bare translation.
    const std::string arabic = FixRightToLeft("\u0627\u0644\u0645\u0633\u062A\u0648\u0649 4");
    EXPECT_EQ(shown.text->text(), arabic);
    EXPECT_EQ(plain.text->text(), "\u0627\u0644\u0645\u0633\u062A\u0648\u0649 4");  // logical order kept
    EXPECT_EQ(hidden.text->text(), "Level 4");
    // Activation alone must refresh the text; neither the term nor the parameter is set again.
    hidden.text->gameObject()->SetActive(true);
    EXPECT_EQ(hidden.text->text(), arabic);

    // Destroyed texts stop listening.
    Destroy(shown.text->gameObject());
    // The surviving label proves that the change still reaches listeners after one of them was
    // destroyed.
    Localisation::Main().SetCurrentLanguage("English");
    EXPECT_EQ(hidden.text->text(), "Level 4");
}

}  // namespace

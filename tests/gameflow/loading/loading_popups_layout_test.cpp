#include <gtest/gtest.h>

#include <string>

#include "engine/render/draw_list_builder.h"
#include "support/shipped_game/boot_scene.h"
#include "scenes/network_error_popup.h"
#include "support/drawn.h"

namespace {

// The loading screen under the popups the start can show over it, in the shipped scenes:
// whatever stands over the screen's middle leaves the bar and its label in sight.
class LoadingUnderPopupsTest : public BootScene::BootTest {
protected:
    // Nothing drawn after the named part of the loading screen covers it, except a shade
    // over the whole screen (which dims it, as every popup does) and the part's own insides.
    static void ExpectUncovered(const Engine::DrawList& frame, const std::string& name) {
        const int index = frame.IndexOf(name);
        ASSERT_GE(index, 0) << name << " is not drawn";
        const Engine::Rect part = frame.commands[static_cast<size_t>(index)].rect;
        const Engine::Rect screen(0, 0, static_cast<float>(frame.width), static_cast<float>(frame.height));
        for (size_t i = static_cast<size_t>(index) + 1; i < frame.commands.size(); ++i) {
            const Engine::DrawCommand& over = frame.commands[i];
            if (TestDrawn::Inside(screen, over.rect) || TestDrawn::Inside(over.rect, part)) continue;  // a shade, or its own fill
            EXPECT_FALSE(TestDrawn::Overlap(over.rect, part)) << over.name << " covers " << name;
        }
    }
};

}  // namespace

TEST_F(LoadingUnderPopupsTest, TheNetworkPopupLeavesTheLoadingLabelAndBarInSight) {
    online = false;
    Boot();
    Seconds(4);
    auto* popup = game ? game->FindOne<Orvyn::CoreGame::NetworkErrorPopup>() : nullptr;
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsPopupActive());
    const Engine::DrawList frame = Engine::DrawListBuilder::Build();
    ExpectUncovered(frame, "LoadingLabel");
    ExpectUncovered(frame, "LoadingBar");
}

TEST_F(LoadingUnderPopupsTest, TheLanguagePickerOfAFirstStartLeavesTheLoadingLabelAndBarInSight) {
    ASSERT_NE(BootToTheLanguagePicker(), nullptr);
    Seconds(1);
    const Engine::DrawList frame = Engine::DrawListBuilder::Build();
    ExpectUncovered(frame, "LoadingLabel");
    ExpectUncovered(frame, "LoadingBar");
}

// The map's buttons of the one-time offer and of the offer list, as a player at level 8 meets
// them under the mail button: each reads as a picture of its own with its whole name under it,
// clear of the next button down.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/offers/one_time_offer.h"
#include "engine/render/draw_list_builder.h"
#include "engine/render/render_system.h"
#include "support/drawn.h"
#include "support/screenshot_folder.h"
#include "support/shipped_game/board_walk.h"

namespace {

using namespace BoardWalk;
using Engine::DrawCommand;
using Engine::Rect;
using TestDrawn::One;

using OfferButtonsWalkTest = BoardWalkTest;

TEST_F(OfferButtonsWalkTest, TheOfferButtonsShowTheirOwnPicturesAndNamesClearOfTheButtonBelow) {
    SaveRichPlayer();
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    auto* offer = View<Orvyn::CoreGame::Economy::OneTimeOffer>();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->_eventAnnoucmentButton->activeInHierarchy()) << "level 8 shows the offer's button";
    Seconds(1);
    EXPECT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("economy") / "offer_buttons.png"));

    const Engine::DrawList list = Engine::DrawListBuilder::Build();
    const Rect whole(0, 0, static_cast<float>(list.width), static_cast<float>(list.height));
    struct Side {
        const char* button;
        const char* name;
    };
    // Top to bottom, as the right side stacks them.
    const Side column[] = {{"SettingsButton", "Settings"},
                           {"MailButton", "Mail"},
                           {"OneTimeOfferButton", "Offer"},
                           {"OffersButton", "Offers"}};
    std::vector<const DrawCommand*> tiles;
    for (const Side& side : column) tiles.push_back(&One(list, side.button, whole));

    const DrawCommand& offerIcon = One(list, "Icon", tiles[2]->rect);
    const DrawCommand& offersIcon = One(list, "Icon", tiles[3]->rect);
    for (const DrawCommand* icon : {&offerIcon, &offersIcon}) {
        EXPECT_EQ(icon->texture.kind, Engine::DrawTexture::Kind::Glyph) << icon->texture.name;
        EXPECT_TRUE(TestDrawn::Inside(icon->rect, tiles[2 + (icon == &offersIcon)]->rect));
    }
    EXPECT_NE(offerIcon.texture.glyph, offersIcon.texture.glyph);

    for (size_t i = 0; i < tiles.size(); ++i) {
        SCOPED_TRACE(column[i].button);
        const Rect& tile = tiles[i]->rect;
        const DrawCommand& label = One(list, "Label", Rect(tile.x - 20, tile.yMax() - 30, tile.width + 40, 80));
        EXPECT_EQ(label.text, column[i].name);
        EXPECT_TRUE(TestDrawn::ShownWhole(label));
        for (const DrawCommand* other : tiles)
            EXPECT_FALSE(other != tiles[i] && TestDrawn::Overlap(label.rect, other->rect))
                << "the name runs under " << other->name;
    }
}

}  // namespace

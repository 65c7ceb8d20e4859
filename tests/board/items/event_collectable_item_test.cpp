// The live events' collectables share one base: each merges, drags and goes into the storage
// bar under its own item type, and until its event arrives nothing it is asked to do changes it
// (dog rescue's token has arrived: its walks are under tests/features/dog_rescue/).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/items/data/simple_item_data_so.h"
#include "board/items/kinds/balloon_item.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "item_kinds.h"
#include "support/engine_fixture.h"

using namespace Orvyn::CoreGame;

namespace {

class EventCollectableItemTest : public EngineTest {
protected:
    std::vector<std::unique_ptr<SimpleItemDataSO>> assets;
    Engine::Ref<BaseItemDataSO> Asset(const std::string& itemId) {
        auto asset = std::make_unique<SimpleItemDataSO>();
        asset->itemId = Orvyn::KestrunFramework::ComponentId(itemId);
        assets.push_back(std::move(asset));
        return Engine::Ref<BaseItemDataSO>(assets.back().get());
    }
};

template <class Kind>
EventCollectableItem* Make() {
    return Engine::GameObject::Create("Collectable")->AddComponent<Kind>();
}

TEST_F(EventCollectableItemTest, EachKindKeepsItsTypeAndRecordThroughWhatItIsAskedToDo) {
    struct Case {
        const char* itemId;
        ItemType type;
        EventCollectableItem* (*make)();
    };
    for (const Case& c : {Case{"1_Balloon", ItemType::Balloon, &Make<BalloonItem>}}) {
        SCOPED_TRACE(c.itemId);
        Engine::LogCapture log;
        EventCollectableItem* item = c.make();
        const std::string record = std::string(R"({"itemId":")") + c.itemId + "\"}";
        item->LoadItem(record, Asset(c.itemId));
        board_test::RecordingCell cell;
        item->AssignCell(&cell);
        EXPECT_EQ(item->ItemType(), c.type);

        item->OnPointerSecondClick();
        item->CollectItem();
        item->OnWrongDrop();
        item->OnEnterStorage();
        item->OnExitStorage();
        EXPECT_EQ(static_cast<BaseItem*>(item)->GetData(), record);
        EXPECT_EQ(item->MyCell(), &cell);
        EXPECT_TRUE(item->gameObject()->activeSelf());
        EXPECT_EQ(item->Transform(), item->transform());
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning) + log.Count(Engine::LogLevel::Error), 0u);
    }
}

}  // namespace

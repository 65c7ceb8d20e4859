#pragma once

// The shipped game's areas played by taps on what is drawn, as a player plays them: the home
// screen's tasks button opens the to-do popup, a row's button pays its task, the conversations
// are read through, the gift box's chests are claimed. After each step the saved records (the
// task record, the area record) are read back from a new process on the same data folder, with
// the cloud's copy of them, which the new process's sign-in uploads.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/data_path.h"
#include "engine/io/files.h"
#include "engine/render/draw_list_builder.h"
#include "gameflow/home/bottom_bar_view.h"
#include "gameflow/home/not_enough_leaf_popup.h"
#include "meta/areas/area_manager.h"
#include "meta/tasks/task_manager.h"
#include "meta/tasks/views/todo_task_popup.h"
#include "persistence/data/main_data_manager.h"
#include "persistence/storage/game_data_storage.h"
#include "platform/cloud/cloud_account_store.h"
#include "platform/cloud/embedded_cloud_service.h"
#include "support/drawn.h"
#include "support/shipped_game/board_walk.h"
#include "support/shipped_game/collection_walk.h"
#include "support/shipped_game/conversation_walk.h"
#include "ui/gift_box/gift_box_animation.h"

namespace PlaythroughWalk {

using namespace BoardWalk;
using Orvyn::MetaGame::AreaManager;
using Orvyn::MetaGame::TaskSystem::TaskManager;
using Orvyn::MetaGame::TaskSystem::TaskView;
using Orvyn::MetaGame::TaskSystem::TodoTaskPopup;
using Orvyn::Persistence::GameDataStorage;

class PlaythroughWalkTest : public BoardWalkTest {
protected:
    void SetUp() override {
        BoardWalkTest::SetUp();
        // A player who has bought once keeps one cloud account from start to start, so its copy
        // of the records can be read after each restart.
        ASSERT_TRUE(GameDataStorage::SaveData(
            Orvyn::Persistence::MainDataManager::VersionDataManagerId,
            std::string(
                R"({"lastBuildVersion":12,"totalIapPurchaseNumber":1,"totalRewardedAdWatch":0,"totalAdRevenue":0.0})")));
    }

    TaskManager* Tasks() const { return View<TaskManager>(); }
    AreaManager* Areas() const { return View<AreaManager>(); }
    TodoTaskPopup* Todo() const { return View<TodoTaskPopup>(); }
    static std::string TaskRecord() { return GameDataStorage::LoadData(TaskManager::kId).value_or("<none>"); }
    static std::string AreaRecord() { return GameDataStorage::LoadData(AreaManager::kDataId).value_or("<none>"); }

    // The cloud's copy of a record: the value of its key in the one player the cloud keeps.
    static std::optional<std::string> CloudCopy(const std::string& key) {
        const Platform::CloudAccountStore store(Engine::DataPath::Persistent() /
                                                Platform::EmbeddedCloudService::kFolderName);
        const auto account =
            store.FindByIdentity([&](const Platform::CloudAccount& a) { return a.userData.contains(key); });
        if (!account) return std::nullopt;
        return account->userData.find(key)->second.value;
    }

    void SetLeaf(std::int32_t leaf) {
        auto* rewards = View<Orvyn::Persistence::RewardDataManager>();
        rewards->SubtractRewardValue("Leaf", rewards->GetRewardValue("Leaf"), true);
        rewards->AddRewardValue("Leaf", leaf, true);
        GameDataStorage::Flush();
    }

    // A new process on the same data folder, back on the map: the records it loaded are the ones
    // saved before, it saves them unchanged, and the cloud's copy becomes the same once the
    // sign-in has uploaded.
    void RestartAndReadBack() {
        const std::string tasks = TaskRecord(), areas = AreaRecord();
        Restart();
        ASSERT_NO_FATAL_FAILURE(ToTheMap());
        EXPECT_EQ(Tasks()->GetSaveData(), tasks) << "the task record does not come back";
        EXPECT_EQ(Areas()->GetSaveData(), areas) << "the area record does not come back";
        EXPECT_EQ(TaskRecord(), tasks);
        EXPECT_EQ(AreaRecord(), areas);
        EXPECT_TRUE(StepUntil([&] { return CloudCopy(TaskManager::kId) == tasks; }, 10.0))
            << "the cloud's task record: " << CloudCopy(TaskManager::kId).value_or("<none>");
        EXPECT_TRUE(StepUntil([&] { return CloudCopy(AreaManager::kDataId) == areas; }, 10.0))
            << "the cloud's area record: " << CloudCopy(AreaManager::kDataId).value_or("<none>");
    }

    // The bottom bar's tasks button, tapped where it is drawn, opens the to-do popup.
    void OpenTheTodoPopup() {
        auto* bar = View<Orvyn::CoreGame::BottomBarView>();
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(StepUntil([&] { return bar->gameObject()->activeInHierarchy(); }, 5.0)) << "no bottom bar";
        Click(ButtonUnder(bar, "TasksButton"), kDt);
        ASSERT_TRUE(StepUntil([&] { return Shown<TodoTaskPopup>(); }, 3.0)) << "the tasks button opens no popup";
        Seconds(1);
    }
    TaskView* RowOf(const std::string& taskId) const {
        for (const Engine::Ref<TaskView>& ref : Todo()->TaskViews())
            if (TaskView* row = ref.get(); row && row->Task && row->Task->TaskId() == taskId) return row;
        return nullptr;
    }
    // The row's button with too few leaves opens the shortage popup over the list; its close
    // brings the list back.
    void TheShortageRoad(const std::string& taskId) {
        ASSERT_NE(RowOf(taskId), nullptr) << taskId << " has no row";
        Click(RowOf(taskId)->_taskButton.get(), kDt);
        ASSERT_TRUE(StepUntil([&] { return Shown<Orvyn::CoreGame::NotEnoughLeafPopup>(); }, 3.0))
            << "no shortage popup";
        Seconds(0.5);
        Click(ButtonUnder(View<Orvyn::CoreGame::NotEnoughLeafPopup>(), "CloseButton"), kDt);
        ASSERT_TRUE(StepUntil([&] { return !Shown<Orvyn::CoreGame::NotEnoughLeafPopup>(); }, 3.0));
        EXPECT_TRUE(Shown<TodoTaskPopup>());
        Seconds(0.5);
    }
    // The row's button pays: the leaf flies to the row, the popup hides and the task takes the map.
    void PayTheRow(const std::string& taskId) {
        ASSERT_NE(RowOf(taskId), nullptr) << taskId << " has no row";
        Click(RowOf(taskId)->_taskButton.get(), kDt);
        ASSERT_TRUE(StepUntil([&] { return !Shown<TodoTaskPopup>(); }, 5.0)) << "the popup stays after paying";
        ASSERT_TRUE(StepUntil([&] { return Tasks()->CurrentTask() != nullptr; }, 2.0)) << "no task started";
    }
    // The conversation on screen, read through by taps; its id.
    std::string ReadTheConversation() {
        if (!StepUntil([&] { return ConversationWalk::ShownConversation(*game) != nullptr; }, 5.0)) return "<none>";
        Seconds(0.5);
        return ConversationWalk::ReadThrough(*game, kDt);
    }
    // The task's placing has ended and the home screen is back.
    void TheTaskEnds() {
        ASSERT_TRUE(StepUntil([&] { return Tasks()->CurrentTask() == nullptr; }, 15.0)) << "the decor never ended";
        ASSERT_TRUE(StepUntil(
            [&] {
                return ButtonUnder(View<Orvyn::CoreGame::BottomBarView>(), "TasksButton")
                    ->gameObject()
                    ->activeInHierarchy();
            },
            10.0))
            << "the home screen does not come back";
        Seconds(1);
    }
    // The gift box that opens at a milestone, claimed by its tap; whether one opened.
    bool ClaimTheGiftBox() {
        auto* box = View<Orvyn::UI::GiftBoxAnimation>();
        if (!box) return false;
        if (!StepUntil([&] { return box->gameObject()->activeInHierarchy() && box->IsClaimInteractable(); }, 10.0))
            return false;
        // The box lands while the player looks at it.
        Seconds(1);
        EXPECT_NO_FATAL_FAILURE(TheGiftBoxIsReadable(*box));
        Click(box->_tapToClaimButton.get(), kDt);
        // A collection pack of the chest opens card by card before the box goes.
        auto* pack = View<Orvyn::Collections::PacketUnlockView>();
        if (StepUntil([&] { return Shown<Orvyn::Collections::PacketUnlockView>() || !box->gameObject()->activeInHierarchy(); },
                      15.0) &&
            pack && pack->gameObject()->activeInHierarchy()) {
            Seconds(1);
            EXPECT_GT(CollectionWalk::OpenThePackByTaps(*game, kDt), 0) << "the chest's pack did not open by taps";
        }
        EXPECT_TRUE(StepUntil([&] { return !box->gameObject()->activeInHierarchy(); }, 15.0)) << "the gift box stays";
        Seconds(1);
        return true;
    }
    // Where the object is drawn, whatever its name shares with others (see SceneTaps::DrawnCentreOf).
    static std::optional<Engine::Rect> DrawnRect(Engine::GameObject* object) {
        const std::string name = object->name();
        object->SetName(name + "\x1f" + std::to_string(object->GetInstanceID()));
        const Engine::DrawList frame = Engine::DrawListBuilder::Build();
        const Engine::DrawCommand* command = frame.Find(object->name());
        std::optional<Engine::Rect> rect;
        if (command) rect = command->rect;
        object->SetName(name);
        return rect;
    }
    // The open box waiting for its claim: drawn with its art, its rewards side by side, each
    // with its icon and its count in a place of its own.
    static void TheGiftBoxIsReadable(Orvyn::UI::GiftBoxAnimation& box) {
        EXPECT_TRUE(TestDrawn::LetteredTiles().empty()) << "a part without art: " << TestDrawn::LetteredTiles().front();
        std::vector<Engine::Rect> boxParts;
        for (Engine::Image* part : {box._giftBoxTop.get(), box._giftBoxButtom.get()})
            if (const auto drawn = DrawnRect(part->gameObject())) boxParts.push_back(*drawn);
        EXPECT_EQ(boxParts.size(), 2u) << "the box is not drawn";
        std::vector<Engine::Rect> icons, counts;
        for (const Engine::Ref<Orvyn::UI::GiftboxReward>& slot : box._giftboxRewardAnimation->_giftboxRewards) {
            if (!slot || !slot->gameObject()->activeInHierarchy()) continue;
            const auto icon = DrawnRect(slot->rewardImage->gameObject());
            const auto count = DrawnRect(slot->rewardCount->gameObject());
            ASSERT_TRUE(icon && count) << "a reward of the box is not drawn";
            for (const Engine::Rect& other : icons)
                EXPECT_FALSE(TestDrawn::Overlap(*icon, other)) << "two rewards' icons overlap";
            for (const Engine::Rect& other : counts)
                EXPECT_FALSE(TestDrawn::Overlap(*count, other)) << "two rewards' counts overlap";
            for (const Engine::Rect& part : boxParts)
                EXPECT_FALSE(TestDrawn::Overlap(*icon, part) || TestDrawn::Overlap(*count, part))
                    << "a reward is drawn over the box";
            icons.push_back(*icon);
            counts.push_back(*count);
        }
        EXPECT_FALSE(icons.empty()) << "the box shows no reward";
    }
    // The popup opened again: the done task's row ticks and leaves, which pays its rewards.
    void TheRowLeaves(const std::string& taskId) {
        ASSERT_NO_FATAL_FAILURE(OpenTheTodoPopup());
        ASSERT_TRUE(StepUntil([&] { return TaskRecord().find("\"" + taskId + "\"") == std::string::npos; }, 10.0))
            << taskId << "'s row does not leave: " << TaskRecord();
    }
    void CloseTheTodoPopup() {
        if (!Shown<TodoTaskPopup>()) return;
        Click(ButtonUnder(Todo(), "CloseButton"), kDt);
        ASSERT_TRUE(StepUntil([&] { return !Shown<TodoTaskPopup>(); }, 3.0)) << "the popup does not close";
        Seconds(0.5);
    }
};

}  // namespace PlaythroughWalk

// An area template's tasks as its JSON lists them, built into the area's task data: bad data
// that would leave an area unfinishable is repaired with one warning each.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "meta/tasks/task_data_template.h"

namespace {

using namespace Orvyn::MetaGame::TaskSystem;
using Orvyn::TaskSystem::AreaRewardData;
using Orvyn::TaskSystem::TaskAreaData;

// Only the id and the follow-ups are set; the other fields keep the template's defaults, so a
// warning in a case comes from its links, decor or milestones.
TaskDataTemplate Task(const std::string& id, std::vector<std::string> next) {
    TaskDataTemplate task;
    task._taskId = id;
    task.nextUnlockTasks = std::move(next);
    return task;
}

// "T1>T2,T3 T2> T3>" for the tasks in order with their follow-ups.
std::string Tree(const TaskAreaData& area) {
    std::string text;
    for (const auto& task : area.baseTaskDatas) {
        // The ">" is written even without follow-ups, so "T2>" is a task that unlocks nothing,
        // while a dropped task leaves no text at all.
        text += (text.empty() ? "" : " ") + task->TaskId() + ">";
        std::string next;
        for (const auto* follow : task->GetNextTaskDatas()) next += (next.empty() ? "" : ",") + follow->TaskId();
        text += next;
    }
    return text;
}

// Each milestone as percentage:chest number, in stored order, so {30, Small} reads "30:1" and a
// wrong order shows in the text.
std::string Milestones(const TaskAreaData& area) {
    std::string text;
    for (const AreaRewardData& m : area.areaRewardDatas)
        text += (text.empty() ? "" : " ") + std::to_string(m.rewardClaimPercentage) + ":" +
                std::to_string(static_cast<int>(m.chestType));
    return text;
}

// Ascending and ending at 100, so this list needs no repair and adds no warning to the cases that
// use it.
const std::vector<AreaRewardData> kMilestones = {{30, Orvyn::Persistence::GiftBoxType::Small, ""},
                                                 {60, Orvyn::Persistence::GiftBoxType::Medium, ""},
                                                 {100, Orvyn::Persistence::GiftBoxType::Large, ""}};

TEST(TaskDataTemplateTest, BadTaskDataIsRepairedWithOneWarningEach) {
    // The tree and milestonesAfter texts are the expected results in the formats of Tree and
    // Milestones; warnings is an exact count.
    struct Case {
        const char* name;
        std::vector<TaskDataTemplate> tasks;
        std::vector<AreaRewardData> milestones;
        std::string tree;
        std::string milestonesAfter;
        std::size_t warnings;
    };
    // T4 is left out on purpose: its case expects it gone both as a task and from T1's follow-ups,
    // with two warnings. An id here that no task uses costs no warning, as the cases without T3
    // show.
    const std::set<std::string> decor = {"T1", "T2", "T3"};
    // In the twice-unlocked case T1 keeps T3 because it lists it first; T2's repeat and T3's link
    // back to the starting T1 are both dropped, hence two warnings.
    const Case cases[] = {
        {"sound",
         {Task("T1", {"T2", "T3"}), Task("T2", {}), Task("T3", {})},
         kMilestones,
         "T1>T2,T3 T2> T3>",
         "30:1 60:2 100:3",
         0},
        {"a follow-up naming no task",
         {Task("T1", {"T9", "T2"}), Task("T2", {"T3"}), Task("T3", {})},
         kMilestones,
         "T1>T2 T2>T3 T3>",
         "30:1 60:2 100:3",
         1},
        {"a task unlocked twice",
         {Task("T1", {"T2", "T3"}), Task("T2", {"T3"}), Task("T3", {"T1"})},
         kMilestones,
         "T1>T2,T3 T2> T3>",
         "30:1 60:2 100:3",
         2},
        {"a task without a decor item",
         {Task("T1", {"T2", "T4"}), Task("T2", {}), Task("T4", {})},
         kMilestones,
         "T1>T2 T2>",
         "30:1 60:2 100:3",
         2},
        {"a task no task unlocks",
         {Task("T1", {}), Task("T2", {"T3"}), Task("T3", {})},
         kMilestones,
         "T1>T2 T2>T3 T3>",
         "30:1 60:2 100:3",
         1},
        {"milestones out of order",
         {Task("T1", {"T2"}), Task("T2", {})},
         {kMilestones[1], kMilestones[0], kMilestones[2]},
         "T1>T2 T2>",
         "30:1 60:2 100:3",
         1},
        {"no milestone at 100",
         {Task("T1", {})},
         {kMilestones[0], {150, Orvyn::Persistence::GiftBoxType::Medium, ""}},
         "T1>",
         "30:1 100:2",
         1},
        {"none at all", {Task("T1", {})}, {}, "T1>", "100:3", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case and before the build, so the count below holds that case's
        // warnings alone.
        Engine::LogCapture log;
        const TaskAreaData area = BuildTaskAreaData("A1", c.tasks, c.milestones, decor, "[test] ");
        EXPECT_EQ(area.areaId.stringId, "A1");
        EXPECT_EQ(Tree(area), c.tree);
        EXPECT_EQ(Milestones(area), c.milestonesAfter);
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), c.warnings);
    }
}

}  // namespace

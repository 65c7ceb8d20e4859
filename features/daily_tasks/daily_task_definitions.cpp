/*
 * Writes and reads the task entries of a day set so that their concrete kind survives. Writing
 * finds the kind by dynamic type and adds its tag; reading chooses the class by that tag and fills
 * a new object of it.
 */
#include "features/daily_tasks/daily_task_definitions.h"

#include <string>

#include "engine/json/json_detail.h"

namespace {

using Orvyn::Feature::DailyTask::BaseNormalTask;
using Orvyn::Feature::DailyTask::PremiumTaskData;
using Orvyn::Feature::DailyTask::RecurringTaskData;

template <class T>
bool ReadAs(const Engine::JsonDetail::Json& json, std::shared_ptr<BaseNormalTask>& task) {
    // Filled aside and moved over at the end, so a ReadFailure leaves the caller's task as it was.
    auto made = std::make_shared<T>();
    try {
        Engine::FullJsonDetail::ReadContext context;
        Engine::FullJsonDetail::ReadFields(json, *made, context);
    } catch (const Engine::FullJsonDetail::ReadFailure&) {
        return false;
    }
    task = std::move(made);
    return true;
}

}  // namespace

Engine::JsonDetail::Json Engine::FullJsonAdapter<std::shared_ptr<BaseNormalTask>>::Write(
    const std::shared_ptr<BaseNormalTask>& task) {
    if (!task) return nullptr;
    Engine::JsonDetail::Json json;
    // Derived kinds are tried first, because the last branch accepts whatever is left and writes
    // it as the base record.
    if (const auto* premium = dynamic_cast<const PremiumTaskData*>(task.get()))
        json = Engine::FullJson::ToValue(*premium);
    else if (const auto* recurring = dynamic_cast<const RecurringTaskData*>(task.get()))
        json = Engine::FullJson::ToValue(*recurring);
    else
        json = Engine::FullJson::ToValue(*task);
    // Added last because the assignments above replace the whole JSON value.
    json[kTypeKey] = std::string(task->TypeTag());
    return json;
}

bool Engine::FullJsonAdapter<std::shared_ptr<BaseNormalTask>>::Read(const Engine::JsonDetail::Json& json,
                                                                    std::shared_ptr<BaseNormalTask>& task) {
    if (!json.is_object()) return false;
    auto tag = json.find(kTypeKey);
    if (tag == json.end()) return ReadAs<BaseNormalTask>(json, task);
    if (!tag->is_string()) return false;
    const std::string& kind = tag->get_ref<const std::string&>();
    // These names have to equal what TypeTag() returns for the class, or a written entry could not
    // be read back.
    if (kind == "BaseNormalTask") return ReadAs<BaseNormalTask>(json, task);
    if (kind == "PremiumTaskData") return ReadAs<PremiumTaskData>(json, task);
    if (kind == "RecurringTaskData") return ReadAs<RecurringTaskData>(json, task);
    return false;
}

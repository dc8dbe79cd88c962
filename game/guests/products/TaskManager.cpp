/*
 * Turns a lesson's records into a list of open tasks and tracks them until none is left. The
 * constructor first draws all tasks, then asks the product manager for an object for each.
 * Activating that object calls `OnTaskCompleted`, which strikes the task off and announces it. The
 * state is worked out from the list on request.
 */
#include "game/guests/products/TaskManager.h"

#include "game/guests/Services.h"
#include "game/guests/products/ProductManager.h"

#include <algorithm>
#include <fmt/core.h>

namespace Products
{
namespace
{

using Zel::Trainer::Backend::TaskPm;

/// Intensity n gives from entry n - 1 up to, but not including, entry n tasks.
using CountBounds = std::array<int, TaskManager::MAX_INTENSITY + 1>;
constexpr CountBounds kOrderBounds = {0, 1, 3, 5, 8, 11};
constexpr CountBounds kCleanBounds = {0, 1, 2, 5, 10, 15};

} // namespace

TaskManager::TaskManager(ProductManager& productManager, std::span<const TaskPm> tasks)
    : _productManager(productManager), _initNoTasks(tasks.empty())
{
    if (_initNoTasks)
        return;

    for (const TaskPm& record : tasks)
    {
        const auto type = static_cast<TaskType>(record.TaskTypeId);
        // Other types add no tasks. A lesson with only such records reads as `Completed`, not as
        // `InitNoTask`.
        if (type != TaskType::Order && type != TaskType::Clean)
            continue;
        const CountBounds& bounds = type == TaskType::Order ? kOrderBounds : kCleanBounds;
        // Keeps both indexes below inside the table: -3 counts as 1 and 99 as 5. Order intensity 2
        // then draws from 1 up to but not including 3, so one or two tasks.
        const int intensity = std::clamp(record.Intensity, 1, MAX_INTENSITY);
        // The list only grows here, so its size serves as a unique id: 0, 1, 2.
        for (int left = productManager.GetRandom().Integer(bounds[intensity - 1], bounds[intensity]); left > 0; --left)
            _taskList.push_back({GetRemainingTasks(), type});
    }

    for (const Task& task : _taskList)
    {
        // Holds a copy of the task, because erasing others shifts the entries of `_taskList`.
        const auto complete = [this, task] { OnTaskCompleted(task); };
        if (task.Type == TaskType::Order)
            productManager.RandomlyActivateOrderObject(complete);
        else
            productManager.RandomlyPlaceCleanObject(complete);
    }
    productManager.GetLog().Info(fmt::format("Task Count => Cleaning: {}, Ordering: {}",
                                             GetRemainingTasks(TaskType::Clean), GetRemainingTasks(TaskType::Order)));
}

TaskManager::TaskState TaskManager::State() const
{
    if (_initNoTasks)
        return TaskState::InitNoTask;
    return _taskList.empty() ? TaskState::Completed : TaskState::InCompleted;
}

int TaskManager::GetRemainingTasks(TaskType type) const
{
    return static_cast<int>(std::ranges::count(_taskList, type, &Task::Type));
}

void TaskManager::OnTaskCompleted(const Task& task)
{
    _productManager.GetLog().Info("Clean Task completed! Removing from list!");
    std::erase_if(_taskList, [id = task.id](const Task& open) { return open.id == id; });
    Guest::Announce(_productManager.GetWorld(), Player::ObservableType::TaskCompleted);
}

std::vector<TaskPm> TaskManager::DummyTaskPms(int intensity)
{
    return {{0, "0", intensity}, {1, "Order", intensity}};
}

} // namespace Products

#pragma once

#include "model/Records.h"

#include <span>
#include <vector>

namespace Products
{

class ProductManager;

/// A lesson's side tasks: products to put in order and things to clean up.
class TaskManager
{
public:
    enum class TaskType
    {
        Order = 1,
        Clean
    };

    enum class TaskState
    {
        InitNoTask,
        InCompleted,
        Completed
    };

    struct Task
    {
        int id = 0;
        TaskType Type{};
    };

    /// Higher intensities count as this one.
    static constexpr int MAX_INTENSITY = 5;

    /// Draws a number of tasks for each record, and gives each its object in the shop.
    TaskManager(ProductManager& productManager, std::span<const Zel::Trainer::Backend::TaskPm> tasks);
    TaskManager(const TaskManager&) = delete;
    TaskManager& operator=(const TaskManager&) = delete;

    [[nodiscard]] TaskState State() const;
    [[nodiscard]] int GetRemainingTasks() const { return static_cast<int>(_taskList.size()); }
    [[nodiscard]] int GetRemainingTasks(TaskType type) const;
    void OnTaskCompleted(const Task& task);

    /// Records for trying tasks out in a lesson that has none.
    [[nodiscard]] static std::vector<Zel::Trainer::Backend::TaskPm> DummyTaskPms(int intensity);

private:
    ProductManager& _productManager;
    bool _initNoTasks;
    std::vector<Task> _taskList;
};

} // namespace Products

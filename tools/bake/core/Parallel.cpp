/*
 * Runs a loop body on the calling thread and on extra threads, as far as one count for the whole
 * process has cores left. Each thread draws its next index from a shared counter and, before the
 * call, starts one more worker if indexes and a core remain. The caller joins all workers before
 * it passes on a failure.
 */
#include "tools/bake/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace Bake
{
namespace
{

/// Cores belong to the process, so nested and neighbouring loops draw on one count.
std::atomic<int>& FreeCores()
{
    // The calling thread already has a core, so 8 cores leave 7 to take. Where the number is
    // unknown and given as 0, none is left.
    static std::atomic<int> cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency())) - 1;
    return cores;
}

bool TakeCore()
{
    // A failed exchange loads the current count into `free`, so it is tested afresh. The count may
    // drop below zero while a core lent out in Run is still in use elsewhere.
    for (int free = FreeCores(); free > 0;)
        if (FreeCores().compare_exchange_weak(free, free - 1))
            return true;
    return false;
}

class Loop
{
public:
    Loop(std::size_t count, const std::function<void(std::size_t)>& body) : _count(count), _body(body) {}

    void Run()
    {
        Work();
        // While this thread only waits, its core may serve a loop inside one of the remaining calls.
        ++FreeCores();
        while (JoinOne())
            continue;
        --FreeCores();
        if (_failure)
            std::rethrow_exception(_failure);
    }

private:
    void Work()
    {
        for (std::size_t index = _next++; index < _count; index = _next++)
        {
            try
            {
                if (_next < _count && TakeCore())
                    AddWorker();
                _body(index);
            }
            catch (...)
            {
                // Later draws give `_count` or more, which ends the loop in every thread; calls
                // under way still finish.
                _next = _count;
                const std::lock_guard lock(_mutex);
                if (!_failure)
                    _failure = std::current_exception();
            }
        }
    }

    void AddWorker()
    {
        const std::lock_guard lock(_mutex);
        _workers.emplace_back([this] {
            Work();
            ++FreeCores();
        });
    }

    bool JoinOne()
    {
        std::unique_lock lock(_mutex);
        if (_workers.empty())
            return false;
        std::thread worker = std::move(_workers.back());
        _workers.pop_back();
        // The worker may need the mutex to add another worker or to note a failure, so joining it
        // under the lock could deadlock.
        lock.unlock();
        worker.join();
        return true;
    }

    const std::size_t _count;
    const std::function<void(std::size_t)>& _body;
    std::atomic<std::size_t> _next = 0;
    std::mutex _mutex;
    std::vector<std::thread> _workers;
    std::exception_ptr _failure;
};

} // namespace

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& body)
{
    Loop(count, body).Run();
}

} // namespace Bake

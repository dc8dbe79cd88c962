#pragma once

#include <concepts>
#include <memory>

namespace Engine
{

/// Something that a `Handle` can point at.
class Tracked
{
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked() = default;
    ~Tracked() = default;

    /// Makes every handle read as none, ahead of the destructor.
    void ReleaseHandles() { _life.reset(); }

private:
    template <typename>
    friend class Handle;

    std::shared_ptr<void> _life = std::make_shared<char>();
};

[[noreturn]] void ThrowEmptyHandle();

/// A weak pointer to an entity or a component. Once that is destroyed the handle reads as null,
/// and following it throws instead of touching freed memory.
template <typename T>
class Handle
{
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target)
    {
        if (target)
            _life = static_cast<const Tracked*>(target)->_life;
    }
    Handle(T& target) : Handle(&target) {}
    template <typename Derived>
    Handle(const Handle<Derived>& other) requires std::convertible_to<Derived*, T*> : Handle(other.Get())
    {
    }

    [[nodiscard]] T* Get() const { return _life.expired() ? nullptr : _target; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (_life.expired())
            ThrowEmptyHandle();
        return _target;
    }

private:
    T* _target = nullptr;
    std::weak_ptr<void> _life;
};

} // namespace Engine

#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Base
{

/// Keeps a listener on an `Event`. Dropping it unsubscribes; it may outlive the event.
class [[nodiscard]] Subscription
{
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<bool> listening) : _listening(std::move(listening)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept
    {
        Reset();
        _listening = std::move(other._listening);
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset()
    {
        if (const auto listening = std::exchange(_listening, nullptr))
            *listening = false;
    }
    explicit operator bool() const { return _listening && *_listening; }

private:
    std::shared_ptr<bool> _listening;
};

/// Calls its listeners in the order in which they subscribed.
/// A listener may subscribe (the newcomer hears the next raise), unsubscribe, or destroy the event.
template <typename... Args>
class Event
{
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(Listener listener)
    {
        auto slots = std::make_shared<Slots>();
        if (_slots)
            for (const auto& slot : *_slots)
                if (slot->listening)
                    slots->push_back(slot);
        const auto slot = slots->emplace_back(std::make_shared<Slot>(Slot{std::move(listener)}));
        _slots = std::move(slots);
        return Subscription({slot, &slot->listening});
    }

    void Raise(Args... args) const
    {
        // The list is never changed in place, so holding on to it makes any change by a listener safe.
        if (const auto slots = _slots)
            for (const auto& slot : *slots)
                if (slot->listening)
                    slot->listener(args...);
    }

private:
    struct Slot
    {
        Listener listener;
        bool listening = true;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    std::shared_ptr<const Slots> _slots;
};

} // namespace Base

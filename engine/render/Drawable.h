#pragma once

#include "engine/scene/Entity.h"

namespace Engine
{

class Drawable;

enum class DrawChange
{
    Place,
    Looks, ///< Also being switched on or off.
    Removal
};

/// The service through which a view hears what to draw anew, so that it never looks at what stands still.
struct DrawChanges
{
    Base::Event<Drawable&, DrawChange> Happened;
};

/// A component that says what is seen. It draws nothing itself: a view does, if there is one.
class Drawable : public Component
{
public:
    void OnEnable() override { Report(DrawChange::Looks); }
    void OnDisable() override { Report(DrawChange::Looks); }
    void OnDestroy() override { Report(DrawChange::Removal); }
    void OnMoved() override { Report(DrawChange::Place); }

protected:
    void Report(DrawChange change = DrawChange::Looks);

    template <typename T>
    void Change(T& field, T value)
    {
        if (field == value)
            return;
        field = std::move(value);
        Report();
    }
};

} // namespace Engine

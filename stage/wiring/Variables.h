#pragma once

#include "engine/scene/Entity.h"

// Values that components share without knowing one another. Declare one as a class, and the world keeps its instance:
//
//     struct WalkSpeed : FloatVariable { WalkSpeed() : FloatVariable(1.7f) {} };
//     entity.Add<Walker>(FloatReference(world.Get<WalkSpeed>()));
namespace StageFramework
{

/// It starts at its default, and keeps what is written to it across scenes.
template <typename T>
class Variable
{
public:
    explicit Variable(T defaultValue = {}) : CurrentValue(std::move(defaultValue)) {}
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

    void SetValue(T value) { CurrentValue = std::move(value); }
    void SetValue(const Variable& other) { CurrentValue = other.CurrentValue; }

    T CurrentValue;
};

template <typename T>
class NumberVariable : public Variable<T>
{
public:
    using Variable<T>::Variable;

    void ApplyChange(T amount) { this->CurrentValue += amount; }
    void ApplyChange(const Variable<T>& other) { ApplyChange(other.CurrentValue); }
};

using BoolVariable = Variable<bool>;
using ColorVariable = Variable<Engine::Color>;
using FloatVariable = NumberVariable<float>;
using IntVariable = NumberVariable<int>;
using TransformVariable = Variable<Engine::Handle<Engine::Entity>>;

/// A setting that is either a constant or follows a variable.
template <typename T>
class Reference
{
public:
    Reference(T constant = {}) : _constantValue(std::move(constant)) {}
    Reference(const Variable<T>& variable) : _variable(&variable) {}

    [[nodiscard]] bool UseConstant() const { return !_variable; }
    [[nodiscard]] T Value() const { return _variable ? _variable->CurrentValue : _constantValue; }
    operator T() const { return Value(); }

private:
    T _constantValue{};
    const Variable<T>* _variable = nullptr;
};

using FloatReference = Reference<float>;
using IntReference = Reference<int>;
using ColorReference = Reference<Engine::Color>;

} // namespace StageFramework

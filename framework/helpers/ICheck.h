/*
 * An interface for one yes-or-no check that leaves its object unchanged.
 */
#pragma once

namespace Kiv::Framework
{

class ICheck
{
public:
    virtual ~ICheck() = default;

    [[nodiscard]] virtual bool IsValid() const = 0;
};

} // namespace Kiv::Framework

#pragma once

#include <memory>

namespace Kiv::Framework
{

class IRandomProvider
{
public:
    virtual ~IRandomProvider() = default;

    /// In [0, 1).
    virtual double GetNextDouble() = 0;
    /// In [0, max), and 0 for a `max` of 0.
    virtual int GetNext(int max) = 0;
};

class IRandomProviderFactory
{
public:
    virtual ~IRandomProviderFactory() = default;

    virtual std::shared_ptr<IRandomProvider> GetRandomProvider() = 0;
};

} // namespace Kiv::Framework

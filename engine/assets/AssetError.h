#pragma once

#include "base/Errors.h"

namespace Engine
{

/// A bundle, a manifest or an asset that is not what it should be.
struct AssetError : Base::Error
{
    using Error::Error;
};

} // namespace Engine

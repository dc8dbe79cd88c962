#pragma once

#include "base/NamedEnum.h"

namespace Kiv::Framework
{

KESTROW_NAMED_ENUM(NetworkResult, Error, AccessDenied, Ok)

/// The platform's verdict on a user's account.
KESTROW_NAMED_ENUM(AuthenticationType, Failed, NotActive = 2, ForceChangePassword, Succeeded)

} // namespace Kiv::Framework

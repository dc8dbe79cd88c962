/*
 * Returns the source and bundle folders from two build-time constants.
 */
#include "base/Checkout.h"

namespace Base
{

std::string SourceFolder()
{
    return KESTROW_SOURCE_DIR;
}

std::string BundleFolder()
{
    return KESTROW_BUNDLE_DIR;
}

} // namespace Base

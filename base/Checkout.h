#pragma once

#include <string>

namespace Base
{

/// The checkout that this program was built from. The tools and the tests find their sources below it.
[[nodiscard]] std::string SourceFolder();

/// Where the baker puts the bundles of this checkout.
[[nodiscard]] std::string BundleFolder();

} // namespace Base

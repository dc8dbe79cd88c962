#pragma once

#include "base/Event.h"
#include "framework/storage/Data.h"
#include "framework/storage/StorageCrypt.h"

#include <map>
#include <memory>

namespace Kiv::Framework
{

/// One user's sync, for as long as it runs.
struct RunningSync
{
    /// Lessons finished after the merge, which the platform will not get this time.
    std::vector<LessonData> lateResults;
};

/// The one copy of the device's record that all stores of a run share, so that none saves over another's work.
/// The platform data manager owns it; `LocalStorage` is the way to it.
class DeviceRecord
{
public:
    explicit DeviceRecord(StorageCrypt crypt) : _crypt(std::move(crypt)) {}

private:
    friend class LocalStorage;

    StorageCrypt _crypt;
    std::optional<Data> _data; ///< Absent until the first store has read it.
    std::map<std::string, std::weak_ptr<RunningSync>> _syncs;
    Base::Event<const User&> _passwordChanged;
};

} // namespace Kiv::Framework

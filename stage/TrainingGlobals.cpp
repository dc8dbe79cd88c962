/*
 * Follows pointers that start-up fills in later, testing each one first, so a call before there is
 * a back-end or a session gives an empty text or null.
 */
#include "stage/TrainingGlobals.h"

#include "stage/loading/ResourceHelper.h"

namespace StageFramework
{

TrainingGlobals::TrainingGlobals(Engine::World& world)
    : ResourceHelper(std::make_shared<StageFramework::ResourceHelper>(world))
{
}

std::string TrainingGlobals::Label(Kiv::Framework::FwLabel label) const
{
    return Backend ? Backend->GetLabel(label).value_or("") : "";
}

std::shared_ptr<Kiv::Framework::IBackendSession> TrainingGlobals::UserSession() const
{
    return Backend && Backend->Session() ? Backend->Session()->Wex : nullptr;
}

} // namespace StageFramework

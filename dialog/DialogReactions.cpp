/*
 * Carries out the reactions that do more than end the talk, by setting flags and the phase on one
 * guest's INpcState. The state machine calls them through the base class hooks when it enters a
 * destination, and nothing is remembered here between calls. Stop marks the end of the talk for
 * several of them.
 */
#include "dialog/DialogReactions.h"

#include "framework/LogService.h"

namespace Zel::Trainer::Backend
{

namespace
{

void Log(const std::string& text)
{
    Kiv::Framework::LogService::Instance()->LogInfo("[DialogReactions] " + text);
}

} // namespace

void DialogReactions::HandenLeegBedankt()
{
    // Unlike HandenLeegBehoefte, which sets only this flag and lets the talk go on, this reaction
    // also ends it.
    _npcState.SetIsHelped(true);
    Stop();
}

void DialogReactions::AfscheidPassendOk()
{
    Stop();
    Log("AfscheidPassendOk HasConversationStopped = true");
}

void DialogReactions::AfscheidNietPassendOk()
{
    Stop();
    Log("AfscheidNietPassendOk HasConversationStopped = true");
}

void DialogReactions::EindeGesprek()
{
    Stop();
    _npcState.SetIsExpelled(true);
    // A guest who is paying stays in Pay, while one in Enter or Search goes to Leave.
    if (_npcState.Phase() != PhaseType::Pay)
        _npcState.SetPhase(PhaseType::Leave);
    Log("EindeGesprek HasConversationStopped = true");
}

void DialogReactions::AntwoordProductGevonden()
{
    // The talk is left open here: the script still has a closing option, whose KlantOk reaction
    // stops it.
    _npcState.SetIsAllowedToPickupTarget(true);
    Log("AntwoordProductGevonden IsAllowedToPickupTarget = true");
}

void DialogReactions::KlantLooptMee()
{
    // No stop and no permission to pick up yet, because the script goes on with advice or
    // questions from this state.
    _npcState.SetIsFollowing(true);
    _npcState.SetIsAtTargetLocation(true);
}

void DialogReactions::KlantBedanktAanwijzen()
{
    _npcState.SetIsAllowedToPickupTarget(true);
    Stop();
    // Only Enter moves on to Search; a guest in Pay, for example, keeps that phase.
    if (_npcState.Phase() == PhaseType::Enter)
        _npcState.SetPhase(PhaseType::Search);
    _npcState.SetIsDirectToTarget(true);
    Log("KlantBedanktAanwijzen HasConversationStopped = true, IsAllowedToPickupTarget = true, IsDirectToTarget = true");
}

void DialogReactions::KlantBedanktMeelopen()
{
    _npcState.SetIsAllowedToPickupTarget(true);
    Stop();
    Log("KlantBedanktMeelopen HasConversationStopped = true,  IsAllowedToPickupTarget = true");
}

void DialogReactions::GeefAdviesBedankt()
{
    _npcState.SetIsAllowedToPickupTarget(true);
    Stop();
    _npcState.SetIsDirectToTarget(true);
    Log("GeefAdviesBedankt HasConversationStopped = true, IsAllowedToPickupTarget = true, IsDirectToTarget = true");
}

void DialogReactions::BedanktGoedGeholpen()
{
    _npcState.SetIsAllowedToPickupTarget(true);
    Stop();
    Log("BedanktGoedGeholpen HasConversationStopped = true, IsAllowedToPickupTarget = true");
}

void DialogReactions::Stop()
{
    // Only the guest is marked. The state machine does not know this flag and follows its own dead
    // ends.
    _npcState.SetHasConversationStopped(true);
}

void DialogReactions::AnswerGreeting()
{
    // Only a guest who is searching and needs help waits for what the player says next.
    const bool hopesForHelp = _npcState.Phase() == PhaseType::Search && _npcState.NpcMotive() == Motive::Dependent;
    // Written in both directions, so a greeting can also clear an earlier stop: Search with
    // Dependent gives false, Enter with Dependent gives true.
    _npcState.SetHasConversationStopped(!hopesForHelp);
}

} // namespace Zel::Trainer::Backend

#pragma once

#include "game/guests/Vocabulary.h"

namespace Guest
{

class Npc;

/// An obstacle between trainee and guest that keeps other walkers out of their conversation.
class ConversationBlocker
{
public:
    explicit ConversationBlocker(Npc& npc);

    void ToggleNavigationBlock(bool isBlocked);
    void RepositionBlock();

private:
    void PositionBlock();

    Npc& _npc;
    Handle<Entity> _navBlock;
    /// How much shorter than the distance between the two the obstacle is.
    float _npcErrorRadius;
    bool _isBlocked = false;
};

} // namespace Guest

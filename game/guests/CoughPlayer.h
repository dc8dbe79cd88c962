#pragma once

#include "engine/audio/AudioSource.h"

namespace Guest
{

class Npc;

/// Has a guest with the trait `Cough` cough now and then, between conversations, until it has been helped.
class CoughPlayer
{
public:
    /// Seconds from the start of the motion to the sound.
    static constexpr float CouchAudioDelay = 1.1f;

    CoughPlayer(Npc& npc, Engine::AudioSource& audioSource);

private:
    Base::Routine CoughUntilHelped();
    void LoadCough();
    Base::Routine Cough(Engine::AudioClipPtr clip);
    [[nodiscard]] bool MayCough() const;

    Npc& _npc;
    Engine::AudioSource& _audioSource;
    Engine::RoutineId _cough{};
};

} // namespace Guest

#pragma once

#include "engine/audio/AudioClip.h"
#include "game/guests/Vocabulary.h"

namespace Engine
{
class Animator;
class AudioSource;
} // namespace Engine

namespace Guest
{

class Npc;

/// Starts a line's emotion and gesture. Returns the animator flags that are to be lowered when the line ends.
[[nodiscard]] std::vector<std::string> ActOutLine(Engine::Animator& animator, const DialogOptionPm& line);

/// A guest's side of one exchange: it waits for the trainee's line to end, then answers with voice, face and gesture.
class NpcSpeechManager
{
public:
    NpcSpeechManager(Engine::Animator& animator, Engine::AudioSource& audioSource, Npc& npc);

    /// From the trainee's choice until the guest starts its answer.
    [[nodiscard]] bool IsSpokenTo() const { return _isSpokenTo; }
    /// From the start of the answer to its end.
    [[nodiscard]] bool IsSpeaking() const { return _isSpeaking; }
    /// From the trainee's choice to the end of the answer.
    [[nodiscard]] bool InConversation() const { return _inConversation; }
    [[nodiscard]] bool IsListening() const { return _isListening; }
    void SetListening(bool doListen) { _isListening = doListen; }

    // For decision graphs to read. The shipped game never raises them.
    bool HasDecided = false;
    bool HasSpoken = false;
    bool StartedComplaint = false;
    bool StartedHelp = false;

    void SpokenTo();
    /// Looks at the trainee, and answers after `delay` seconds.
    void Speak(float delay);
    /// Ends the exchange and gives the trainee's controls back.
    void ResetConversation();
    /// Cuts the exchange short, wherever it stands.
    void AbortConversation();

    /// Makes the guest wait for so many seconds.
    void WaitCountdown(float seconds);

private:
    Base::Routine Answer(float delay);
    [[nodiscard]] DialogOptionPm React();
    /// Leaves `clip` null, and reports why, when the line's recording cannot be had.
    Base::Routine LoadAudioClip(std::string assetId, Engine::AudioClipPtr& clip);
    Base::Routine PlayToEnd(Engine::AudioClipPtr clip, DialogOptionPm line);
    void DoAnimations(const DialogOptionPm& line);
    void FinishSpeaking();

    Engine::Animator& _animator;
    Engine::AudioSource& _audioSource;
    Npc& _npc;
    bool _isSpokenTo = false;
    bool _isSpeaking = false;
    bool _inConversation = false;
    bool _isListening = false;
    Engine::RoutineId _answer{};
    /// The animator flags that the current line has raised.
    std::vector<std::string> _lineFlags;
};

} // namespace Guest

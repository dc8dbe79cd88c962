#pragma once

namespace Guest::Thresholds
{

// In whole metres between the heads.
inline constexpr int DistanceMaxConversation = 3;
inline constexpr int DistanceMaxAddressing = 4;
inline constexpr int DistanceMaxHearing = 8;

// In degrees off the gaze.
inline constexpr float PlayerMaxViewAngle = 100;
inline constexpr float NpcMaxViewAngle = 100;
inline constexpr float NpcMaxNearSideViewAngle = 155;
inline constexpr float EyeContactMaxAngle = 5;

// In seconds.
inline constexpr float DialogResetSeconds = 10;
inline constexpr float AtCounterTime = 4;
inline constexpr float CoughIntervalMin = 5;
inline constexpr float CoughIntervalMax = 15;

// In seconds, before the guest's patience is applied.
inline constexpr float DisicionTimeDepedentMin = 10;
inline constexpr float DisicionTimeDepedentMax = 15;
inline constexpr float DisicionTimeIndepedentMin = 5;
inline constexpr float DisicionTimeIndepedentMax = 10;

inline constexpr float DisicionAtFinalTargetMultipier = 1.5f;

} // namespace Guest::Thresholds

namespace Guest::NpcConstants
{

/// Seconds in the shop after which a guest has finished coming in.
inline constexpr float EnterPhaseTime = 15;

} // namespace Guest::NpcConstants

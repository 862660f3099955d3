#pragma once

/// What an object is to physics and to the cameras.
namespace layers {

inline constexpr int kGround = 3;
inline constexpr int kRunner = 4;
inline constexpr int kSensor = 5;
inline constexpr int kShards = 6;
inline constexpr int kTrackNumbers = 7;
inline constexpr int kPreviews = 8;
inline constexpr int kUiTriggers = 9;

}  // namespace layers

namespace tags {

inline constexpr const char* kGround = "Ground";
inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kWall = "Wall";

}  // namespace tags

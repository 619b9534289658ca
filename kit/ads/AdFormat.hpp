#pragma once

namespace furrow {

// The plug-in's two kinds of full-screen ad.
enum class AdFormat { Interstitial = 0, RewardedVideo = 1 };

// How a shown rewarded video ends: watched (rewarded, then closed) or closed early (closed only).
enum class AdEnding { Watched, ClosedEarly };

}  // namespace furrow

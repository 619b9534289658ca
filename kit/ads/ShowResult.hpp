#pragma once

namespace furrow {

// How a video-ads show ended. The numbers are the package's own and stay fixed.
enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

}  // namespace furrow

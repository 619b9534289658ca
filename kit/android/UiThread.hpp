#pragma once
#include "engine/core/TaskThread.hpp"

namespace furrow {

// The activity's UI thread: posted runnables run on it one at a time, in order.
using UiThread = TaskThread;

}  // namespace furrow

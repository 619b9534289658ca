#pragma once
#include "engine/core/TaskThread.hpp"

namespace furrow {

// The plug-in's callback thread: its events are raised there one at a time, in order.
using AdsCallbackThread = TaskThread;

}  // namespace furrow

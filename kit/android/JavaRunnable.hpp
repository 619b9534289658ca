#pragma once
#include <functional>
#include <utility>

namespace furrow {

// C++ code handed to the Java side as a java.lang.Runnable (for runOnUiThread).
struct JavaRunnable {
    explicit JavaRunnable(std::function<void()> fn) : run(std::move(fn)) {}
    std::function<void()> run;
};

}  // namespace furrow

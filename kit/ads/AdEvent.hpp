#pragma once
#include <cstddef>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace furrow {

// An event of the ads plug-in. Handlers may be added and removed from any thread; Raise calls the
// handlers present when it began, in the order they were added, outside the lock (so a handler
// may add or remove handlers).
template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    // Gives the id that Remove takes.
    int Add(Handler h) {
        std::lock_guard<std::mutex> lock(mutex_);
        handlers_.emplace_back(++lastId_, std::move(h));
        return lastId_;
    }
    void Remove(int id) {
        std::lock_guard<std::mutex> lock(mutex_);
        std::erase_if(handlers_, [id](const auto& p) { return p.first == id; });
    }
    void Clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        handlers_.clear();
    }
    std::size_t size() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return handlers_.size();
    }
    void Raise(Args... args) const {
        std::vector<std::pair<int, Handler>> now;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            now = handlers_;
        }
        for (auto& p : now) p.second(args...);
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<int, Handler>> handlers_;
    int lastId_ = 0;
};

}  // namespace furrow

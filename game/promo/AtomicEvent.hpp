#pragma once
#include <atomic>
#include <functional>
#include <utility>
#include <vector>

namespace furrow {

// A static event that may be subscribed to and unsubscribed from on any thread without a lock:
// each change builds the new handler list from the current one and swaps it in by
// compare-and-swap, retrying until no other change came in between. Raise calls the handlers
// present when it began, in subscription order. A replaced list is kept until the event goes,
// since a Raise on another thread may still be walking it (subscriptions are few).
template <class... Args>
class AtomicEvent {
public:
    using Handler = std::function<void(Args...)>;

    AtomicEvent() = default;
    AtomicEvent(const AtomicEvent&) = delete;
    AtomicEvent& operator=(const AtomicEvent&) = delete;
    ~AtomicEvent() {
        delete list_.load(std::memory_order_acquire);
        for (Retired* r = retired_.load(std::memory_order_acquire); r != nullptr;) {
            Retired* next = r->next;
            delete r->list;
            delete r;
            r = next;
        }
    }

    // Gives the id that Unsubscribe takes.
    int Subscribe(Handler h) {
        const int id = nextId_.fetch_add(1, std::memory_order_relaxed) + 1;
        Update([&](List& l) { l.emplace_back(id, h); });
        return id;
    }
    void Unsubscribe(int id) {
        Update([id](List& l) { std::erase_if(l, [id](const auto& e) { return e.first == id; }); });
    }
    bool HasHandlers() const {
        const List* now = list_.load(std::memory_order_acquire);
        return now != nullptr && !now->empty();
    }
    void Raise(Args... args) const {
        const List* now = list_.load(std::memory_order_acquire);
        if (now == nullptr) return;
        for (const auto& e : *now) e.second(args...);
    }

private:
    using List = std::vector<std::pair<int, Handler>>;
    struct Retired {
        const List* list;
        Retired* next;
    };

    template <class Change>
    void Update(Change&& change) {
        const List* current = list_.load(std::memory_order_acquire);
        for (;;) {
            auto* next = current != nullptr ? new List(*current) : new List();
            change(*next);
            if (list_.compare_exchange_weak(current, next, std::memory_order_acq_rel,
                                            std::memory_order_acquire)) {
                if (current != nullptr) Retire(current);
                return;
            }
            delete next;
        }
    }
    void Retire(const List* old) {
        auto* r = new Retired{old, retired_.load(std::memory_order_relaxed)};
        while (!retired_.compare_exchange_weak(r->next, r, std::memory_order_release,
                                               std::memory_order_relaxed)) {
        }
    }

    std::atomic<const List*> list_{nullptr};
    std::atomic<Retired*> retired_{nullptr};
    std::atomic<int> nextId_{0};
};

}  // namespace furrow

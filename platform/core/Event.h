#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

// Multicast delegate. Handlers may add or remove handlers (themselves included) while it fires:
// a removed handler is not called again, an added one is called from the next dispatch on.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = int;

    // An owner token (see Object::AliveToken) makes the handler drop itself once the owner dies.
    Id Add(Handler h, std::shared_ptr<bool> owner = nullptr) {
        // Handlers of owners gone since the last dispatch go now, so an event that seldom fires
        // does not pile them up.
        for (auto& e : entries_)
            if (e.owner && !*e.owner) e.removed = true;
        Compact();
        Id id = ++nextId_;
        entries_.push_back({id, std::move(h), std::move(owner), false});
        return id;
    }
    // A handler that lives as long as `owner` (a component, a panel): from the owner's end on it
    // is never called again and is dropped at the next dispatch.
    Id Listen(const Object* owner, Handler h) { return Add(std::move(h), owner ? owner->AliveToken() : nullptr); }
    Id operator+=(Handler h) { return Add(std::move(h)); }
    void Remove(Id id) {
        for (auto& e : entries_)
            if (e.id == id) e.removed = true;
        Compact();
    }
    void operator-=(Id id) { Remove(id); }
    void Clear() {
        for (auto& e : entries_) e.removed = true;
        Compact();
    }
    bool Empty() const {
        return std::none_of(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; });
    }
    int Count() const {
        return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; }));
    }

    void Invoke(Args... args) {
        ++depth_;
        // Index loop: handlers appended during dispatch land past `n` and wait for the next one.
        size_t n = entries_.size();
        for (size_t i = 0; i < n && i < entries_.size(); ++i) {
            if (entries_[i].removed) continue;
            if (entries_[i].owner && !*entries_[i].owner) {
                entries_[i].removed = true;
                continue;
            }
            Handler h = entries_[i].fn;  // a copy: the handler may remove itself
            h(args...);
        }
        --depth_;
        Compact();
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    struct Entry {
        Id id;
        Handler fn;
        std::shared_ptr<bool> owner;
        bool removed;
    };
    void Compact() {
        if (depth_ > 0) return;
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.removed; }),
                       entries_.end());
    }
    std::vector<Entry> entries_;
    Id nextId_ = 0;
    int depth_ = 0;
};

}  // namespace platform

#pragma once
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <type_traits>

#include "platform/core/Object.h"

namespace platform {

void RefNullAccess();  // logs and aborts: dereferencing an empty Ref is a programming error

// Weak handle to a scene object. Reads as empty once the object is destroyed, so callbacks,
// timers and tweens that hold one never touch freed memory.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (p) alive_ = static_cast<const Object*>(p)->AliveToken();
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& o) : alive_(o.Token()), ptr_(o.RawUnchecked()) {}

    T* get() const { return (alive_ && *alive_) ? ptr_ : nullptr; }
    T* operator->() const {
        T* p = get();
        if (!p) RefNullAccess();
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }

    template <class U>
    bool operator==(const Ref<U>& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    void Reset() {
        alive_.reset();
        ptr_ = nullptr;
    }

    const std::shared_ptr<bool>& Token() const { return alive_; }
    T* RawUnchecked() const { return ptr_; }

private:
    std::shared_ptr<bool> alive_;
    T* ptr_ = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

template <class T, class U>
Ref<T> RefCast(const Ref<U>& r) {
    return Ref<T>(dynamic_cast<T*>(r.get()));
}

}  // namespace platform

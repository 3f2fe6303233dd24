#pragma once
// A type-keyed publish and subscribe hub.
#include <algorithm>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Pellora {

template <class T>
class EventListener {
public:
    virtual ~EventListener() = default;
    virtual void OnEvent(const T& event) = 0;
};

class EventBus {
public:
    // The same listener may be added twice (and is then called twice).
    template <class T>
    static void AddListener(EventListener<T>* listener) {
        Listeners()[std::type_index(typeid(T))].push_back(listener);
    }
    // Removes the first occurrence; an unknown listener or event type is ignored.
    template <class T>
    static void RemoveListener(EventListener<T>* listener) {
        auto it = Listeners().find(std::type_index(typeid(T)));
        if (it == Listeners().end()) return;
        auto& list = it->second;
        if (auto pos = std::find(list.begin(), list.end(), listener); pos != list.end()) list.erase(pos);
    }
    // Calls every listener of T in order; nothing for a type that never had one.
    template <class T>
    static void Trigger(const T& event) {
        auto it = Listeners().find(std::type_index(typeid(T)));
        if (it == Listeners().end()) return;
        auto list = it->second;  // a listener may remove itself
        for (void* l : list) static_cast<EventListener<T>*>(l)->OnEvent(event);
    }

private:
    static std::unordered_map<std::type_index, std::vector<void*>>& Listeners() {
        static std::unordered_map<std::type_index, std::vector<void*>> map;
        return map;
    }
};

}  // namespace Pellora

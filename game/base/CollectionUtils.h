#pragma once
// List and dictionary helpers.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Random.h"

namespace Pellora {

class CollectionUtils {
public:
    // The value under `key`, or the value type's default.
    template <class Map>
    static typename Map::mapped_type GetValueOrDefault(const Map& dictionary, const typename Map::key_type& key) {
        auto it = dictionary.find(key);
        return it == dictionary.end() ? typename Map::mapped_type{} : it->second;
    }

    // `n` elements drawn without replacement (n < 1: all of them, shuffled). The generator is
    // seeded from the millisecond of the clock, so two calls in the same millisecond draw alike.
    template <class T>
    static std::vector<T> RandomSample(const std::vector<T>& list, int n) {
        if (n < 1) n = static_cast<int>(list.size());
        std::vector<T> work = list;
        std::vector<T> result;
        platform::SystemRandom random(platform::Clock::Now().Millisecond());
        while (!work.empty() && static_cast<int>(result.size()) < n) {
            T picked = work[static_cast<size_t>(random.Next(0, static_cast<int>(work.size())))];
            work.erase(std::find(work.begin(), work.end(), picked));
            result.push_back(std::move(picked));
        }
        return result;
    }

    // An independent copy (value types copy themselves; kept for the callers that ask for one).
    template <class T>
    static T DeepCopy(const T& value) {
        return value;
    }

    // `target` after adding every entry of `source` whose key it lacks.
    template <class Map>
    static Map& MergeInto(Map& target, const Map& source) {
        for (const auto& [key, value] : source) target.try_emplace(key, value);
        return target;
    }

    // The only element of a one-element list, else one at a random index of the shared
    // generator; the default value for an empty list.
    template <class T>
    static T RandomElement(const std::vector<T>& list) {
        if (list.empty()) return T{};
        if (list.size() == 1) return list.front();
        return list[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(list.size())))];
    }
};

}  // namespace Pellora

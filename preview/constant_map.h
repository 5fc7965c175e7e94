#pragma once

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vysp {

// A read-only table built once from (key, value) pairs. A missing key gives the default, or
// throws std::invalid_argument("incorrect key") when the table has none.
template <typename K, typename V>
class CConstantMap {
public:
    using Entries = std::map<K, V>;
    using const_iterator = typename Entries::const_iterator;

    // The first pair of a key wins; later ones with the same key are ignored.
    CConstantMap(const std::vector<std::pair<K, V>>& pairs, const V& defaultValue)
        : hasDefault(true), defaultValue(defaultValue) {
        insert(pairs);
    }

    explicit CConstantMap(const std::vector<std::pair<K, V>>& pairs) { insert(pairs); }

    const V& operator[](const K& key) const {
        const auto found = entries.find(key);
        if (found != entries.end()) {
            return found->second;
        }
        if (!hasDefault) {
            throw std::invalid_argument("incorrect key");
        }
        return defaultValue;
    }

    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }

private:
    void insert(const std::vector<std::pair<K, V>>& pairs) {
        for (const auto& pair : pairs) {
            entries.insert(pair);
        }
    }

    bool hasDefault = false;
    V defaultValue{};
    Entries entries;
};

}  // namespace vysp

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

// The in-memory side of a preference store: the current value of every key, with the
// kind-checked reads that every store answers alike.
class PrefsValues {
public:
    using Value = std::variant<std::int64_t, float, std::string>;
    using Map = std::map<std::string, Value, std::less<>>;

    void Set(std::string_view key, Value value) {
        m_values.insert_or_assign(std::string(key), std::move(value));
    }
    bool Erase(std::string_view key) {
        auto it = m_values.find(key);
        if (it == m_values.end())
            return false;
        m_values.erase(it);
        return true;
    }
    void Clear() { m_values.clear(); }
    bool Has(std::string_view key) const { return m_values.find(key) != m_values.end(); }

    template <typename T>
    T Get(std::string_view key, T fallback) const {
        auto it = m_values.find(key);
        if (it == m_values.end())
            return fallback;
        if (const T* value = std::get_if<T>(&it->second))
            return *value;
        return fallback;
    }

    // The keys that begin with `prefix`, in key order.
    std::vector<std::string> KeysWithPrefix(std::string_view prefix) const {
        std::vector<std::string> keys;
        for (auto it = m_values.lower_bound(prefix); it != m_values.end() && it->first.starts_with(prefix);
             ++it)
            keys.push_back(it->first);
        return keys;
    }

    const Map& All() const { return m_values; }
    Map& All() { return m_values; }

private:
    Map m_values;
};

}  // namespace Engine

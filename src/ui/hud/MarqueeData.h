#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "core/SingleInstance.h"

// The notices waiting for the scrolling strip of the marquee window, oldest first.
class MarqueeData : public SingleInstance::SingleInstance<MarqueeData> {
public:
    void Push(std::string text) { m_list.push_back(std::move(text)); }
    // The oldest notice, taken off the queue; none when it is empty.
    std::optional<std::string> Pop() {
        if (m_list.empty())
            return std::nullopt;
        std::string first = std::move(m_list.front());
        m_list.pop_front();
        return first;
    }
    std::size_t Count() const { return m_list.size(); }
    void Clear() { m_list.clear(); }

private:
    std::deque<std::string> m_list;
};

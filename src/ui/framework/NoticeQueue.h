#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <utility>

// Texts waiting for a notice strip or the message stack. A burst of server pushes must not grow a
// queue for good: past the cap the oldest text goes, since the newest says what is true now.
inline constexpr std::size_t kMaxQueuedNotices = 50;

inline void PushNotice(std::deque<std::string>& queue, std::string text) {
    queue.push_back(std::move(text));
    while (queue.size() > kMaxQueuedNotices)
        queue.pop_front();
}

#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "core/SingleInstance.h"
#include "ui/framework/NoticeQueue.h"

// The texts waiting for the three notice strips: the scrolling line, the line shown in place and
// the loudspeaker line, each oldest first and each capped (the oldest text goes first).
class MarqueeData : public SingleInstance::SingleInstance<MarqueeData> {
public:
    void Push(std::string value) { PushNotice(m_data, std::move(value)); }
    void PushOther(std::string value) { PushNotice(m_otherData, std::move(value)); }
    void PushDalaba(std::string value) { PushNotice(m_Dalaba, std::move(value)); }

    // Each takes the oldest text off its queue; none when the queue is empty.
    std::optional<std::string> Pop() { return Take(m_data); }
    std::optional<std::string> PopOtherData() { return Take(m_otherData); }
    std::optional<std::string> PopDaLaBaData() { return Take(m_Dalaba); }

    std::size_t Count() const { return m_data.size(); }
    std::size_t OtherCount() const { return m_otherData.size(); }
    std::size_t DalabaCount() const { return m_Dalaba.size(); }
    void Clear() { m_data.clear(); }
    void ClearOtherData() { m_otherData.clear(); }

private:
    static std::optional<std::string> Take(std::deque<std::string>& queue) {
        if (queue.empty())
            return std::nullopt;
        std::string first = std::move(queue.front());
        queue.pop_front();
        return first;
    }

    std::deque<std::string> m_data;
    std::deque<std::string> m_otherData;
    std::deque<std::string> m_Dalaba;
};

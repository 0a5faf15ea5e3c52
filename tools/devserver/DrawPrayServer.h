#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include <google/protobuf/message.h>

namespace DevServer {

// The lucky turntable's draws and the prays. A turntable draw answers two fixed items (a ten-draw
// ten); the result report (type 0) is taken without an answer. Each pray kind has its record: the
// first of each day is free, the next ones cost 20 ingots, every third is critical, and a kind's
// eleventh pray is refused.
class DrawPrayServer {
public:
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;
    static constexpr int kPrayPrice = 20;
    static constexpr int kMaxPrays = 10;
    // The turntable's refusal for an unknown draw kind.
    static constexpr int kBadKind = 4;

    struct Pray {
        int times = 1;
        int needTimes = 3;
    };

    bool Handle(std::int64_t role, int id, const std::string& body, const Send& send);
    Pray Of(std::int64_t role, int type);

private:
    std::mutex m_lock;
    std::map<std::pair<std::int64_t, int>, Pray> m_prays;
};

}  // namespace DevServer

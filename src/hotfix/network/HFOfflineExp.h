#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/module/Value.h"

namespace HotFix {

// The server's offer of the experience gathered while the player was offline. Only the module
// reads these messages; the offer waits here for whoever shows it. Main thread only, apart from
// the two message entries.
class HFOfflineExp {
public:
    static constexpr std::int32_t kOfflineExpId = 32001;
    static constexpr std::int32_t kGetOfflineExpId = 32003;

    struct Item {
        std::int32_t itemDataId = 0;
        std::int32_t num = 0;
        bool binded = false;
    };
    struct Offer {
        std::int32_t offlineTime = 0;
        std::int32_t offlineExp = 0;
        std::vector<Item> items;
    };

    // Socket worker: decode now, apply on the main thread. A body that does not decode is logged
    // and dropped.
    static void OnOfflineExp(const Engine::Module::Bytes& body);
    static void OnGetOfflineExp(const Engine::Module::Bytes& body);

    static const std::optional<Offer>& CurrentOffer();
    static void Clear();
};

}  // namespace HotFix

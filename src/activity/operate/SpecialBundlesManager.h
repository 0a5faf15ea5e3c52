#pragma once

#include <cstdint>
#include <vector>

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_320xx.pb.h"

// The special bundles. Only the first request is here so far.
class SpecialBundlesManager : public SingleInstance::SingleInstance<SpecialBundlesManager> {
public:
    struct Bundle {
        std::int32_t m_id = 0;
        std::int64_t m_price = 0;
        bool m_finished = false;
    };
    std::vector<Bundle> m_bundles;
    // Some bundle not yet finished costs no more gold than the player has.
    bool CheckCanBuy() const;

    void GetBundlesList() {
        const ProtoNetWorkMessage::c2gs_require_bundle_data request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_require_bundle_data);
    }
};

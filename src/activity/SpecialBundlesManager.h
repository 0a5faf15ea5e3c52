#pragma once

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_320xx.pb.h"

// The special bundles. Only the first request is here so far.
class SpecialBundlesManager : public SingleInstance::SingleInstance<SpecialBundlesManager> {
public:
    void GetBundlesList() {
        const ProtoNetWorkMessage::c2gs_require_bundle_data request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_require_bundle_data);
    }
};

#pragma once

#include <memory>

#include "core/SingleInstance.h"
#include "protocol/block_323xx.pb.h"

// God refining of the role in play; dropped at each role change. Only the refine-copy data is
// here so far.
class UIShenLianMgr : public SingleInstance::SingleInstance<UIShenLianMgr> {
public:
    // The last refine-copy reply; none before the first.
    std::shared_ptr<ProtoNetWorkMessage::gs2c_refine_copy_info> m_skyData;

    // Shows the data already held, or asks for it.
    void DoSkyData();
};

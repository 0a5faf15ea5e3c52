#pragma once

#include <memory>
#include <vector>

#include "core/SingleInstance.h"
#include "protocol/block_13xxx.pb.h"

// One summon-arrow call and how long it has waited.
struct ArrowData {
    ProtoNetWorkMessage::gs2c_arrow_msg m_msg;
    float m_time = 0;
};

// The queue of summon-arrow calls: a call waits in the main view's notices until tapped, and
// expires after 30 s.
class AcrossCloudArrowManager : public SingleInstance::SingleInstance<AcrossCloudArrowManager> {
public:
    static constexpr float kCallLife = 30.0f;

    std::vector<std::shared_ptr<ArrowData>> m_Msgs;
    std::shared_ptr<ArrowData> m_currentMsg;
    bool m_inited = false;

    void Init();
    void Add(const ProtoNetWorkMessage::gs2c_arrow_msg& msg);
    // Ages the calls by the fixed step.
    void UpdateTime();
    void RemoveData(const std::shared_ptr<ArrowData>& data);
    void Show();
};

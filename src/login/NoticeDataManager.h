#pragma once

#include <vector>

#include "core/SingleInstance.h"
#include "protocol/block_10xxx.pb.h"

// The login announcements, refilled by the login and game servers' announcement replies.
class NoticeDataManager : public SingleInstance::SingleInstance<NoticeDataManager> {
public:
    std::vector<ProtoNetWorkMessage::announcement_info> notice;
};

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "items/model/Item.h"

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_323xx.pb.h"

// Samsara. Only the first requests are here so far.
class SamsaraMgr : public SingleInstance::SingleInstance<SamsaraMgr> {
public:
    // The replies to the first requests are the first load, not changes to announce.
    bool m_firstLoad = false;
    bool m_isOpen = false;
    // The current samsara row has a next row, its experience need, and its level requirement.
    bool m_hasNext = false;
    std::int64_t m_samsaraExp = 0;
    std::int64_t m_useZSExp = 0;
    std::int32_t m_needLevel = 0;
    std::int32_t m_needZsLevel = 0;
    std::int32_t m_bossLeftTimes = 0;
    // Secret-realm maps cleared; unset until its info arrives.
    std::optional<std::int32_t> m_mjClearedMaps;

    // Open by its constant row; the closed reason is the samsara window's to tell.
    bool isOpen(bool isTips) const;

    // The samsara stage as level x 1000 + star.
    std::int32_t m_curSamsaraLhId = 0;
    std::vector<std::shared_ptr<Item>> SelectItemList;
    std::int32_t m_takeOffItemId = 0;
    void ReqEquipDown(std::int32_t itemId, std::int64_t equipId, std::int32_t part);
    // The samsara copy's info as last received; none before.
    std::shared_ptr<ProtoNetWorkMessage::gs2c_samsara_copy_info> m_LHBossInfo;
    // Wears the samsara piece of bag slot `packPos` on `part`.
    void ReqEquipOn(std::int32_t equipId, std::int64_t m_ID, std::int32_t packPos, std::int32_t part) {
        (void)equipId;
        (void)m_ID;
        ProtoNetWorkMessage::c2gs_samsara_equip_on request;
        request.set_index(packPos);
        request.set_part(part);
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_samsara_equip_on);
    }
    void ReqLunHuiBossInfo() {
        const ProtoNetWorkMessage::c2gs_samsara_copy_info request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_samsara_copy_info);
    }

    bool CanShowZSRed() const;
    bool CanShowLDBossRed() const { return m_isOpen && m_bossLeftTimes > 0; }
    bool CanShowMjBossRed() const;

    void ReqAllInfo() {
        m_firstLoad = true;
        MapServer& server = MapServer::instance();
        const ProtoNetWorkMessage::c2gs_samsara_info info;
        server.Send(&info, ProtoNetWorkMessage::GameCode::cmd_c2gs_samsara_info);
        const ProtoNetWorkMessage::c2gs_samsara_copy_info copy;
        server.Send(&copy, ProtoNetWorkMessage::GameCode::cmd_c2gs_samsara_copy_info);
        const ProtoNetWorkMessage::c2gs_samsara_activity_info activity;
        server.Send(&activity, ProtoNetWorkMessage::GameCode::cmd_c2gs_samsara_activity_info);
    }
};

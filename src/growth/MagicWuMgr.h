#pragma once

#include <memory>
#include <vector>

#include "items/ItemCost.h"

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_322xx.pb.h"

// The magic weapon and armour. Only the first request is here so far.
class MagicWuMgr : public SingleInstance::SingleInstance<MagicWuMgr> {
public:
    std::shared_ptr<ProtoNetWorkMessage::gs2c_magic_info> m_curMagicInfo;
    // The magic armour's red-dot flag.
    bool isShowJia = false;
    // Set by the forge before it opens the page on a sub-page.
    bool isTabShow = false;
    // The armour boss reward waits to be taken.
    bool m_armorBossReward = false;
    // What the next magic-weapon and magic-armour parts cost; empty when at the top.
    std::vector<ItemCost> m_nextWeaponCost;
    std::vector<ItemCost> m_nextArmorCost;
    // Refreshes the armour flag and tells the window, then whether a next part can be made.
    bool CanShowRed();
    void ReqMagicInfo() {
        const ProtoNetWorkMessage::c2gs_magic_info request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_magic_info);
    }
};

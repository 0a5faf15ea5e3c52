#include "app/net/MapServer.h"
#include "growth/HeroManager.h"
#include "protocol/block_320xx.pb.h"

bool HeroManager::IsInActiveWithID(std::int32_t heroId) const {
    for (const auto& [type, heroes] : m_heroes)
        for (const HeroData& hero : heroes)
            if (hero.ConfigId() == heroId)
                return !hero.IsActive();
    return false;
}

void HeroManager::SendHeroActionMsg(std::int32_t heroId, std::int32_t action) {
    ProtoNetWorkMessage::c2gs_hero_action req;
    req.set_hero_data_id(heroId);
    req.set_code(action);
    MapServer::instance().Send(&req, ProtoNetWorkMessage::GameCode::cmd_c2gs_hero_action);
}

// Where the player may teleport to, and the refusals told to the player.
#include "config/tables/Instances.h"
#include "config/tables/MapsWorld.h"
#include "config/tables/TasksGuide.h"
#include "growth/UISpecialRingDataMgr.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "ui/framework/UIEventManager.h"
#include "ui/widgets/UIPopup.h"
#include "world/scene/SceneHelper.h"

namespace {

void Popup(int languageId) {
    UIPopup::Popup popup;
    popup.content = GameHelpers::Language(languageId);
    popup.bg = 2;
    UIEM::instance().OnEvent(UIEventEnum::NewPopup, popup);
}

void Floating(const std::string& text) {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, text);
}

void Floating(int languageId, int value) {
    Floating(Format(GameHelpers::Language(languageId), value));
}

bool CurrentMapIsOneOf(std::initializer_list<Map_Type> types) {
    for (Map_Type t : types)
        if (SceneHelper::s_currentMapType == t)
            return true;
    return false;
}

}  // namespace

bool GameHelpers::RestrictTeleport() {
    using M = Map_Type;
    if (!CurrentMapIsOneOf({M::Feast, M::KungFu, M::SandCityWar, M::ExorciseDemons, M::BraveTrials,
                            M::FamTreasure, M::NewShaBaKe, M::Demonstration, M::GuildBoss, M::GuildPVP}))
        return false;
    Popup(100101002);
    return true;
}

bool GameHelpers::RestrictTeleportItem() {
    using M = Map_Type;
    if (!CurrentMapIsOneOf({M::Dreamland_Map, M::Tower, M::FightLand, M::Feast, M::KungFu, M::SandCityWar,
                            M::ExorciseDemons, M::BraveTrials, M::FamTreasure, M::BossHome, M::NewShaBaKe,
                            M::GuildBoss, M::GuildPVP}))
        return false;
    Popup(100101003);
    return true;
}

bool GameHelpers::GetMapTypeCanHandle(bool showLog) const {
    if (!CurrentMapIsOneOf({Map_Type::Tower, Map_Type::FightLand}))
        return true;
    if (showLog)
        Floating(Language(70347));
    return false;
}

bool GameHelpers::CanTransportToMap(std::int32_t mapID, std::int32_t level, std::int32_t zsLevel) const {
    const MapDef* map = MapDefManagerInstance::instance().GetDataByID(mapID);
    if (!map)
        return false;
    if (level < map->m_minLevel) {
        Floating(1011551, map->m_minLevel);
        return false;
    }
    if (zsLevel < map->m_minZhuansheng) {
        Floating(1011115, map->m_minZhuansheng);
        return false;
    }
    return true;
}

bool GameHelpers::CanTransferToMap(std::int32_t mapID, std::int32_t level, std::int32_t zsLevel) const {
    if (!UISpecialRingDataMgr::instance().HaveTransmit) {
        const UnlockDef* unlock = UnlockDefManagerInstance::instance().GetDataByID(29);
        Floating(1011646, unlock ? unlock->m_level : 0);
        return false;
    }
    return CanTransportToMap(mapID, level, zsLevel);
}

bool GameHelpers::CanTransferToCopyMap(std::int32_t copyID, std::int32_t level, std::int32_t zsLevel,
                                       bool needEvent) const {
    const Copy_infoDef* copy = Copy_infoDefManagerInstance::instance().GetDataByID(copyID);
    if (!copy)
        return false;
    int refusal = 0, value = 0;
    if (level < copy->m_enterLevel)
        refusal = 1011551, value = copy->m_enterLevel;
    else if (zsLevel < copy->m_enterZhuansheng)
        refusal = 1011115, value = copy->m_enterZhuansheng;
    else if (zsLevel > copy->m_maxenterZhuansheng)
        refusal = 1011116, value = copy->m_maxenterZhuansheng;
    if (refusal == 0)
        return true;
    if (needEvent)
        Floating(refusal, value);
    return false;
}

bool GameHelpers::CanTransferToHuanJing(std::int32_t copyID, std::int32_t level) const {
    const Copy_infoDef* copy = Copy_infoDefManagerInstance::instance().GetDataByID(copyID);
    if (!copy)
        return false;
    const MapDef* map = MapDefManagerInstance::instance().GetDataByID(copy->m_mapID);
    return map && map->m_minLevel <= level && level <= map->m_maxLevel;
}

/*
 * Lists the elite monsters found in the map configs, with their maps and refresh state, and flies
 * the player to the one chosen. OnCreate gathers the spawns once and gives each a row, cloned from
 * the first item of the grid. From then on OnLateUpdate rewrites just the state texts, about once
 * a second, from the refresh times that WorldBossManager holds. A click runs the static GoTo,
 * which needs nothing but the info captured with the row.
 */
#include "boss/UIBTMonster.h"

#include "boss/BossPages.h"
#include "boss/UIWorldBoss.h"
#include "boss/WorldBossManager.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/TableHelper.h"
#include "config/XmlConfigMapData.h"
#include "config/tables/CharacterCombat.h"
#include "config/tables/MapsWorld.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "core/audio/AudioManager.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/Vector3SCChange.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "ui/framework/UIManager.h"
#include "world/auto/AutoRealize.h"
#include "world/combat/effects/EffectManager.h"
#include "world/combat/effects/ParticleSystemBase.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/scene/MapData.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<UIBTMonster> UIBTMonster::s_class = Engine::ClassInfo<UIBTMonster>("UIBTMonster");

namespace {

constexpr const char* kGreen = "[00FF00]";
constexpr const char* kRed = "[FF0000]";

}  // namespace

UIBTMonster::ShowEliteMonsterObj::ShowEliteMonsterObj(Engine::SceneObject* obj) : mObj(obj) {
    mStateLab = UICommonMethod::FindComponent<Engine::UI::Label>(obj, "stateLab");
    mMonsterNameLab = UICommonMethod::FindComponent<Engine::UI::Label>(obj, "name");
    mMapNameLab = UICommonMethod::FindComponent<Engine::UI::Label>(obj, "location");
    mBtnGoTo = UICommonMethod::FindGameObject(obj, "GOTObtn");
}

void UIBTMonster::ShowEliteMonsterObj::setInfo(const ShowEliteMonsterInfo& info) {
    UICommonMethod::SetActive(mObj.Get(), true);
    // Must be set before UpdateTime, which reads the monster id from it.
    m_Info = info;
    UpdateTime();
    UICommonMethod::SetLabel(mMonsterNameLab.Get(), info.monstername);
    UICommonMethod::SetLabel(mMapNameLab.Get(), info.mapname);
    if (Engine::SceneObject* go = mBtnGoTo.Get())
        Engine::UI::EventListener::Get(go)->onClick = [info](Engine::SceneObject*) {
            UIBTMonster::GoTo(info);
        };
}

// Does nothing before setInfo has run, as with the hidden template row when no elite monster was
// found.
void UIBTMonster::ShowEliteMonsterObj::UpdateTime() {
    if (m_Info)
        UICommonMethod::SetLabel(mStateLab.Get(), StateText(m_Info->monsterid));
}

void UIBTMonster::ShowEliteMonsterObj::Hide() {
    UICommonMethod::SetActive(mObj.Get(), false);
}

// Walks the map configs and keeps the spawns whose monster row is of the elite type. The result
// has an entry per spawn, not per monster, so a monster placed on two maps appears twice, each
// time with its own map and position.
std::vector<UIBTMonster::ShowEliteMonsterInfo> UIBTMonster::CollectEliteMonsters(XmlConfigMapData& maps) {
    std::vector<ShowEliteMonsterInfo> found;
    const MonsterPropertyDefManager& monsters = MonsterPropertyDefManagerInstance::instance();
    for (const auto& [key, config] : maps.GetXMLConfigMapDataDic()) {
        const MonsterXmlConfig* section = config ? config->Get<MonsterXmlConfig>() : nullptr;
        if (!section) {
            if (DebugHelper::m_debug)
                DebugHelper::Log(DebugTypeEnum::OtherLog, "map " + key + " has no monster section");
            continue;
        }
        // The dictionary key is the map id as text. A key that isn't a number, or has no row in
        // the map table, is passed over with its spawns.
        std::int32_t mapId = 0;
        if (!TableHelper::TryParseInt32(key, mapId))
            continue;
        const MapconfigDef* map = MapconfigDefManagerInstance::instance().GetDataByID(mapId);
        if (!map)
            continue;
        for (const MonsterInfo& spawn : section->Data()) {
            const MonsterPropertyDef* row = monsters.GetDataByID(spawn.id);
            if (!row || row->m_monster_type != kEliteMonster)
                continue;
            found.push_back({row->m_id, kEliteMonster, row->m_name.str(), spawn.position, map->m_id,
                             GameHelpers::Language(map->m_mapName)});
        }
    }
    return found;
}

std::string UIBTMonster::StateText(std::int32_t monsterId) {
    const auto& essences = WorldBossManager::instance().m_EssenceBossInfo;
    const auto at = essences.find(monsterId);
    // Read once, so the comparison and the subtraction below use the same moment and the remaining
    // time can't come out negative.
    const DateTime now = GameHelpers::DTServerTime();
    // A monster with no recorded refresh time counts as present, just like one whose time has
    // passed.
    if (at == essences.end() || at->second.m_Refreshtime < now)
        return kGreen + GameHelpers::Language(1011410) + "[-]";
    const std::int64_t seconds = (at->second.m_Refreshtime.milliseconds() - now.milliseconds()) / 1000;
    return kRed + std::to_string(seconds / 60 % 60) + ":" + std::to_string(seconds % 60) + "[-]";
}

// Static, so it can run from a row's click handler without the window. The refusals come before
// any effect: the sound, the glow and the closing of the window happen only once Fly has accepted
// the target.
void UIBTMonster::GoTo(const ShowEliteMonsterInfo& info) {
    if (GameGlobalData::instance().mapData().m_isChangingMap())
        return;
    // Refused (the check shows why): the walk and the window stay as they are, since no flight
    // will move the player.
    if (!GameHelpers::instance().CanTransferToMap(info.mapid, GameHelpers::level(), GameHelpers::ZSLevel()))
        return;
    if (GameHelpers::RestrictTeleport())
        return;
    std::int32_t x = 0, y = 0, z = 0;
    // The spawn position is in client space, while the flight takes the server's integer
    // coordinates.
    Vector3SCChange::C2S(info.monsterpos, x, y, z);
    if (!BossPages::Fly(
            {info.mapid, x, y, static_cast<int>(eShoesUseType::Monster), info.monsterid, 0, 0, z}))
        return;
    if (DebugHelper::m_debug)
        DebugHelper::Log(DebugTypeEnum::MsgLog,
                         "(int)AutoManager.instance.m_useType " +
                             std::to_string(static_cast<int>(AutoRealize::instance().m_useType)) +
                             "AutoManager.instance.m_useId" +
                             std::to_string(AutoRealize::instance().m_useId));
    AudioPlayHelper::PlaySFX(4032);
    // The flight has already stopped the route and the walk: the player stands, the shoes glow.
    MainCharacter* own = MainCharacter::instance();
    MainCharacterController* unit = own ? own->m_control.Get() : nullptr;
    if (unit)
        unit->Idle();
    // The effect also plays without a character unit, but is then left unattached. With one it
    // becomes a child at local zero, so it stays with the player.
    if (ParticleSystemBase* effect =
            EffectManager::instance().Play<ParticleSystemBase>("flyshoeseffect", 1)) {
        if (unit) {
            effect->transform()->SetParent(unit->transform(), false);
            effect->transform()->set_localPosition(Engine::Vector3::Zero());
        }
        effect->AutoRemoveActive();
    }
    // Closes the whole boss hub that this list belongs to, now that the flight is under way.
    UIManager::instance().CloseUI<UIWorldBoss>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

void UIBTMonster::OnCreate() {
    Engine::SceneObject* root = sceneObject();
    mScrollView = UICommonMethod::FindComponent<Engine::UI::ScrollView>(root, "ScrollView");
    mGrid = UICommonMethod::FindComponent<Engine::UI::Grid>(root, "ScrollView/Grid");
    Engine::SceneObject* first = UICommonMethod::FindGameObject(root, "ScrollView/Grid/BTmonsterItem");
    if (!first)
        return;
    mObjEliteMonsterList.emplace_back(first);
    // This item is both the template and the first row. It stays hidden until setInfo shows it, so
    // an empty list shows no blank row.
    UICommonMethod::SetActive(first, false);
    showEliteMonsterInfo = CollectEliteMonsters(XmlConfigMapDataInstance::instance());
    for (std::size_t i = 0; i < showEliteMonsterInfo.size(); ++i) {
        // The template already counts as one row, so three monsters need two clones: index 0
        // reuses it, and 1 and 2 each add one. The second size test covers a clone that could not
        // be made.
        if (mObjEliteMonsterList.size() < i + 1)
            if (Engine::SceneObject* clone = UICommonMethod::CreateNewObj(first))
                mObjEliteMonsterList.emplace_back(clone);
        if (i < mObjEliteMonsterList.size())
            mObjEliteMonsterList[i].setInfo(showEliteMonsterInfo[i]);
    }
    if (Engine::UI::ScrollView* scroll = mScrollView.Get())
        scroll->ResetPosition();
    // Requested after the loop, so the grid lays out the full set of rows.
    if (Engine::UI::Grid* grid = mGrid.Get())
        grid->set_repositionNow(true);
}

void UIBTMonster::Show() {
    BossCollection::Show();
}

void UIBTMonster::Hide() {
    BossCollection::Hide();
}

void UIBTMonster::OnLateUpdate() {
    timer += Engine::Time::delta();
    if (timer < 1.f)
        return;
    // Restarts from zero and drops the excess, so the interval is a second plus part of a frame,
    // which is close enough for a text in whole seconds.
    timer = 0;
    for (ShowEliteMonsterObj& item : mObjEliteMonsterList)
        item.UpdateTime();
}

#include "world/scene/SceneServices.h"

#include "boss/BossSceneHooks.h"
#include "boss/WorldBossManager.h"
#include "config/IXmlCofig.h"
#include "instance/InstanceSceneHooks.h"
#include "instance/TransManager.h"
#include "platform/SceneObject.h"
#include "platform/Singletons.h"
#include "pvp/PvpSceneHooks.h"
#include "social/TeamManager.h"
#include "tasks/UGuideData.h"
#include "tasks/model/Task.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/RightButton.h"
#include "world/auto/AutoPick.h"
#include "world/auto/AutoRealize.h"
#include "world/auto/TaskAutoProcess.h"
#include "world/drops/DropItem.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/scene/MapClick.h"
#include "world/scene/TrapManager.h"
#include "world/scene/UILoading.h"
#include "world/units/MonsterManager.h"
#include "world/units/MonsterModelPos.h"
#include "world/units/NPCBase.h"
#include "world/units/NpcManager.h"

namespace Scene {

namespace {

const int g_reset = Engine::Singletons::AddReset([] { SceneServices::Reset(); });

// The scene's own windows and map things; the other groups stay empty until their features
// fill them.
SceneServices Defaults() {
    SceneServices s;
    s.loading.open = [] {
        UIManager::instance().OpenUI<UILoading>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    };
    s.loading.setPer = [](float per) {
        if (UILoading* window = UIManager::instance().GetUI<UILoading>())
            window->SetPer(per);
    };
    s.loading.close = [] { UIManager::instance().CloseUI<UILoading>(); };
    s.mapThings.clearTraps = [] { TrapManager::instance().Clear(); };
    s.mapThings.createPorClickPos = [](const PortalXmlConfig& portals) {
        if (MapClick* click = MapClick::instance())
            click->CreatePorClickPos(portals);
    };
    s.autoPlay.scenceChangeBeginAutoFight = [](bool on, float range) {
        AutoRealize::instance().ScenceChangeBeginAutoFight(on, range);
    };
    s.autoPlay.beginAutoFight = [](bool on, float range) {
        AutoRealize::instance().BeginAutoFight(on, range);
    };
    s.autoPlay.autoFightState = [] { return AutoRealize::instance().AutoFightState(); };
    s.autoPlay.setWork = [](bool on) { AutoRealize::instance().set_Work(on); };
    s.units.findNextWay = [] { AutoRealize::instance().FindNextWay(); };
    s.tasks.isFlyGuideTager = [] { return UGuideData::instance().IsFlyGuideTager; };
    s.tasks.overGuide = [] { UGuideData::instance().OverGuide(); };
    s.tasks.startFirstGuide = [] {
        UGuideData& guide = UGuideData::instance();
        if (!guide.OverGuideDic.empty())
            return;
        guide.CurrentIndex = UGuideData::kFirstStep;
        guide.HasCurrent = false;
        guide.TriggerGuide();
    };
    s.copies.joinNearTeam = [] { TeamManager::instance().RequsetAutoJoinNearTeam(); };
    // The bag's use and the quick slot's both keep the reel they used there.
    s.reelItem = [] { return RightButton::m_packageItem; };
    s.units.clearOwnerInfos = [] {
        if (MonsterManager::HasInstance())
            MonsterManager::instance().ClearOwnerInfos();
    };
    s.units.loadMonster = [](const MonsterXmlConfig& monsters) {
        MonsterManager::instance().LoadMonster(monsters);
    };
    s.units.warmNpcBody = [](const std::string& body, Engine::SceneObject* temp) {
        if (MonsterModelPos* holder = temp ? temp->GetComponent<MonsterModelPos>() : nullptr)
            holder->InitResource(body, nullptr);
    };
    s.units.playerDead = [] {
        MainCharacter* own = MainCharacter::instance();
        const MainCharacterController* control = own ? own->m_control.Get() : nullptr;
        return control && control->IsState(CharacterStateType::DEAD_STATE);
    };
    s.units.clickNpc = [](std::int32_t configId) {
        NPCBase* npc = NpcManager::HasInstance() ? NpcManager::instance().Find(configId) : nullptr;
        if (!npc)
            return false;
        npc->OnClick();
        return true;
    };
    s.tasks.currentIsDailyKill = [] {
        const std::shared_ptr<Task>& task = Task::g_data;
        return task && task->taskType() == Task_Detai_Type::Kill &&
               (task->taskMainType() == Task_Type::Daily || task->taskMainType() == Task_Type::ResidentDaily);
    };
    s.autoPlay.autoPickEnabled = [] { return AutoPick::HasInstance() && AutoPick::instance().enabled(); };
    s.autoPlay.stopPickAndTask = [] {
        AutoPick::instance().Stop();
        TaskAutoProcess::instance().Stop();
    };
    s.copies.getPersonBossCd = [] { WorldBossManager::GetPersonBossCd(); };
    s.copies.rewardNpcId = [] { return TransManager::instance().RewardNpcID; };
    s.copies.setRewardNpcId = [](std::int32_t id) { TransManager::instance().RewardNpcID = id; };
    s.copies.transportSucceeded = [] { return TransManager::instance().IsSuccess; };
    s.units.clearDrops = [] {
        if (DropItemManager::HasInstance())
            DropItemManager::instance().Clear();
    };
    InstanceSceneHooks::Install(s);
    PvpSceneHooks::Install(s);
    BossSceneHooks::Install(s);
    return s;
}

}  // namespace

SceneServices& SceneServices::instance() {
    static SceneServices services = Defaults();
    return services;
}

void SceneServices::Reset() {
    (void)g_reset;
    instance() = Defaults();
}

}  // namespace Scene

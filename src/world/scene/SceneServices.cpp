#include "world/scene/SceneServices.h"

#include "boss/BossSceneHooks.h"
#include "config/IXmlCofig.h"
#include "instance/InstanceSceneHooks.h"
#include "items/drops/DropItem.h"
#include "platform/Singletons.h"
#include "pvp/PvpSceneHooks.h"
#include "social/TeamManager.h"
#include "tasks/UGuideData.h"
#include "ui/framework/UIManager.h"
#include "world/auto/AutoRealize.h"
#include "world/scene/MapClick.h"
#include "world/scene/TrapManager.h"
#include "world/scene/UILoading.h"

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

/*
 * Builds the table of callbacks through which scene code reaches windows, units and automatic
 * play. Defaults fills in the scene's own callbacks, then lets the registered installers add to or
 * replace them. The first call of instance builds the table, and Reset builds it afresh. Callers
 * share the one object and must expect unfilled callbacks, as SceneHelper does when it tests
 * reelItem.
 */
#include "world/scene/SceneServices.h"

#include "config/IXmlCofig.h"
#include "platform/SceneObject.h"
#include "platform/Singletons.h"
#include "ui/framework/UIManager.h"
#include "world/auto/AutoHooks.h"
#include "world/auto/AutoPick.h"
#include "world/auto/AutoRealize.h"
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

// Registered at start-up, so a reset of the singletons also drops callbacks that were changed at
// run time.
const int g_reset = Engine::Singletons::AddReset([] { SceneServices::Reset(); });

// The scene's own windows and map things; the other groups stay empty until their features
// fill them.
SceneServices Defaults() {
    SceneServices s;
    s.windows.open = [](const std::string& name) { UIManager::instance().ShowUIByClassName(name, true); };
    s.windows.close = [](const std::string& name) { UIManager::instance().ShowUIByClassName(name, false); };
    s.windows.del = [](const std::string& name) { UIManager::instance().DelUI(name); };
    s.loading.open = [] {
        UIManager::instance().OpenUI<UILoading>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    };
    s.loading.setPer = [](float per) {
        // Progress can arrive while the window is not there; it is then dropped.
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
    s.units.clearOwnerInfos = [] {
        // With no manager there is nothing to clear, so none is asked for.
        if (MonsterManager::HasInstance())
            MonsterManager::instance().ClearOwnerInfos();
    };
    s.units.loadMonster = [](const MonsterXmlConfig& monsters) {
        MonsterManager::instance().LoadMonster(monsters);
    };
    s.units.warmNpcBody = [](const std::string& body, Engine::SceneObject* temp) {
        // Does nothing when temp is null or carries no MonsterModelPos.
        if (MonsterModelPos* holder = temp ? temp->GetComponent<MonsterModelPos>() : nullptr)
            holder->InitResource(body, nullptr);
    };
    s.units.playerDead = [] {
        MainCharacter* own = MainCharacter::instance();
        // Both the character and its controller may be missing; the answer is then false, meaning
        // not dead.
        const MainCharacterController* control = own ? own->m_control.Get() : nullptr;
        return control && control->IsState(CharacterStateType::DEAD_STATE);
    };
    s.units.clickNpc = [](std::int32_t configId) {
        // The result tells the caller whether an NPC with this config id was found and clicked.
        NPCBase* npc = NpcManager::HasInstance() ? NpcManager::instance().Find(configId) : nullptr;
        if (!npc)
            return false;
        npc->OnClick();
        return true;
    };
    // Asking does not bring AutoPick into being: without an instance the answer is false.
    s.autoPlay.autoPickEnabled = [] { return AutoPick::HasInstance() && AutoPick::instance().enabled(); };
    s.autoPlay.stopPickAndTask = [] {
        AutoPick::instance().Stop();
        // The first pair of brackets fetches the hook, the second calls it.
        AutoHooks::StopTaskRun()();
    };
    s.units.clearDrops = [] {
        if (DropItemManager::HasInstance())
            DropItemManager::instance().Clear();
    };
    // Runs last so that an installer sees the defaults and can override them. On first use this
    // happens while instance is still initialising its static, so an installer must work on the
    // reference it is given and not call instance.
    SceneServices::Installers()(s);
    return s;
}

}  // namespace

// Kept apart from the table itself, so the list survives Reset. Its installers run again on each
// rebuild and must therefore bear repeated calls. One added after the table was built takes effect
// at the next Reset.
Hooks::HookList<void(SceneServices&)>& SceneServices::Installers() {
    static Hooks::HookList<void(SceneServices&)> installers;
    return installers;
}

SceneServices& SceneServices::instance() {
    static SceneServices services = Defaults();
    return services;
}

void SceneServices::Reset() {
    (void)g_reset;
    // Assigns into the existing object, so references to the table stay valid, though the
    // callbacks inside it are replaced.
    instance() = Defaults();
}

}  // namespace Scene

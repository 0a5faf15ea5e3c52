/*
 * Runs two settings pages over flags that live in LocallySaveFile, except the player-mesh flag,
 * which GameGlobalData holds. The push page writes a flag and then redraws its boxes from the
 * stored values, so a box never decides what is stored. The other page fills its three toggles
 * once at start and afterwards updates each one in its own click handler. Neither page calls Save;
 * SystemPanel does that when its close button is pressed.
 */
#include "app/settings/SettingPages.h"

#include <string>

#include "core/GameGlobalData.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/LocallySaveFile.h"
#include "helpers/UICommonMethod.h"
#include "login/ChoiceRoleData.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "ui/framework/UIEventManager.h"
#include "world/scene/SceneEventManager.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<PushSettingPanel> PushSettingPanel::s_class =
    Engine::ClassInfo<PushSettingPanel>("PushSettingPanel")
        .Method("PushSwitch", &PushSettingPanel::PushSwitch)
        .Method("DailyActivitySwitch", &PushSettingPanel::DailyActivitySwitch)
        .Method("TimedActivitySwitch", &PushSettingPanel::TimedActivitySwitch)
        .Method("CampKillSwitch", &PushSettingPanel::CampKillSwitch)
        .Method("SeeSwitch", &PushSettingPanel::SeeSwitch)
        .Method("TitleSwitch", &PushSettingPanel::TitleSwitch)
        .Method("BindSwitch", &PushSettingPanel::BindSwitch)
        .Method("PetBindSwitch", &PushSettingPanel::PetBindSwitch);

const Engine::ClassInfo<OtherSettingPanel> OtherSettingPanel::s_class =
    Engine::ClassInfo<OtherSettingPanel>("OtherSettingPanel")
        .Field("toggle_white", &OtherSettingPanel::toggle_white)
        .Field("toggle_green", &OtherSettingPanel::toggle_green)
        .Field("toggle_blue", &OtherSettingPanel::toggle_blue)
        .Field("m_IDValue", &OtherSettingPanel::m_IDValue);

namespace {

// "角色ID: 1000001": the role's id with its word on one line.
constexpr int kRoleIdLine = 3099002;

LocallySaveFile& SaveFile() {
    return LocallySaveFile::instance();
}

// Gates the See, Title, Bind and PetBind switches; the push and camp-kill switches do not ask it.
// The map is asked again at each click, so no earlier answer is reused.
bool MapAllowsDisplaySwitches() {
    return GameHelpers::instance().GetMapTypeCanHandle(false);
}

}  // namespace

// --- push page ---

void PushSettingPanel::OnEnable() {
    ShowFlags();
}

void PushSettingPanel::ShowFlags() {
    const LocallySaveFile& save = SaveFile();
    // Each name is the box looked up under this page's object, each value the flag it shows. The
    // CampKill box shows ShowWing, the same flag CampKillSwitch flips; a new switch has to use one
    // flag in both places, or its box would not follow its clicks.
    const std::pair<const char*, bool> boxes[] = {
        {"Push", save.pushOnOff()},
        {"CampKill", save.ShowWing()},
        {"See", GameGlobalData::instance().m_isShowPlayerMesh},
        {"Title", save.ShowTitle()},
        {"Bind", save.ShowBind()},
        {"PetBind", save.ShowPetBind()},
    };
    // A box that is not found is skipped and the others are still set.
    for (const auto& [name, on] : boxes)
        if (Engine::UI::Toggle* box = UICommonMethod::FindComponent<Engine::UI::Toggle>(sceneObject(), name))
            box->set_value(on);
}

void PushSettingPanel::PushSwitch() {
    SaveFile().set_pushOnOff(!SaveFile().pushOnOff());
    ShowFlags();
}

// There is no ShowFlags call here or in TimedActivitySwitch: neither has a row in the box table,
// so a redraw would not touch their toggles.
void PushSettingPanel::DailyActivitySwitch() {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(301900027));
}

void PushSettingPanel::TimedActivitySwitch() {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(301900027));
}

void PushSettingPanel::CampKillSwitch() {
    SaveFile().set_ShowWing(!SaveFile().ShowWing());
    ShowFlags();
}

void PushSettingPanel::SeeSwitch() {
    if (MapAllowsDisplaySwitches()) {
        GameGlobalData& global = GameGlobalData::instance();
        // The flag flips before the event goes out. The event carries no value, so a listener that
        // reads the flag must already find the new one.
        global.m_isShowPlayerMesh = !global.m_isShowPlayerMesh;
        SEM::instance().OnEvent(Scene::SceneEventEnum::ShowPlayerTypeChange);
    }
    // The redraw stands outside the map check on purpose of the refused case: the flag is
    // unchanged there, and a box turned by the click is set back to it.
    ShowFlags();
}

void PushSettingPanel::TitleSwitch() {
    if (MapAllowsDisplaySwitches())
        SaveFile().set_ShowTitle(!SaveFile().ShowTitle());
    ShowFlags();
}

void PushSettingPanel::BindSwitch() {
    if (MapAllowsDisplaySwitches())
        SaveFile().set_ShowBind(!SaveFile().ShowBind());
    ShowFlags();
}

void PushSettingPanel::PetBindSwitch() {
    if (MapAllowsDisplaySwitches())
        SaveFile().set_ShowPetBind(!SaveFile().ShowPetBind());
    ShowFlags();
}

// --- other page ---

void OtherSettingPanel::OnStart() {
    // Ties one toggle to the getter and setter of its flag, so both loops below treat the three
    // colours alike. An unset toggle is null here and both loops pass over it.
    struct Switch {
        Engine::UI::Toggle* toggle;
        bool (LocallySaveFile::*get)() const;
        void (LocallySaveFile::*set)(bool);
    };
    const Switch switches[] = {
        {toggle_white.Get(), &LocallySaveFile::EquWhiteResolution, &LocallySaveFile::set_EquWhiteResolution},
        {toggle_green.Get(), &LocallySaveFile::EquGreenResolution, &LocallySaveFile::set_EquGreenResolution},
        {toggle_blue.Get(), &LocallySaveFile::EquBlueResolution, &LocallySaveFile::set_EquBlueResolution},
    };
    for (const Switch& s : switches)
        if (s.toggle)
            s.toggle->set_value((SaveFile().*s.get)());
    if (m_IDValue)
        UICommonMethod::SetLabel(m_IDValue.Get(), Format(GameHelpers::Language(kRoleIdLine),
                                                         ChoiceRoleData::instance().usePlayerId()));
    for (const Switch& s : switches) {
        if (!s.toggle)
            continue;
        // The handler outlives this call, while the switches array is a local. It therefore
        // captures the reference and both member pointers by value, and tests the reference again
        // at click time.
        Engine::Ref<Engine::UI::Toggle> toggle = s.toggle;
        UICommonMethod::SetUiEventListenerClick(s.toggle->sceneObject(),
                                                [toggle, get = s.get, set = s.set](Engine::SceneObject*) {
                                                    // The flag is read once, before the write, so the
                                                    // toggle and the save file get the same value: a
                                                    // stored true gives a toggle set to false and a
                                                    // stored false.
                                                    const bool now = (SaveFile().*get)();
                                                    if (toggle)
                                                        toggle->set_value(!now);
                                                    (SaveFile().*set)(!now);
                                                });
    }
}

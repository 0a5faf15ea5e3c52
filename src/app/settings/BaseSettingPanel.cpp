/*
 * Connects the base settings page to the local save and to the global game data. OnCreate finds
 * the music and sound objects by path, OnStart attaches the toggle handlers, and OnEnable shows
 * the stored values again each time the page is enabled. Wings, titles and the two bind switches
 * share one table, so wiring, showing and clicking them run through the same code. The screen
 * level and the other-player switch are handled apart because they also change GameGlobalData.
 */
#include "app/settings/BaseSettingPanel.h"

#include <functional>
#include <string>

#include "app/settings/SaveFileSwitch.h"
#include "core/GameGlobalData.h"
#include "core/audio/AudioManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/LocallySaveFile.h"
#include "helpers/UICommonMethod.h"
#include "login/ChoiceRoleData.h"
#include "login/StoreReviewMgr.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "world/scene/SceneEventManager.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<BaseSettingPanel> BaseSettingPanel::s_class =
    Engine::ClassInfo<BaseSettingPanel>("BaseSettingPanel")
        .Field("m_screenLow", &BaseSettingPanel::m_screenLow)
        .Field("m_screenMid", &BaseSettingPanel::m_screenMid)
        .Field("m_screenHigh", &BaseSettingPanel::m_screenHigh)
        .Field("m_IDValue", &BaseSettingPanel::m_IDValue)
        .Field("m_Wings", &BaseSettingPanel::m_Wings)
        .Field("m_OtherPlayer", &BaseSettingPanel::m_OtherPlayer)
        .Field("m_ShowOtherTitle", &BaseSettingPanel::m_ShowOtherTitle)
        .Field("m_ShowOtherBind", &BaseSettingPanel::m_ShowOtherBind)
        .Field("m_ShowPetBind", &BaseSettingPanel::m_ShowPetBind);

namespace {

// "角色ID: 1000001": the role's id with its word on one line.
constexpr int kRoleIdLine = 3099002;

LocallySaveFile& SaveFile() {
    return LocallySaveFile::instance();
}

void SetToggle(Engine::UI::Toggle* toggle, bool value) {
    if (toggle)
        toggle->set_value(value);
}

void OnClick(Engine::SceneObject* object, std::function<void()> action) {
    UICommonMethod::SetUiEventListenerClick(object,
                                            [action = std::move(action)](Engine::SceneObject*) { action(); });
}

// A missing component is skipped, so a toggle that was not assigned simply gets no handler. The
// check has to come before sceneObject() is called on it.
void OnClick(Engine::Component* component, std::function<void()> action) {
    if (component)
        OnClick(component->sceneObject(), std::move(action));
}

bool MapAllowsDisplaySwitches() {
    return GameHelpers::instance().GetMapTypeCanHandle(false);
}

using LSF = LocallySaveFile;

}  // namespace

// The display switches kept in the save file; all but the wings only work where the map allows.
struct BaseSettingPanel::DisplaySwitch {
    // A pointer to member, because the table is static and shared: the row names the field, and
    // this->* picks it from the panel at hand.
    Engine::Ref<Engine::UI::Toggle> BaseSettingPanel::*toggle;
    SaveFileSwitch flag;
    bool needsMapAllowance;
};

// The row order is fixed by the click methods: WingsClick uses index 0, TitleClick 1, BindClick 2
// and PetBindClick 3. A row put in between would make them flip the wrong flag.
const BaseSettingPanel::DisplaySwitch BaseSettingPanel::kDisplaySwitches[4] = {
    {&BaseSettingPanel::m_Wings, {&LSF::ShowWing, &LSF::set_ShowWing}, false},
    {&BaseSettingPanel::m_ShowOtherTitle, {&LSF::ShowTitle, &LSF::set_ShowTitle}, true},
    {&BaseSettingPanel::m_ShowOtherBind, {&LSF::ShowBind, &LSF::set_ShowBind}, true},
    {&BaseSettingPanel::m_ShowPetBind, {&LSF::ShowPetBind, &LSF::set_ShowPetBind}, true},
};

// --- base page ---

void BaseSettingPanel::OnCreate() {
    m_MusicSet = UICommonMethod::FindGameObject(sceneObject(), "MusicSet");
    m_MusicOpen = UICommonMethod::FindGameObject(sceneObject(), "MusicSet/Open");
    m_MusicClose = UICommonMethod::FindGameObject(sceneObject(), "MusicSet/Close");
    m_SoundSet = UICommonMethod::FindGameObject(sceneObject(), "SoundSet");
    m_SoundOpen = UICommonMethod::FindGameObject(sceneObject(), "SoundSet/Open");
    m_SoundClose = UICommonMethod::FindGameObject(sceneObject(), "SoundSet/Close");
    OnClick(m_MusicSet.Get(), [this] { MusicClick(); });
    OnClick(m_SoundSet.Get(), [this] { SoundClick(); });
}

void BaseSettingPanel::OnEnable() {
    ShowMarks();
    Refresh();
}

void BaseSettingPanel::OnStart() {
    if (m_IDValue)
        UICommonMethod::SetLabel(m_IDValue.Get(), Format(GameHelpers::Language(kRoleIdLine),
                                                         ChoiceRoleData::instance().usePlayerId()));
    for (Engine::UI::Toggle* level : {m_screenLow.Get(), m_screenMid.Get(), m_screenHigh.Get()})
        OnClick(level, [this, level] { ApplyScreenToggle(level); });
    // From here on the handlers are attached only outside review mode; the role id and the three
    // level toggles work in both. Refresh stops at the same condition.
    if (StoreReviewMgr::IsInReview)
        return;
    OnClick(m_OtherPlayer.Get(), [this] { OtherPlayerClick(); });
    // The handler keeps a reference to the row, which is valid for as long as the program runs
    // because the table is static. A local copy of the row captured this way would be gone by the
    // first click.
    for (const DisplaySwitch& s : kDisplaySwitches)
        OnClick((this->*s.toggle).Get(), [this, &s] { DisplaySwitchClick(s); });
    SetToggle(m_Wings.Get(), SaveFile().ShowWing());
}

void BaseSettingPanel::ShowMarks() {
    const bool music = SaveFile().PlayMusic();
    UICommonMethod::SetActive(m_MusicOpen.Get(), music);
    UICommonMethod::SetActive(m_MusicClose.Get(), !music);
    const bool sound = SaveFile().PlayMusicFX();
    UICommonMethod::SetActive(m_SoundOpen.Get(), sound);
    UICommonMethod::SetActive(m_SoundClose.Get(), !sound);
}

void BaseSettingPanel::Refresh() {
    const int level = SaveFile().screenNumLevel();
    // 2 is high, 1 is mid and every other number falls back to low. A stored 7 therefore selects
    // low, and with that toggle assigned the next line writes 0 back to the save.
    m_curScreenTog = level == 2 ? m_screenHigh : level == 1 ? m_screenMid : m_screenLow;
    // This does more than draw the toggle: it also sets the level in GameGlobalData and the save,
    // so opening the page is enough to apply the stored level.
    ApplyScreenToggle(m_curScreenTog.Get());
    if (StoreReviewMgr::IsInReview)
        return;
    SetToggle(m_OtherPlayer.Get(), GameGlobalData::instance().m_isShowPlayerMesh);
    for (const DisplaySwitch& s : kDisplaySwitches)
        s.flag.Show((this->*s.toggle).Get());
}

// Turns all three levels off, then turns on the one whose object name matches. The array position
// doubles as the SettingTogType value and as the saved number, so the order low, mid, high must
// stay: a click on mid matches at i = 1, which is cast to the type and saved as 1. With a null
// toggle all levels end up off, while the type and the saved level keep their old values.
void BaseSettingPanel::ApplyScreenToggle(Engine::UI::Toggle* toggle) {
    Engine::UI::Toggle* levels[] = {m_screenLow.Get(), m_screenMid.Get(), m_screenHigh.Get()};
    for (Engine::UI::Toggle* level : levels)
        SetToggle(level, false);
    if (!toggle)
        return;
    const std::string& name = toggle->sceneObject()->name();
    for (int i = 0; i < 3; ++i) {
        if (!levels[i] || levels[i]->sceneObject()->name() != name)
            continue;
        levels[i]->set_value(true);
        m_screenType = static_cast<SettingTogType>(i);
        GameGlobalData::instance().set_ShowPlayerType(m_screenType);
        SaveFile().set_screenNumLevel(i);
    }
}

// The save is changed first, since ShowMarks and the audio call both read the new value back from
// it. SoundClick follows the same order.
void BaseSettingPanel::MusicClick() {
    SaveFile().set_PlayMusic(!SaveFile().PlayMusic());
    ShowMarks();
    AudioPlayHelper::SetIsPlayMusic(SaveFile().PlayMusic());
}

void BaseSettingPanel::SoundClick() {
    SaveFile().set_PlayMusicFX(!SaveFile().PlayMusicFX());
    ShowMarks();
    AudioPlayHelper::SetIsPlaySFX(SaveFile().PlayMusicFX());
}

void BaseSettingPanel::DisplaySwitchClick(const DisplaySwitch& s) {
    // A refused click leaves before Flip, so the saved flag is untouched. The wings row has
    // needsMapAllowance false and never asks the map.
    if (s.needsMapAllowance && !MapAllowsDisplaySwitches())
        return;
    s.flag.Flip((this->*s.toggle).Get());
}

void BaseSettingPanel::WingsClick() {
    DisplaySwitchClick(kDisplaySwitches[0]);
}

void BaseSettingPanel::OtherPlayerClick() {
    if (!MapAllowsDisplaySwitches())
        return;
    GameGlobalData& global = GameGlobalData::instance();
    // This flag lives in GameGlobalData and is not written to the save file here. It is flipped
    // before the event goes out, so listeners that read it see the new value.
    global.m_isShowPlayerMesh = !global.m_isShowPlayerMesh;
    SetToggle(m_OtherPlayer.Get(), global.m_isShowPlayerMesh);
    SEM::instance().OnEvent(Scene::SceneEventEnum::ShowPlayerTypeChange);
}

void BaseSettingPanel::TitleClick() {
    DisplaySwitchClick(kDisplaySwitches[1]);
}

void BaseSettingPanel::BindClick() {
    DisplaySwitchClick(kDisplaySwitches[2]);
}

void BaseSettingPanel::PetBindClick() {
    DisplaySwitchClick(kDisplaySwitches[3]);
}

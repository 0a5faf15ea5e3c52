#include "app/settings/BaseSettingPanel.h"

#include <functional>
#include <string>

#include "app/LocallySaveFile.h"
#include "core/GameGlobalData.h"
#include "core/audio/AudioManager.h"
#include "helpers/GameHelpers.h"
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

const Engine::ClassInfo<PickupSetting> PickupSetting::s_class =
    Engine::ClassInfo<PickupSetting>("PickupSetting")
        .Field("drugToggle", &PickupSetting::drugToggle)
        .Field("matToggle", &PickupSetting::matToggle)
        .Field("moneyToggle", &PickupSetting::moneyToggle)
        .Field("equWhiteToggle", &PickupSetting::equWhiteToggle)
        .Field("equGreenToggle", &PickupSetting::equGreenToggle)
        .Field("equBlueToggle", &PickupSetting::equBlueToggle)
        .Field("equPurpleToggle", &PickupSetting::equPurpleToggle)
        .Field("equGoldToggle", &PickupSetting::equGoldToggle)
        .Field("otherToggle", &PickupSetting::otherToggle);

namespace {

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

void OnClick(Engine::Component* component, std::function<void()> action) {
    if (component)
        OnClick(component->sceneObject(), std::move(action));
}

bool MapAllowsDisplaySwitches() {
    return GameHelpers::instance().GetMapTypeCanHandle(false);
}

}  // namespace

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
        UICommonMethod::SetLabel(m_IDValue.Get(), std::to_string(ChoiceRoleData::instance().usePlayerId()));
    for (Engine::UI::Toggle* level : {m_screenLow.Get(), m_screenMid.Get(), m_screenHigh.Get()})
        OnClick(level, [this, level] { ApplyScreenToggle(level); });
    if (StoreReviewMgr::IsInReview)
        return;
    OnClick(m_Wings.Get(), [this] { WingsClick(); });
    OnClick(m_OtherPlayer.Get(), [this] { OtherPlayerClick(); });
    OnClick(m_ShowOtherTitle.Get(), [this] { TitleClick(); });
    OnClick(m_ShowOtherBind.Get(), [this] { BindClick(); });
    OnClick(m_ShowPetBind.Get(), [this] { PetBindClick(); });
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
    m_curScreenTog = level == 2 ? m_screenHigh : level == 1 ? m_screenMid : m_screenLow;
    ApplyScreenToggle(m_curScreenTog.Get());
    if (StoreReviewMgr::IsInReview)
        return;
    SetToggle(m_Wings.Get(), SaveFile().ShowWing());
    SetToggle(m_OtherPlayer.Get(), GameGlobalData::instance().m_isShowPlayerMesh);
    SetToggle(m_ShowOtherTitle.Get(), SaveFile().ShowTitle());
    SetToggle(m_ShowOtherBind.Get(), SaveFile().ShowBind());
    SetToggle(m_ShowPetBind.Get(), SaveFile().ShowPetBind());
}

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

void BaseSettingPanel::WingsClick() {
    SetToggle(m_Wings.Get(), !SaveFile().ShowWing());
    SaveFile().set_ShowWing(!SaveFile().ShowWing());
}

void BaseSettingPanel::OtherPlayerClick() {
    if (!MapAllowsDisplaySwitches())
        return;
    GameGlobalData& global = GameGlobalData::instance();
    global.m_isShowPlayerMesh = !global.m_isShowPlayerMesh;
    SetToggle(m_OtherPlayer.Get(), global.m_isShowPlayerMesh);
    SEM::instance().OnEvent(Scene::SceneEventEnum::ShowPlayerTypeChange);
}

void BaseSettingPanel::TitleClick() {
    if (!MapAllowsDisplaySwitches())
        return;
    SetToggle(m_ShowOtherTitle.Get(), !SaveFile().ShowTitle());
    SaveFile().set_ShowTitle(!SaveFile().ShowTitle());
}

void BaseSettingPanel::BindClick() {
    if (!MapAllowsDisplaySwitches())
        return;
    SetToggle(m_ShowOtherBind.Get(), !SaveFile().ShowBind());
    SaveFile().set_ShowBind(!SaveFile().ShowBind());
}

void BaseSettingPanel::PetBindClick() {
    if (!MapAllowsDisplaySwitches())
        return;
    SetToggle(m_ShowPetBind.Get(), !SaveFile().ShowPetBind());
    SaveFile().set_ShowPetBind(!SaveFile().ShowPetBind());
}

// --- auto pick-up ---

void PickupSetting::OnStart() {
    struct Switch {
        Engine::SceneObject* object;
        bool (LocallySaveFile::*get)() const;
        void (LocallySaveFile::*set)(bool);
    };
    const Switch switches[] = {
        {drugToggle.Get(), &LocallySaveFile::DrugPickup, &LocallySaveFile::set_DrugPickup},
        {matToggle.Get(), &LocallySaveFile::PropPickup, &LocallySaveFile::set_PropPickup},
        {moneyToggle.Get(), &LocallySaveFile::MoneyPickup, &LocallySaveFile::set_MoneyPickup},
        {equWhiteToggle.Get(), &LocallySaveFile::EquWhitePickup, &LocallySaveFile::set_EquWhitePickup},
        {equGreenToggle.Get(), &LocallySaveFile::EquGreenPickup, &LocallySaveFile::set_EquGreenPickup},
        {equBlueToggle.Get(), &LocallySaveFile::EquBluePickup, &LocallySaveFile::set_EquBluePickup},
        {equPurpleToggle.Get(), &LocallySaveFile::EquPurplePickup, &LocallySaveFile::set_EquPurplePickup},
        {equGoldToggle.Get(), &LocallySaveFile::EquGoldPickup, &LocallySaveFile::set_EquGoldPickup},
        {otherToggle.Get(), &LocallySaveFile::OtherPickup, &LocallySaveFile::set_OtherPickup},
    };
    for (const Switch& s : switches) {
        if (!s.object)
            continue;
        Engine::Ref<Engine::UI::Toggle> toggle = s.object->GetComponent<Engine::UI::Toggle>();
        OnClick(s.object, [toggle, get = s.get, set = s.set] {
            const bool now = (SaveFile().*get)();
            SetToggle(toggle.Get(), !now);
            (SaveFile().*set)(!now);
        });
    }
    for (const Switch& s : switches)
        if (s.object)
            SetToggle(s.object->GetComponent<Engine::UI::Toggle>(), (SaveFile().*s.get)());
}

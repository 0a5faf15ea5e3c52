#include "ui/framework/UISystemSettingBroadcastEvent.h"

#include "core/Hooks.h"
#include "helpers/LocallySaveFile.h"

// The save file's display switches reach the settings hub's listeners.
ORRIN_REGISTER {
    LocallySaveFile::OnShowTitle().Set(
        [](bool v) { UISSBE::instance().OnEvent(SettingBroadcast::SetHeadBindTitle, v); });
    LocallySaveFile::OnShowBind().Set(
        [](bool v) { UISSBE::instance().OnEvent(SettingBroadcast::BindShowHide, v); });
    LocallySaveFile::OnShowPetBind().Set(
        [](bool v) { UISSBE::instance().OnEvent(SettingBroadcast::PetBindShowHide, v); });
}

#pragma once

#include "core/Hooks.h"
#include "ui/framework/SettingBtnType.h"

// The app shell's windows that the parts below it open; the app fills these.
struct AppWindows {
    // The settings window (normal style and camera), on a page.
    static Hooks::Hook<void(SettingBtnType)>& OpenSettings();
    // The resource download window (normal style and camera).
    static Hooks::Hook<void()>& OpenDownload();
};

/*
 * Gives out two function-local static hooks, built on first call and shared by every caller.
 */
#include "ui/framework/AppWindows.h"

Hooks::Hook<void(SettingBtnType)>& AppWindows::OpenSettings() {
    static Hooks::Hook<void(SettingBtnType)> hook;
    return hook;
}

Hooks::Hook<void()>& AppWindows::OpenDownload() {
    static Hooks::Hook<void()> hook;
    return hook;
}

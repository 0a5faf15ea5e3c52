#include "login/EnterGame.h"

#include "app/HotFixManager.h"

void EnterGame::AfterOnEnter() {
    HotFixManager::CallStaticMethod("HotFix.HFEnterGame", "AfterOnEnter");
}

/*
 * Locks a sort button after a press and counts down on its label until it may be pressed again.
 * The lock flag and the remaining time belong to the caller, and the owner's repeating
 * "ChangeTime" call drives the countdown.
 */
#include "items/windows/SortCountdown.h"

#include <string>

#include "helpers/GameHelpers.h"
#include "net/MapServer.h"
#include "platform/Behaviour.h"
#include "platform/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "protocol/block_16xxx.pb.h"

namespace SortCountdown {

namespace {

const Engine::Color kRed{1, 0, 0, 1};
const Engine::Color kCaption{0.87058824f, 0.81960785f, 0.74509805f, 1};

}  // namespace

void Press(Engine::Behaviour& owner, std::int32_t packageType, bool& changeOk, int time,
           Engine::UI::Button* button, Engine::UI::Label* label) {
    if (!changeOk)
        return;
    ProtoNetWorkMessage::c2gs_bag_sort request;
    request.set_type(packageType);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_bag_sort);
    if (button)
        button->set_isEnabled(false);
    // Blocks further presses even when there is no button to disable.
    changeOk = false;
    if (label) {
        label->set_text(std::to_string(time));
        label->set_color(kRed);
    }
    // Started by name, first after one second and then each second, so the owner needs a method
    // known as "ChangeTime".
    owner.InvokeRepeating("ChangeTime", 1, 1);
}

void Tick(Engine::Behaviour& owner, int captionText, bool& changeOk, int& time, Engine::UI::Button* button,
          Engine::UI::Label* label) {
    --time;
    if (time > 0) {
        if (label)
            label->set_text(std::to_string(time));
        return;
    }
    if (button)
        button->set_isEnabled(true);
    changeOk = true;
    // Refilled for the next round. A time of 3 shows 3, 2, 1, and the third tick restores the
    // caption.
    time = kSeconds;
    if (label) {
        label->set_text(GameHelpers::GetLanguageString(captionText));
        label->set_color(kCaption);
    }
    owner.CancelInvoke("ChangeTime");
}

}  // namespace SortCountdown

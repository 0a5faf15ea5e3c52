/*
 * Turns the server's answer to a one-key finish into a single UI event: code 1 refreshes the
 * materials page, codes 2 and 3 each show their own message.
 */
#include "instance/OneKeyFinishProcesser.h"

#include "core/Finder.h"
#include "helpers/GameHelpers.h"
#include "ui/framework/UIEventManager.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_onekey_finish_single_copy);

namespace NetWorkMessage {

void Processergs2c_onekey_finish_single_copy::process() {
    switch (m_ProtoObj->code()) {
        case 1:
            UIEM::instance().OnEvent(UIEventEnum::CopyMaterialsOneKeyRefresh);
            break;
        case 2:
            UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(70159));
            break;
        case 3:
            UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(304801005));
            break;
        // Any other code is dropped silently, so a new result stays invisible until it gets a case
        // here.
        default:
            break;
    }
}

}  // namespace NetWorkMessage

/*
 * Turns the four incoming mail messages into changes of MailManager and then tells the interface
 * about them. The manager is updated before any event goes out, so a listener to MailAdd, MailOpen
 * or MailDelete already finds the new list. Read and delete events carry the mail id, while
 * MailAdd carries nothing.
 */
#include "social/MailProcessers.h"

#include <algorithm>
#include <memory>

#include "core/Finder.h"
#include "core/audio/AudioManager.h"
#include "social/MailManager.h"
#include "ui/framework/UIEventManager.h"
#include "ui/hud/NewTipsManager.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_mail_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_all_mails);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_mail_op);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_get_mail_items);

namespace NetWorkMessage {

void Processergs2c_mail_info::process() {
    MailManager::instance().Add(*m_ProtoObj);
    UIEM::instance().OnEvent(UIEventEnum::MailAdd);
    // The tip is left out while the social window's page is set to Mail. The has_mail test matches
    // the guard in Add, so a message that added nothing raises no tip.
    if (m_ProtoObj->has_mail() && MailManager::m_SocialType != static_cast<int>(eSocialType::Mail))
        UIEM::instance().OnEvent(UIEventEnum::AddNewTips,
                                 std::make_shared<NewTipsData>(NewTipsType::Tips_Mall, 1, std::int32_t{0}));
}

void Processergs2c_all_mails::process() {
    MailManager::instance().Init(*m_ProtoObj);
    const auto& mails = m_ProtoObj->mails();
    // One tip is added however many mails are unread: three unread mails give the same single tip
    // as one.
    if (std::any_of(mails.begin(), mails.end(), [](const auto& m) { return m.read_state() == 0; }))
        NewTipsManager::instance().AddTipsData(
            std::make_shared<NewTipsData>(NewTipsType::Tips_Mall, 0, std::int32_t{0}));
}

void Processergs2c_mail_op::process() {
    const std::int64_t id = m_ProtoObj->mail_id();
    switch (m_ProtoObj->op_type()) {
        case 1:
            MailManager::instance().SetOpenMail(id);
            UIEM::instance().OnEvent<std::int64_t>(UIEventEnum::MailOpen, id);
            break;
        case 2:
            MailManager::instance().DeleteMail(id);
            UIEM::instance().OnEvent<std::int64_t>(UIEventEnum::MailDelete, id);
            break;
        default:
            break;
    }
}

void Processergs2c_get_mail_items::process() {
    const std::int64_t id = m_ProtoObj->mail_id();
    // A take is handled as a deletion. If the id is no longer in the list, DeleteMail removes
    // nothing, and the event and sound still follow.
    MailManager::instance().DeleteMail(id);
    UIEM::instance().OnEvent<std::int64_t>(UIEventEnum::MailDelete, id);
    AudioPlayHelper::PlaySFX(kTakeSound);
}

}  // namespace NetWorkMessage

/*
 * Keeps the client's copy of the mailbox in step with the server. A full list replaces everything,
 * a single mail goes in at the front, and a confirmed read or deletion changes one entry found by
 * its id. Each of these changes ends in CheckIsExistNewMail, which recomputes the flag and
 * refreshes the dots. Device only sends a request and leaves the list as it is.
 */
#include "social/MailManager.h"

#include <algorithm>

#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "protocol/GameCode.h"
#include "ui/reddot/ZRedDotMgr.h"

MailItemData::MailItemData(const ProtoNetWorkMessage::mail_info& info)
    : m_isOpen(info.read_state() == 1), m_data(info) {
    for (const auto& item : info.items())
        m_attachment.emplace_back(item.item_data_id(), item.num(), false);
}

void MailItemData::Device() const {
    ProtoNetWorkMessage::c2gs_mail_op request;
    request.set_op_type(2);
    request.set_mail_id(mailId());
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_mail_op);
}

void MailManager::Init(const ProtoNetWorkMessage::gs2c_all_mails& msg) {
    m_data.clear();
    for (const auto& mail : msg.mails())
        m_data.push_back(std::make_shared<MailItemData>(mail));
    // Mails sent in the same second keep the order the server listed them in.
    std::stable_sort(m_data.begin(), m_data.end(), &MailManager::Comparison);
    CheckIsExistNewMail();
}

void MailManager::Add(const ProtoNetWorkMessage::gs2c_mail_info& msg) {
    // Reading an unset message field in protobuf yields a default instance, which would enter the
    // list as a blank mail.
    if (!msg.has_mail())
        return;
    // No sort follows, so newest-first order relies on the new mail being at least as recent as
    // the current first one.
    m_data.insert(m_data.begin(), std::make_shared<MailItemData>(msg.mail()));
    CheckIsExistNewMail();
}

void MailManager::SetOpenMail(std::int64_t mailId) {
    for (const auto& mail : m_data)
        if (mail->mailId() == mailId) {
            mail->m_isOpen = true;
            break;
        }
    CheckIsExistNewMail();
}

void MailManager::DeleteMail(std::int64_t mailId) {
    for (auto it = m_data.begin(); it != m_data.end(); ++it)
        if ((*it)->mailId() == mailId) {
            (*it)->Destroy();
            // The erase invalidates the iterator, so the loop must stop right after it. Destroy
            // comes first so that code still holding the shared pointer can see the deletion
            // through isDelete.
            m_data.erase(it);
            break;
        }
    CheckIsExistNewMail();
}

void MailManager::CheckIsExistNewMail() {
    // Set before the dots are refreshed, so that whatever reads it during the refresh gets the new
    // value.
    isExistNewMail =
        std::any_of(m_data.begin(), m_data.end(), [](const auto& m) { return !m->isOpen(); }) ||
        std::any_of(m_data.begin(), m_data.end(), [](const auto& m) { return !m->attachment().empty(); });
    RedDot::ZRedDotMgr::instance().UpdateRedDot(
        {RedDot::ZRedDotEnum::Mail, RedDot::ZRedDotEnum::Social, RedDot::ZRedDotEnum::MainMail});
}

bool MailManager::Comparison(const std::shared_ptr<MailItemData>& a, const std::shared_ptr<MailItemData>& b) {
    // The comparison must stay strict: with >=, two equal times would each sort before the other,
    // which std::stable_sort does not allow.
    return a->data().send_time() > b->data().send_time();
}

ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("MailManager", [] { EnterGameSteps::Forget<MailManager>(); });
}

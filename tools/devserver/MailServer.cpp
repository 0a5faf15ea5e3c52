/*
 * Holds a mailbox for each role and answers two requests, one that reads or deletes a mail and one
 * that takes the items of several. PushAfterEntry reaches the box through Of, which fills a new
 * one with three letters, and sends it whole; Deliver adds a single mail later and pushes it.
 * Handle looks boxes up but never creates one. Mail ids come from one counter shared by all roles,
 * and the paths that may change a box mark the role in m_marks.
 */
#include "MailServer.h"
#include "GameCodeId.h"

#include <algorithm>

#include "ItemStore.h"
#include "protocol/GameCode.h"
#include "protocol/block_15xxx.pb.h"

namespace DevServer {

namespace {

// A request for mails the box does not hold: told as a floating line, "该邮件不存在".
void MailGone(const MailServer::Send& send) {
    ProtoNetWorkMessage::gs2c_chat_system tip;
    tip.set_display_type(1);
    tip.add_args()->set_language_id(9800004);
    send(Id(ProtoNetWorkMessage::GameCode::cmd_gs2c_chat_system), tip);
}

using ProtoNetWorkMessage::GameCode;

ProtoNetWorkMessage::mail_info Letter(std::int64_t id, const std::string& title, const std::string& content,
                                      int read, std::int64_t sent) {
    ProtoNetWorkMessage::mail_info mail;
    mail.set_id(id);
    mail.set_title(title);
    mail.set_content(content);
    mail.set_send_name("系统");
    mail.set_read_state(read);
    mail.set_send_time(sent);
    // Expiry counts from the sending time, not from now: the notice, dated a day back, has six of
    // its seven days left.
    mail.set_expire_time(sent + MailServer::kExpireSeconds);
    return mail;
}

}  // namespace

std::vector<ProtoNetWorkMessage::mail_info>& MailServer::Of(std::int64_t role, std::int64_t now) {
    // Marked on every call, since the caller gets a reference through which it can change the box.
    m_marks.Mark(role);
    // Only a missing box is filled, so a role that has emptied its box does not get the three
    // letters again.
    auto [it, fresh] = m_boxes.try_emplace(role);
    if (fresh) {
        it->second.push_back(Letter(m_nextId++, "开服公告", "新区已开启，欢迎各位勇士。", 1, now - 86400));
        it->second.push_back(
            Letter(m_nextId++, "欢迎来到新手村", "祝你一路顺风，早日成为一方强者。", 0, now - 3600));
        ProtoNetWorkMessage::mail_info gift =
            Letter(m_nextId++, "新手礼包", "送你几瓶药水，路上用得着。", 0, now - 60);
        auto* item = gift.add_items();
        item->set_item_data_id(kGiftItem);
        item->set_num(kGiftCount);
        it->second.push_back(gift);
    }
    return it->second;
}

void MailServer::PushAfterEntry(std::int64_t role, std::int64_t nowSeconds, const Send& send) {
    ProtoNetWorkMessage::gs2c_all_mails all;
    for (const auto& mail : Of(role, nowSeconds))
        *all.add_mails() = mail;
    send(Id(GameCode::cmd_gs2c_all_mails), all);
}

void MailServer::Deliver(std::int64_t role, ProtoNetWorkMessage::mail_info mail, const Send& send) {
    // Replaces whatever id the caller set, and comes before both copies, so the stored mail and
    // the pushed one carry the same id.
    mail.set_id(m_nextId++);
    m_boxes[role].push_back(mail);
    m_marks.Mark(role);
    if (m_touch)
        m_touch(role);
    ProtoNetWorkMessage::gs2c_mail_info push;
    *push.mutable_mail() = mail;
    send(Id(GameCode::cmd_gs2c_mail_info), push);
}

bool MailServer::Handle(std::int64_t role, int id, const std::string& body, const Send& send) {
    // Tested before the mark below, so messages meant for other handlers do not mark the role as
    // changed.
    if (id != Id(GameCode::cmd_c2gs_mail_op) && id != Id(GameCode::cmd_c2gs_get_mail_items))
        return false;
    m_marks.Mark(role);
    // A role that never entered has no mailbox yet; its requests find nothing.
    const auto found = m_boxes.find(role);
    if (found == m_boxes.end())
        return true;
    auto& box = found->second;
    // Gives box.end() for an unknown id. Erasing from the vector invalidates its result, so
    // nothing may use the iterator after that.
    const auto find = [&box](std::int64_t mailId) {
        return std::find_if(box.begin(), box.end(), [mailId](const auto& m) { return m.id() == mailId; });
    };
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_mail_op: {
            ProtoNetWorkMessage::c2gs_mail_op request;
            if (!request.ParseFromString(body))
                return true;
            const auto it = find(request.mail_id());
            if (it == box.end()) {
                MailGone(send);
                return true;
            }
            // Operation 1 marks the mail read and 2 deletes it if it carries no items. Other
            // operations, and deleting a mail with items, end without a reply.
            if (request.op_type() == 1)
                it->set_read_state(1);
            else if (request.op_type() == 2 && it->items_size() == 0)
                box.erase(it);
            else
                return true;
            ProtoNetWorkMessage::gs2c_mail_op reply;
            reply.set_op_type(request.op_type());
            // The id is taken from the request because the mail itself may just have been erased.
            reply.set_mail_id(request.mail_id());
            send(Id(GameCode::cmd_gs2c_mail_op), reply);
            return true;
        }
        case GameCode::cmd_c2gs_get_mail_items: {
            ProtoNetWorkMessage::c2gs_get_mail_items request;
            if (!request.ParseFromString(body))
                return true;
            // Told once, and only if none of the ids is in the box; an empty list counts as such.
            // In a mixed list the unknown ids are passed over silently.
            if (std::none_of(request.mail_ids().begin(), request.mail_ids().end(),
                             [&](std::int64_t mailId) { return find(mailId) != box.end(); }))
                MailGone(send);
            for (std::int64_t mailId : request.mail_ids()) {
                // Searched afresh for each id because the erase below shifts the vector. An id
                // listed twice is gone the second time, so its items are given once.
                const auto it = find(mailId);
                if (it == box.end() || it->items_size() == 0)
                    continue;
                bool room = true;
                for (const auto& item : it->items())
                    room = room && m_items.HasRoom(role, item.item_data_id(), item.num());
                // One item without room keeps the whole mail, and no reply is sent for it; the
                // other mails in the request are still tried.
                if (!room)
                    continue;
                for (const auto& item : it->items())
                    m_items.Gain(role, item.item_data_id(), item.num(), send);
                // Erased only after its items were handed out, since the loop above reads them
                // from the mail.
                box.erase(it);
                ProtoNetWorkMessage::gs2c_get_mail_items reply;
                reply.set_mail_id(mailId);
                send(Id(GameCode::cmd_gs2c_get_mail_items), reply);
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace DevServer

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/SingleInstance.h"
#include "items/model/PropData.h"
#include "protocol/block_24xxx.pb.h"

// The social window's pages.
enum class eSocialType : int { None = 0, Friend = 1, Mail = 2 };

// One mail of the mailbox, as received, with its attachments as item records.
class MailItemData {
public:
    explicit MailItemData(const ProtoNetWorkMessage::mail_info& info);

    const ProtoNetWorkMessage::mail_info& data() const { return m_data; }
    const std::vector<PropData>& attachment() const { return m_attachment; }
    bool isOpen() const { return m_isOpen; }
    bool isDelete() const { return m_isDelete; }
    std::int64_t mailId() const { return m_data.id(); }

    // Asks the server to delete this mail.
    void Device() const;
    void Destroy() { m_isDelete = true; }

    bool m_isOpen = false;
    ProtoNetWorkMessage::mail_info m_data;
    std::vector<PropData> m_attachment;
    bool m_isDelete = false;
};

// The mailbox of the role in play, newest first, and the page the social window opens on. The
// client never drops a mail itself: the server confirms every read, deletion and take.
class MailManager : public SingleInstance::SingleInstance<MailManager> {
public:
    // The page the social window shows when it opens (an eSocialType); only its close button sets
    // it back to Friend.
    static inline int m_SocialType = static_cast<int>(eSocialType::Friend);

    const std::vector<std::shared_ptr<MailItemData>>& data() const { return m_data; }
    std::size_t Count() const { return m_data.size(); }

    void Init(const ProtoNetWorkMessage::gs2c_all_mails& msg);
    void Add(const ProtoNetWorkMessage::gs2c_mail_info& msg);
    void SetOpenMail(std::int64_t mailId);
    void DeleteMail(std::int64_t mailId);
    // Unread mail or mail still carrying attachments lights the mail dots.
    void CheckIsExistNewMail();
    // Newest first.
    static bool Comparison(const std::shared_ptr<MailItemData>& a, const std::shared_ptr<MailItemData>& b);
    void Reset() {}

    std::vector<std::shared_ptr<MailItemData>> m_data;
    // Some mail is unread or still carries attachments.
    bool isExistNewMail = false;
};

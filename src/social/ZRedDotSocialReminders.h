#pragma once

#include "ui/reddot/ZRedDot.h"

// The red-dot reminders of friends, mail and chat.

namespace RedDot {

class ZRedDotFriend : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotMail : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotSocial : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

// The private-chat dot. The chat window forces its state; the check asks the chat store.
class ZRedDotPrivateChat : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
    void ChangeStateReminder(bool isShow);

    // Not read by the check.
    bool isUnread = false;
};

}  // namespace RedDot

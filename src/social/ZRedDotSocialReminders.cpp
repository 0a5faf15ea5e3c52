/*
 * Answers whether the friend, mail and chat dots are lit by asking the managers anew on each
 * check, so no result is kept here.
 */
#include "social/ZRedDotSocialReminders.h"

#include "social/FriendManager.h"
#include "social/MailManager.h"
#include "social/SMSManager.h"
#include "ui/reddot/ZRedDotMgr.h"

namespace RedDot {

// Friend and MainFriend share a class, as do Mail and MainMail, so each pair follows one
// condition.
ORRIN_REGISTER {
    ZRedDotMgr::RegisterReminder<ZRedDotFriend>(ZRedDotEnum::Friend);
    ZRedDotMgr::RegisterReminder<ZRedDotFriend>(ZRedDotEnum::MainFriend);
    ZRedDotMgr::RegisterReminder<ZRedDotMail>(ZRedDotEnum::Mail);
    ZRedDotMgr::RegisterReminder<ZRedDotMail>(ZRedDotEnum::MainMail);
    ZRedDotMgr::RegisterReminder<ZRedDotSocial>(ZRedDotEnum::Social);
    ZRedDotMgr::RegisterReminder<ZRedDotPrivateChat>(ZRedDotEnum::PrivateChat);
}

bool ZRedDotFriend::CheckDotState() {
    return FriendManager::instance().isExistNewValidate();
}

bool ZRedDotMail::CheckDotState() {
    return MailManager::instance().isExistNewMail;
}

bool ZRedDotSocial::CheckDotState() {
    return FriendManager::instance().isExistNewValidate() || MailManager::instance().isExistNewMail;
}

bool ZRedDotPrivateChat::CheckDotState() {
    return SMSManager::instance().IsUnread;
}

void ZRedDotPrivateChat::ChangeStateReminder(bool isShow) {
    isUnread = isShow;
    // ShowHideDot may be unset; the flag is stored all the same.
    if (ShowHideDot)
        ShowHideDot(isShow);
}

}  // namespace RedDot

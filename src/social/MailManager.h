#pragma once

#include "core/SingleInstance.h"

// The mail of the role in play; dropped at each role change. The social subsystem fills it.
// The social window's pages; only the page the HUD opens is named so far.
enum class eSocialType : int { Mail = 2 };

class MailManager : public SingleInstance::SingleInstance<MailManager> {
public:
    // The page the social window shows when it opens.
    static inline int m_SocialType = 0;
    // Unread mail, as the last mail check found.
    bool isExistNewMail = false;
};

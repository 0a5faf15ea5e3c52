#pragma once

#include "core/SingleInstance.h"

// The mail of the role in play; dropped at each role change. The social subsystem fills it.
class MailManager : public SingleInstance::SingleInstance<MailManager> {
public:
    // Unread mail, as the last mail check found.
    bool isExistNewMail = false;
};

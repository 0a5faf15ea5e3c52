/*
 * Hands each decoded elite challenge message to EliteChallengeManager, which holds all the logic;
 * nothing is kept here.
 */
#include "tasks/EliteChallengeProcessers.h"

#include "core/Finder.h"
#include "tasks/EliteChallengeManager.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_EliteChallenge_Data);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_EliteChallenge_update_progress);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_EliteChallenge_get_reward);

namespace NetWorkMessage {

void Processergs2c_EliteChallenge_Data::process() {
    // InitData takes a pointer and returns at once on null, whereas the two processors below
    // dereference the message and need it set.
    EliteChallengeManager::instance().InitData(m_ProtoObj.get());
}

void Processergs2c_EliteChallenge_update_progress::process() {
    EliteChallengeManager::instance().UpdateEliteChallengeProgress(*m_ProtoObj);
}

void Processergs2c_EliteChallenge_get_reward::process() {
    EliteChallengeManager::instance().ReceiveRewardState(*m_ProtoObj);
}

}  // namespace NetWorkMessage

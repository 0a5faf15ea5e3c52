/*
 * Turns two server messages, a team application and a league invitation, into tips on the main
 * view. Each handler packs what the tip needs into a NewTipsData and raises AddNewTips with it.
 */
#include "ui/hud/HudProcessers.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/DebugHelper.h"
#include "core/Finder.h"
#include "social/TeamManager.h"
#include "ui/framework/UIEventManager.h"
#include "ui/hud/NewTipsManager.h"

namespace NetWorkMessage {

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_team_apply_add);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_notice_league_invite);

void Processergs2c_team_apply_add::process() {
    const ProtoNetWorkMessage::gs2c_team_apply_add& msg = *m_ProtoObj;
    // An unset protobuf submessage reads as a default object, so without this check an applicant
    // with id 0 would be added.
    if (!msg.has_apply_info()) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::UI, "gs2c_team_apply_add without apply_info; no notice");
        return;
    }
    const std::int64_t applicant = msg.apply_info().id();
    // The applicant is recorded before the tip is raised; the tip itself carries only the id as
    // its key.
    TeamManager::instance().AddRequestPlayer(msg.apply_info());
    UIEM::instance().OnEvent(UIEventEnum::AddNewTips,
                             std::make_shared<NewTipsData>(NewTipsType::Tips_Team, 1, NewTipsKey(applicant)));
}

void Processergs2c_notice_league_invite::process() {
    const ProtoNetWorkMessage::gs2c_notice_league_invite& msg = *m_ProtoObj;
    // The fields are copied out of the message, so the tip does not depend on the message's
    // lifetime.
    auto invite = std::make_shared<LeagueInvite>();
    invite->invitor = msg.invite_name();
    invite->leaugename = msg.league_name();
    invite->leagueid = msg.league_id();
    UIEM::instance().OnEvent(
        UIEventEnum::AddNewTips,
        std::make_shared<NewTipsData>(NewTipsType::Tips_UnionAccept, 1,
                                      NewTipsKey(std::shared_ptr<const LeagueInvite>(std::move(invite)))));
}

}  // namespace NetWorkMessage

/*
 * Checks whether the ghost feature is open and sends its information requests. Both the check and
 * ReqAll depend on the same constant row, while ReqMoYuInfo sends without checking it.
 */
#include "growth/MoHunMgr.h"

#include <algorithm>
#include <string>

#include "app/net/MapServer.h"
#include "config/tables/GlobalTunables.h"
#include "helpers/GameHelpers.h"
#include "protocol/block_324xx.pb.h"

#include "growth/ConstOpenCheck.h"

namespace {
// Shared by isOpen and ReqAll, so both follow the same row.
constexpr int kOpenRow = 189;
}

// The flag is ignored: no tip is shown from here.
bool MoHunMgr::isOpen(bool isTips) const {
    (void)isTips;
    return Growth::OpenByConstRow(kOpenRow);
}

void MoHunMgr::ReqMoYuInfo() {
    const ProtoNetWorkMessage::c2gs_ghost_copy_info request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_ghost_copy_info);
}

void MoHunMgr::ReqAll() {
    // Merges, then days: "0;30" opens on server day 30, "1;3" on the third day after the first
    // merge. A malformed value fails the request (and is logged by the caller).
    const ConstDefineDef* row = ConstDefineDefManagerInstance::instance().GetDataByID(kOpenRow);
    // Without the row nothing is sent, the same as for a feature that is not open yet.
    if (!row)
        return;
    // A copy, because the separators are rewritten below and the table row must keep its text.
    std::string open = row->m_value_list;
    // "0;30" becomes "0,30", the form handed to the check.
    std::replace(open.begin(), open.end(), ';', ',');
    if (!GameHelpers::CheckSystemisOpen(open))
        return;
    MapServer& server = MapServer::instance();
    const ProtoNetWorkMessage::c2gs_ghost_info info;
    server.Send(&info, ProtoNetWorkMessage::GameCode::cmd_c2gs_ghost_info);
    const ProtoNetWorkMessage::c2gs_ghost_copy_info copy;
    server.Send(&copy, ProtoNetWorkMessage::GameCode::cmd_c2gs_ghost_copy_info);
    const ProtoNetWorkMessage::c2gs_ghost_gift_info gift;
    server.Send(&gift, ProtoNetWorkMessage::GameCode::cmd_c2gs_ghost_gift_info);
}

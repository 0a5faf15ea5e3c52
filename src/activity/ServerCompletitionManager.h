/*
 * Asks the server for open-server data with two requests that carry no fields set, the boss one
 * first; every call sends both again and nothing here waits for a reply.
 */
#pragma once

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_320xx.pb.h"

// The open-server competitions. Only the first requests are here so far.
class ServerCompletitionManager : public SingleInstance::SingleInstance<ServerCompletitionManager> {
public:
    void RequestOpenServerData() {
        const ProtoNetWorkMessage::c2gs_people_boss boss;
        MapServer::instance().Send(&boss, ProtoNetWorkMessage::GameCode::cmd_c2gs_people_boss);
        const ProtoNetWorkMessage::c2gs_openserver_activity activity;
        MapServer::instance().Send(&activity, ProtoNetWorkMessage::GameCode::cmd_c2gs_openserver_activity);
    }
};

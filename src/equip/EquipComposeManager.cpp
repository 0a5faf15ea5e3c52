#include "equip/EquipComposeManager.h"

#include "app/net/MapServer.h"
#include "protocol/block_321xx.pb.h"

void EquipComposeManager::RequestEquipComposeData() {
    ProtoNetWorkMessage::c2gs_receive_compose_data request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_receive_compose_data);
}

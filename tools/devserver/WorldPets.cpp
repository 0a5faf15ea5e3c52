#include <algorithm>
#include <cmath>

#include "GameCodeId.h"
#include "World.h"
#include "protocol/block_14xxx.pb.h"

namespace DevServer {

using ProtoNetWorkMessage::GameCode;

namespace {

// How far behind its master a pet stands.
constexpr double kPetGap = 1.5;
// A pet runs faster than its master walks, so that it catches up once the master stops.
constexpr double kPetPace = 1.5;
// How far the master may stray from where its pet is walking before the pet turns after it.
constexpr double kPetRetarget = 1.0;

double PetDistance(Ground a, Ground b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace

void World::SendPetLook(const Pet& pet, bool first) {
    ProtoNetWorkMessage::gs2c_look_info_pet look;
    look.set_id(pet.id);
    look.set_objtype(pet.objType);
    look.set_master_id(pet.master);
    look.set_data_id(pet.dataId);
    look.set_hp(100);
    look.set_hp_max(100);
    look.set_x(ToWire(pet.pos.x));
    look.set_y(ToWire(pet.pos.z));
    look.set_first(first ? 1 : 0);
    ToMasterAndViewers(pet.master, Id(GameCode::cmd_gs2c_look_info_pet), look);
}

void World::BringPets(std::int64_t masterId) {
    const Unit* master = FindPlayer(masterId);
    if (!master)
        return;
    for (Pet& pet : m_pets) {
        if (pet.master != masterId)
            continue;
        pet.pos = pet.target = master->pos;
        pet.moving = false;
        // The client dropped the pet's unit with the map it left (and, reconnected, its record).
        if (master->sink) {
            ProtoNetWorkMessage::gs2c_pet_info info;
            info.set_id(pet.id);
            info.set_objtype(pet.objType);
            info.set_data_id(pet.dataId);
            info.set_hp(100);
            info.set_hp_max(100);
            master->sink(Id(GameCode::cmd_gs2c_pet_info), info);
        }
        SendPetLook(pet, false);
    }
}

void World::FollowMasters(std::int64_t nowMs) {
    for (Pet& pet : m_pets) {
        const Unit* unit = FindPlayer(pet.master);
        if (!unit)
            continue;
        const Ground master = ReckonedAt(*unit, nowMs);
        if (pet.moving) {
            const double span = static_cast<double>(std::max<std::int64_t>(1, pet.arriveMs - pet.departMs));
            const double k = std::clamp(static_cast<double>(nowMs - pet.departMs) / span, 0.0, 1.0);
            const Ground from = pet.pos;
            const Ground now{from.x + (pet.target.x - from.x) * k, from.z + (pet.target.z - from.z) * k};
            if (nowMs >= pet.arriveMs) {
                pet.pos = pet.target;
                pet.moving = false;
                ProtoNetWorkMessage::gs2c_pet_stop_move stop;
                stop.set_id(pet.id);
                stop.set_pos_x(ToWire(pet.pos.x));
                stop.set_pos_y(ToWire(pet.pos.z));
                ToMasterAndViewers(pet.master, Id(GameCode::cmd_gs2c_pet_stop_move), stop);
            } else if (PetDistance(master, pet.target) <= kPetGap + kPetRetarget) {
                continue;
            } else {
                // The master went on elsewhere: the pet turns after it from where it is.
                pet.pos = now;
                pet.moving = false;
            }
        }
        const double d = PetDistance(master, pet.pos);
        if (d <= kPetGap + 0.5)
            continue;
        const double k = (d - kPetGap) / d;
        pet.target = {pet.pos.x + (master.x - pet.pos.x) * k, pet.pos.z + (master.z - pet.pos.z) * k};
        pet.moving = true;
        pet.departMs = nowMs;
        pet.arriveMs =
            nowMs + static_cast<std::int64_t>((d - kPetGap) / (m_options.playerSpeed * kPetPace) * 1000.0);
        ProtoNetWorkMessage::gs2c_pet_move_info move;
        move.set_id(pet.id);
        move.set_pos_x(ToWire(pet.pos.x));
        move.set_pos_y(ToWire(pet.pos.z));
        move.mutable_pos_infos()->set_x(ToWire(pet.target.x));
        move.mutable_pos_infos()->set_y(ToWire(pet.target.z));
        move.set_time(nowMs);
        ToMasterAndViewers(pet.master, Id(GameCode::cmd_gs2c_pet_move_info), move);
    }
}

}  // namespace DevServer

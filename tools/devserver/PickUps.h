#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <google/protobuf/message.h>

#include "Combat.h"
#include "ItemStore.h"
#include "World.h"

namespace DevServer {

// Pick-up refusals in gs2c_pick_up_item.ret_code (0 is a pick-up).
enum class PickUpCode : int { Picked = 0, NoSuchDrop = 1, TooFar = 2, NotOwner = 3, BagFull = 4 };

// c2gs_pick_up_item: a drop within reach of a role allowed to have it goes into the role's bag
// (gs2c_pick_up_item with code 0, then the item store's pushes) and leaves every viewer's sight;
// otherwise only the refusal's code is answered.
class PickUps {
public:
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;
    // The client asks within 0.8 of its own place; the server's place of it may lag a step.
    static constexpr double kReach = 3.0;

    PickUps(Combat& combat, World& world, ItemStore& items)
        : m_combat(combat), m_world(world), m_items(items) {}
    // Whether `id` was the pick-up request.
    bool Handle(std::int64_t playerId, int id, const std::string& body, const Send& send);

private:
    PickUpCode Pick(std::int64_t playerId, std::int64_t dropId, const Send& send);

    Combat& m_combat;
    World& m_world;
    ItemStore& m_items;
};

}  // namespace DevServer

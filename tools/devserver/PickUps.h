#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include <google/protobuf/message.h>

#include "Combat.h"
#include "World.h"

namespace DevServer {

// Pick-up refusals in gs2c_pick_up_item.ret_code (0 is a pick-up).
enum class PickUpCode : int { Picked = 0, NoSuchDrop = 1, TooFar = 2, NotOwner = 3, BagFull = 4 };

// The roles' bags as far as pick-ups fill them: slot to item, first free slot first.
class PickUpBags {
public:
    static constexpr int kGridNum = 50;

    struct Stack {
        std::int64_t uuid = 0;
        int itemId = 0;
        int count = 0;
    };
    // The slot the item went into, or -1 when every cell is taken.
    int Add(std::int64_t playerId, int itemId, int count);
    const std::map<int, Stack>* Of(std::int64_t playerId) const;
    const Stack* Find(std::int64_t playerId, int slot) const;

private:
    std::map<std::int64_t, std::map<int, Stack>> m_bags;
    std::int64_t m_nextUuid = 1;
};

// c2gs_pick_up_item: a drop within reach of a role allowed to have it goes into the role's bag
// (gs2c_pick_up_item with code 0, then gs2c_bag_add_item) and leaves every viewer's sight;
// otherwise only the refusal's code is answered.
class PickUps {
public:
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;
    // The client asks within 0.8 of its own place; the server's place of it may lag a step.
    static constexpr double kReach = 3.0;

    PickUps(Combat& combat, World& world) : m_combat(combat), m_world(world) {}
    // Whether `id` was the pick-up request.
    bool Handle(std::int64_t playerId, int id, const std::string& body, const Send& send);
    PickUpBags& bags() { return m_bags; }

private:
    PickUpCode Pick(std::int64_t playerId, std::int64_t dropId, const Send& send);

    Combat& m_combat;
    World& m_world;
    PickUpBags m_bags;
};

}  // namespace DevServer

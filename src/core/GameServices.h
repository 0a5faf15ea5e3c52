#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class UserData;
class MapData;
class PlayerData;
class SettingData;
class ExpBallData;

namespace ProtoNetWorkMessage {
class gs2c_add_item_exp;
}

// What the framework and the tables need from the game above them. The game wires these in once,
// when its library loads (app/GameServicesSetup.cpp), so the client, the tools and every test run
// with the same wiring while nothing below the game includes a game header. An unwired service
// answers its neutral value; only the data makers are required (the holder refuses to be built
// without them).
class GameServices {
public:
    // Owns an object of a type declared above the framework; the deleter comes with the object.
    template <class T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;
    template <class T>
    static Owned<T> Make() {
        return Owned<T>(new T(), [](T* p) { delete p; });
    }

    // The device clock as whole seconds since 1970, universal time.
    std::function<std::int64_t()> nowToTimestamp;
    // The logged-in player's career.
    std::function<std::int32_t()> playerCareer;
    // The map ids of the scene list.
    std::function<std::vector<std::string>()> sceneMapList;
    // Calls a static method of the hot-update module by class and method name.
    std::function<void(std::string_view pClass, std::string_view pMethod)> callHotFixStatic;

    // The global data holder's data objects and the two events it raises.
    std::function<Owned<UserData>()> makeUserData;
    std::function<Owned<MapData>()> makeMapData;
    std::function<Owned<PlayerData>()> makePlayerData;
    std::function<Owned<SettingData>()> makeSettingData;
    std::function<Owned<ExpBallData>()> makeExpBallData;
    std::function<void()> showPlayerTypeChanged;
    // Stores the update in the exp-ball state; when the ball's item is in the bag, gives it the
    // lucky value and raises the exp-button event.
    std::function<void(ExpBallData&, const ProtoNetWorkMessage::gs2c_add_item_exp&)> updateExpBall;

    static GameServices& Get();

    // 0 while no player is wired in.
    std::int32_t PlayerCareer() const { return playerCareer ? playerCareer() : 0; }
};

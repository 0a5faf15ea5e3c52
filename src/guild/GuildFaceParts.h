#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/resources/GameUnitBase.h"
#include "platform/ClassRegistry.h"

namespace Engine {
class SceneObject;
}
class Item;

// The anchor of a model shown inside a guild face (the copy's boss, the guild flag).
class GuildModelPos : public GameUnitBase<> {
private:
    static const Engine::ClassInfo<GuildModelPos> s_class;
};

namespace GuildFaceParts {

// A prize slot: its "Icon" and "Quality" sprites, and its "Num" label when `withNumber`.
void FillPrize(Engine::SceneObject* slot, const Item& item, bool withNumber);
// The slot number n of a prize slot named "Reward_n"; 0 for any other name.
std::int32_t SlotNumber(const std::string& name);
// The table's "/n" line breaks made real.
std::string Lines(std::string text);
// Opens the item tips of a prize.
void ShowTips(const std::shared_ptr<Item>& item);

}  // namespace GuildFaceParts

/*
 * Answers the item code's questions about the owner of the bag and the worn equipment, and applies
 * what a change of gear does to the player's looks. The looks are held twice: in the player's
 * data, which is there without a unit, and in the own unit's info, which exists only in the world.
 * The handlers for weapon and clothes changes write both copies when there is a unit, and send
 * their UI event after that so listeners read the new values.
 */
#include <optional>
#include <string>
#include <vector>

#include "helpers/GameHelpers.h"
#include "items/ItemOwner.h"
#include "items/model/Item.h"
#include "ui/framework/UIEventManager.h"
#include "world/combat/MainCharacterSkills.h"
#include "world/player/MainCharacter.h"
#include "world/player/PlayerData.h"

// The player as the owner of the bag and the worn equipment.

namespace {

// The own unit's info record, or null before the world is entered.
GamePlayerInfo* PlayerOwnUnitInfo() {
    // Either step can come up empty: there may be no main character, or one without a controller.
    // Callers must test for null.
    MainCharacter* main = MainCharacter::instance();
    MainCharacterController* control = main ? main->m_control.Get() : nullptr;
    return control ? &control->Info() : nullptr;
}

}  // namespace

ORRIN_REGISTER {
    ItemOwner::Bag().Set([] { return &GameHelpers::playerData().m_items; });
    ItemOwner::Record().Set([] {
        // Read from the player's data and not from the unit, so it can be answered without a unit.
        const PlayerData& player = GameHelpers::playerData();
        ItemOwnerRecord record;
        record.career = player.m_info.m_career;
        record.sex = player.m_info.m_sex;
        record.level = player.m_info.m_level;
        record.zsLevel = player.m_zsLevel;
        record.gold = player.m_gold;
        record.bindGold = player.m_bindGold;
        record.bindCoin = player.m_bindCoin;
        return record;
    });
    ItemOwner::OwnUnit().Set([]() -> std::optional<ItemOwnerRecord> {
        const GamePlayerInfo* own = PlayerOwnUnitInfo();
        if (!own)
            return std::nullopt;
        // Just career, sex and level are filled. The level and money fields beside them stay as
        // the record initialises them and must not be read as the player's balance.
        ItemOwnerRecord record;
        record.career = own->m_career;
        record.sex = own->m_sex;
        record.level = own->m_level;
        return record;
    });
    ItemOwner::SkillBooksChanged().Set([] {
        const PlayerData& player = GameHelpers::playerData();
        // Null when there is no skill data or nothing is selected; the refresh is sent either way.
        Skill* selected = player.m_skill ? player.m_skill->m_currentSelect : nullptr;
        UIEM::instance().OnEvent(UIEventEnum::Refresh_Skill, selected);
    });
    ItemOwner::WornAtEntry().Set([](PlayerData& owner, EquipPart part, std::int32_t itemId) {
        // Writes the ids into the owner passed in and sends no event; parts other than clothes and
        // weapon are ignored.
        if (part == EquipPart::Clothe)
            owner.m_info.m_configID = itemId;
        if (part == EquipPart::Weapon)
            owner.m_info.m_weaponConfigID = itemId;
    });
    ItemOwner::WeaponChanged().Set([](const Item* item) {
        // A null item means the weapon was taken off, which is stored as id 0.
        const std::int32_t id = item ? item->ItemID() : 0;
        if (GamePlayerInfo* own = PlayerOwnUnitInfo())
            own->m_weaponConfigID = id;
        GameHelpers::playerData().m_info.m_weaponConfigID = id;
        UIEM::instance().OnEvent(UIEventEnum::MainPlayerWeaponChange);
    });
    ItemOwner::ClothesChanged().Set([](const Item* item) {
        PlayerData& player = GameHelpers::playerData();
        // A fashion in part 2 covers the clothes, so the handler leaves before any id, model or
        // event is touched.
        if (player.GetFashionInfoByPart(2))
            return;
        GamePlayerInfo* own = PlayerOwnUnitInfo();
        // The unit's career and sex win over the stored ones when there is a unit.
        const GamePlayerInfo& source = own ? *own : player.m_info;
        const std::int32_t career = source.m_career;
        const std::int32_t sex = source.m_sex;
        // Starts from the basic model for the career and sex, so taking the clothes off, or
        // wearing an item without a mesh, ends with this model and id 0.
        std::string model = GameHelpers::SelectModels(career, sex, "Init");
        player.m_info.m_configID = 0;
        if (own)
            own->m_configID = 0;
        if (item && !item->EquipMesh().empty()) {
            // Career 0 on an item fits every career.
            if (item->UseCareer() != 0 && item->UseCareer() != career) {
                UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(70080));
                return;
            }
            // Sex 2 on an item fits both.
            if (item->UseSex() != 2 && item->UseSex() != sex) {
                UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(100101001));
                return;
            }
            model = item->EquipMesh();
            if (item->UseCareer() == 0) {
                // An item for every career lists one model per career, picked by career - 1:
                // career 2 takes names[1]. A career outside 1 to 3, or a list too short, gives an
                // empty model name instead of reading past the end.
                const std::vector<std::string> names = GameHelpers::NormalDecode(model);
                model = career >= 1 && career <= 3 && static_cast<std::size_t>(career) <= names.size()
                            ? names[static_cast<std::size_t>(career - 1)]
                            : std::string();
            }
            player.m_info.m_configID = item->ItemID();
            if (own)
                own->m_configID = item->ItemID();
        }
        player.m_info.m_modelName = model;
        if (own)
            own->m_modelName = model;
        UIEM::instance().OnEvent(UIEventEnum::MainPlayerClotheChange);
    });
}

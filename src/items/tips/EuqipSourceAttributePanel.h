#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class Item;
class ConstDefineDef;
namespace Engine {
class SceneObject;
namespace UI {
class Grid;
}
}  // namespace Engine

// The strip of "where to get it" buttons in the item tips: one button per source the item's row
// lists, made anew from the template on every rebuild; a tap leads to that source.
class EuqipSourceAttributePanel : public Engine::Behaviour {
public:
    enum class SourceType : std::int32_t {
        None = 0,
        Mall = 1,
        WorldBoss = 2,
        BossCollections = 3,
        BattleOfSand = 4,
        Mines = 5,
        SuperMonster = 6,
        Chijin = 7,
        Wulin = 8,
        EndlessPurgatory = 9,
        UnionShop = 10,
        Dream = 11,
        Dungeon = 12,
        Task = 13,
        CommandTask = 14,
        Shop = 15,
        Monsters = 16,
        Arena = 17,
        UnionBoss = 18,
        Welfare = 19,
        OpenServer = 20,
        Decompose = 21,
        VIP = 22,
        EXP = 23,
        Pay = 24,
        Gold = 25,
        MonsterSiege = 26,
        UnionTask = 27,
        DailyPay = 28,
        ZombieMine = 29,
        DailyActivities = 30,
        CreditShop = 31,
        Carriage = 32,
        NewSandCity = 33,
        GoodLuck = 34,
        EquipCompouse = 35,
        UnKnowMoYu = 36,
        ActivityLobby = 37,
        HeartBoss = 38,
        ShenYuanBoss = 39,
        VIPBoss = 40,
        AncientBoss = 41,
        PersonBoss = 42,
        BaZhe = 43,
        ChuangTianGuan = 44,
        ShenWangDian = 45,
        LiuDaoLH = 46,
        LunHuiMJ = 47,
        MoPan = 48,
    };
    static constexpr std::int32_t kLastType = 48;

    using ClickAction = std::function<void(Engine::SceneObject*)>;

    void SetSourceType(const Item& item);
    void SetSourceType(const std::string& preivew);
    // Takes the next button (reused or copied from the template) and shows it with the label.
    void LoadUI(const std::string& labelName, ClickAction handler);
    // The trial feature of sources 44 and 45: open by merge count and days, or by open days.
    bool CheckIsShenLianOpen();
    // What a tap on a button of the type does.
    void OnSource(SourceType type);

    const std::vector<SourceType>& TypeList() const { return typeList; }
    const std::vector<Engine::Ref<Engine::SceneObject>>& SourceList() const { return sourceList; }
    std::int32_t UsedCount() const { return id; }

    Engine::Ref<Engine::SceneObject> m_SourceBtnObj;
    Engine::Ref<Engine::UI::Grid> m_grid;
    std::int32_t m_shopID = 100105;
    const ConstDefineDef* m_shenLianDef = nullptr;
    std::string m_shenLianStr;

protected:
    void OnEnable() override;

private:
    std::vector<SourceType> typeList;
    std::vector<Engine::Ref<Engine::SceneObject>> sourceList;
    std::int32_t id = 0;

    static const Engine::ClassInfo<EuqipSourceAttributePanel> s_class;
};

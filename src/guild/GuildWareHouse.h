/*
 * Declares the warehouse face, which keeps one reusable cell list per grid and redraws from events
 * while it is shown. The window drives it through OnShow and OnHide of IBuildInterface, and the
 * engine through OnCreate, OnEnable and OnDestroy.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "guild/IBuildInterface.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine::UI {
class Grid;
class InputField;
class Label;
class ScrollView;
class Toggle;
}  // namespace Engine::UI
class characterEquipItem;
class characterWHouseItem;

// The warehouse face of the build tab: the storable bag equipment on one side, the guild's
// warehouse on the other, the player's contribution, and the leader's exchange level.
class GuildWareHouse : public Engine::Behaviour, public IBuildInterface {
public:
    Engine::Ref<characterEquipItem> EquipItem;
    Engine::Ref<characterWHouseItem> WareHouseItem;
    Engine::Ref<Engine::UI::ScrollView> EquipScrollView;
    Engine::Ref<Engine::UI::Grid> EquipGrid;
    Engine::Ref<Engine::UI::ScrollView> WareHouseScrollView;
    Engine::Ref<Engine::UI::Grid> WareHouseGrid;
    Engine::Ref<Engine::UI::Label> mLeaguedevoteLab;
    Engine::Ref<Engine::UI::Label> mWareHouseCountLab;
    // Element 0 is EquipItem itself and the later ones are its clones, so clearing the list would
    // leave nothing to clone from.
    std::vector<Engine::Ref<characterEquipItem>> mEquipItemList;
    // Built the same way from WareHouseItem; the warehouse grid also takes its size from this
    // list's length.
    std::vector<Engine::Ref<characterWHouseItem>> mWareHousItemList;
    // Static, so the selection is shared by every instance and outlives any one face.
    inline static Engine::Ref<characterEquipItem> selectItem;
    inline static Engine::Ref<characterWHouseItem> selectWhouseItem;
    Engine::Ref<Engine::UI::Toggle> m_Toggle;
    Engine::Ref<Engine::UI::Toggle> showCareerToggle;
    Engine::Ref<Engine::UI::InputField> input;
    // Off at first, so pieces of every career are listed until the toggle is used.
    bool showcareer = false;

    void OnShow() override;
    void OnHide() override;
    void InitPackageData();
    void InitWareHouseData();
    void SetDevote();
    void SetGuildWareHouseNum();
    void OnClickToogle();
    void setEquipLevel();
    void updateEquipLevel(std::int32_t role, std::int32_t lv);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    bool m_subscribed = false;
    static const Engine::ClassInfo<GuildWareHouse> s_class;
};

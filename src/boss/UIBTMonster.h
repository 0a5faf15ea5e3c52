#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "boss/BossCollection.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Vector.h"

class XmlConfigMapData;
namespace Engine::UI {
class Grid;
class Label;
class ScrollView;
}  // namespace Engine::UI

// The elite monster tab of the boss hub: every elite monster the maps place, when it is back, and
// a flight next to it.
class UIBTMonster : public BossCollection {
public:
    static constexpr std::int32_t kEliteMonster = 25;

    struct ShowEliteMonsterInfo {
        std::int32_t monsterid = 0;
        std::int32_t monstertype = kEliteMonster;
        std::string monstername;
        Engine::Vector3 monsterpos;
        std::int32_t mapid = 0;
        std::string mapname;
    };
    struct ShowEliteMonsterObj {
        explicit ShowEliteMonsterObj(Engine::SceneObject* obj);
        Engine::Ref<Engine::SceneObject> mObj;
        Engine::Ref<Engine::UI::Label> mStateLab, mMonsterNameLab, mMapNameLab;
        Engine::Ref<Engine::SceneObject> mBtnGoTo;
        std::optional<ShowEliteMonsterInfo> m_Info;

        void setInfo(const ShowEliteMonsterInfo& info);
        void UpdateTime();
        void Hide();
    };

    std::vector<ShowEliteMonsterInfo> showEliteMonsterInfo;
    Engine::Ref<Engine::UI::ScrollView> mScrollView;
    Engine::Ref<Engine::UI::Grid> mGrid;
    std::vector<ShowEliteMonsterObj> mObjEliteMonsterList;
    float timer = 0;

    void Show() override;
    void Hide() override;

    // Every elite spawn of every map the scene list names, in the map cache's order.
    static std::vector<ShowEliteMonsterInfo> CollectEliteMonsters(XmlConfigMapData& maps);
    // The state label: language 1011410 in green once back, else "m:s" in red.
    static std::string StateText(std::int32_t monsterId);
    static void GoTo(const ShowEliteMonsterInfo& info);

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    static const Engine::ClassInfo<UIBTMonster> s_class;
};

#pragma once

#include <memory>
#include <vector>

#include "equip/gilding/TurnIntoGoldManager.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
namespace UI {
class Label;
class Sprite;
}  // namespace UI
}  // namespace Engine

// The gilding page: one cell per equipment part, the chosen part's display, the material per
// attempt, the gilding combat power and the attempt progress. Its state is the manager's.
class characterTurnIntoGold : public Engine::Behaviour {
public:
    // One part cell, or the chosen part's display, over a layout object.
    class TurnGoldObj {
    public:
        explicit TurnGoldObj(Engine::SceneObject* object);
        void SetData(const TurnIntoGoldManager::Entry& entry, bool shown);

        int part = 0;
        Engine::Ref<Engine::SceneObject> obj;
        Engine::Ref<Engine::UI::Sprite> splock;
        Engine::Ref<Engine::UI::Label> level;
        Engine::Ref<Engine::UI::Label> attrib;
        Engine::Ref<Engine::UI::Sprite> goodbg;
        Engine::Ref<Engine::UI::Label> name;
    };

    static constexpr const char* kCellPrefix = "objturnintogold_";
    static constexpr const char* kChosenFrame = "ui_common_circle_bk_03";
    static constexpr const char* kFrame = "ui_common_skill_bk_01";

    std::vector<std::shared_ptr<TurnGoldObj>> mTurnGoldObjList;
    Engine::Ref<Engine::UI::Label> mFightAddLab;
    Engine::Ref<Engine::SceneObject> mInfoObj, mInfoPanel;
    Engine::Ref<Engine::UI::Label> mInfoLab;
    std::shared_ptr<TurnGoldObj> mSelectObj;
    Engine::Ref<Engine::UI::Label> mUseItem, mUseItemNum, mHaveItemNum;
    Engine::Ref<Engine::SceneObject> mTurnIntoGoldBtn;
    Engine::Ref<Engine::SceneObject> mObjMax;
    Engine::Ref<Engine::UI::Sprite> mProgressSprite;
    Engine::Ref<Engine::UI::Label> mProgressLabel;
    // The bar's word and groove, which go with it at the maximum.
    Engine::Ref<Engine::SceneObject> mProgressCaption;
    Engine::Ref<Engine::SceneObject> mProgressBack;
    int m_selectPart = 0;

    void TurnIntoGoldOnClick();
    void OnClickTurnGold(const std::shared_ptr<TurnGoldObj>& cell, const TurnIntoGoldManager::Entry& entry);
    void TurnIntoGoldBack(TurnIntoGoldManager::Entry entry, bool success);
    void Refresh();
    // The cell of a part; none when the page has no such cell.
    std::shared_ptr<TurnGoldObj> CellOf(int part) const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void BuildCells();
    Engine::SceneObject* Child(const char* path) const;
    bool m_subscribed = false;
    static const Engine::ClassInfo<characterTurnIntoGold> s_class;
};

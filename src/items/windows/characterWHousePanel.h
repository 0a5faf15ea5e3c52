/*
 * Declares the warehouse panel, which keeps one set of cells and moves a window of items over
 * them. The public callbacks are the entry points for showing, sorting and swiping, while the
 * private handlers answer UI events. Paging state is shared by all of them: m_CurrentTable selects
 * the items, Moveoffe collects the swipe and m_dic finds the cells.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "items/model/Item.h"
#include "items/windows/SortCountdown.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "platform/Vector.h"

namespace Engine::UI {
class Button;
class Grid;
class Label;
class SpringPosition;
class Toggle;
}  // namespace Engine::UI

class characterWHouseItem;

// The warehouse in pages of 20 on the bag window's left side: a swipe of 50 turns a page, an
// indicator shows which, and a sort with a 10 s cooldown.
class characterWHousePanel : public Engine::Behaviour {
public:
    static constexpr const char* BOX_NAME = "Box_";
    static constexpr const char* PACKAG_NAME = "PackageItem_";
    static constexpr float kSwipe = 50;

    void OnShow();
    void OnHide();
    void SortBtnCallBack();
    void ChangeTime();
    void PackageListRef();
    void RefPackageByTable();
    void BoxDragCallBack(Engine::SceneObject* go, Engine::Vector2 delta);
    void BoxPressCallBack(Engine::SceneObject* go, bool pressed);

    Engine::Ref<Engine::UI::Grid> m_Grid;
    Engine::Ref<Engine::SceneObject> m_Box;
    Engine::Ref<characterWHouseItem> m_EquipItem;
    Engine::Ref<Engine::UI::SpringPosition> m_SpringPosition;
    std::vector<Engine::Ref<Engine::UI::Toggle>> m_tables;
    Engine::Ref<Engine::UI::Label> m_Num;
    Engine::Ref<Engine::SceneObject> Character;
    Engine::Ref<Engine::UI::Button> m_SortBtn;
    Engine::Ref<Engine::UI::Label> m_SortLabel;
    int MaxTable = 5;
    // Serves both as the number of cells built and as the page step, so it must not change once
    // the cells exist.
    int MaxEquipItem = 20;
    // Counts from 1; the code subtracts 1 for marker indexes and item offsets.
    int m_CurrentTable = 1;
    // The page before the latest release, kept to tell whether the swipe really turned it.
    int m_OldPage = 1;
    // Sum of horizontal drag since the last press; negative means forward.
    float Moveoffe = 0;
    std::int32_t CurGrid = 0;
    // Cells by their index on the page, starting at 0, not by warehouse slot.
    std::map<std::int32_t, Engine::Ref<characterWHouseItem>> m_dic;
    std::vector<Engine::Ref<Engine::SceneObject>> m_BoxArray;
    // Set at the end of OnStart; OnShow can run earlier.
    bool b_Init = false;
    bool ChangeOk = true;
    int time = SortCountdown::kSeconds;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Subscribe(bool on);
    void SetNum();
    void SetTableAndShow();
    void SetPps(int page, int pages);
    void InitBox();
    void InitEquipItem(Engine::SceneObject* page, int t);
    Engine::Routine NewInitBox();
    void PackageItemRemove(std::int32_t slot);
    void PackageItemAdd(std::shared_ptr<Item> item);
    void UnlockBox(std::int32_t added);
    // These two take the drag and press events from UIEventManager into the same handlers as the
    // page's own listener.
    void DragEvent(Engine::SceneObject* go, Engine::Vector2 delta) { BoxDragCallBack(go, delta); }
    void PressEvent(Engine::SceneObject* go, bool pressed) { BoxPressCallBack(go, pressed); }

    bool m_subscribed = false;
    static const Engine::ClassInfo<characterWHousePanel> s_class;
};

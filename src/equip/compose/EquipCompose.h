/*
 * Holds the scene references and row records of the compose window, arranged as a chain: a chosen
 * tab yields show types, and a chosen show type yields rows. Tab and show records pair a table
 * definition with a click callback. The final rows come in two forms, EquipComposeItem and
 * ConversionItem, each with its own grid, scroll view and list. The lists own their records, while
 * table definitions are held as plain pointers.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "items/model/PropData.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"

class EcomposeDef;
class Equip_composeDef;
class Item;
namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
namespace UI {
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace UI
}  // namespace Engine

// The compose window's content: tabs (compose kinds), the show types of the chosen tab and the
// rows of the chosen show type. It reads the compose manager at every selection.
class EquipCompose : public Engine::Behaviour {
public:
    using ObjRef = Engine::Ref<Engine::SceneObject>;
    using LabelRef = Engine::Ref<Engine::UI::Label>;
    using SpriteRef = Engine::Ref<Engine::UI::Sprite>;

    class EquipComposeTabList {
    public:
        explicit EquipComposeTabList(Engine::SceneObject* obj);
        void Hide();
        void Select(bool on);
        Engine::SceneObject* root() const { return mTab.Get(); }
        ObjRef mTab;
        LabelRef mLab1, mLab2;
        ObjRef mSelect;
        // Not owned, and null until a definition is assigned.
        const EcomposeDef* mdef = nullptr;
        // Gets the record itself, so a handler can read mdef without searching the list.
        std::function<void(EquipComposeTabList&)> mClick;
    };

    class EquipComposeShowList {
    public:
        explicit EquipComposeShowList(Engine::SceneObject* obj);
        void Hide();
        void Select(bool on);
        Engine::SceneObject* root() const { return mShow.Get(); }
        ObjRef mShow;
        LabelRef mLab1, mLab2;
        ObjRef mSelect;
        const Equip_composeDef* mdef = nullptr;
        std::function<void(EquipComposeShowList&)> mClick;
    };

    class EquipComposeItem {
    public:
        explicit EquipComposeItem(Engine::SceneObject* obj);
        void Hide();
        void SetData(const Equip_composeDef& entry);
        Engine::SceneObject* root() const { return mObj.Get(); }
        ObjRef mObj, mItemBG, mUpfight, mComposeBtn;
        SpriteRef mIcon, mQuality;
        LabelRef mName, mUseMaterials, mHave;
        std::int32_t mNeedLevel = 0;
        std::int32_t mNeedNum = 0;
        // unique_ptr needs the complete type where the row is destroyed, hence the PropData.h
        // include; for shared_ptr<Item> a forward declaration is enough.
        std::unique_ptr<PropData> mPropData;
    };

    class ConversionItem {
    public:
        explicit ConversionItem(Engine::SceneObject* obj);
        void Hide();
        void SetData(const Equip_composeDef& entry);
        Engine::SceneObject* root() const { return mObj.Get(); }
        ObjRef mObj, mCoinIcon, mItemBG, mUpfight, mItemComposeBtn;
        SpriteRef mItemIcon, mItemQuality, mCoinSprite;
        LabelRef mItemName, mCoin, mItemComposeMaterialsLab, mItemComposeMaterialsCountLab;
        // Shared ownership keeps these items alive while the row lists them. SendGetComposeItem
        // takes a pointer to a vector of this type.
        std::vector<std::shared_ptr<Item>> haveitems;
        std::unique_ptr<PropData> mPropData;
    };

    ObjRef mObjClose, mEquipComposeObj, mConversionObj;
    Engine::Ref<Engine::UI::Grid> mTabListGrid, mShowListGrid, mEquipComposeGrid, mConversionGrid;
    Engine::Ref<Engine::UI::ScrollView> mShowSV, mEquipScroll, mConversionScroll;
    // Each record is allocated separately, so its address survives growth of the vector and
    // references passed to click callbacks stay valid until the record is removed.
    std::vector<std::unique_ptr<EquipComposeTabList>> mTabList;
    std::vector<std::unique_ptr<EquipComposeShowList>> mShowList;
    std::vector<std::unique_ptr<EquipComposeItem>> mComposeImteList;
    std::vector<std::unique_ptr<ConversionItem>> mConversionItemList;

    void OnOpen();
    void Refresh();
    void Close();
    void OnClickEquipCompose(EquipComposeTabList& tab);
    void CreateShowListItem(const std::vector<const Equip_composeDef*>& entries);
    void ClickShowList(EquipComposeShowList& show);
    // Both arguments are plain integers, so a swapped call still compiles; the order matches
    // GetEquipComposeDataByShowType.
    void SetEquipComposeData(std::int32_t showType, std::int32_t kind);
    void SetItemCompareData(std::int32_t showType, std::int32_t kind);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    // The body must be visible in the source that calls this, since only the declaration is here.
    template <class Record, class List>
    Record& RecordAt(List& list, std::size_t i);
    void FillRows(bool equipment, std::int32_t showType, std::int32_t kind);
    bool m_subscribed = false;
    static const Engine::ClassInfo<EquipCompose> s_class;
};

// Opens the item's tips as a compose row shows it: wing suits in their own window.
void ShowComposeTips(const std::shared_ptr<Item>& item);

#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class Item;
class ResolveItemPre;
namespace Engine::UI {
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace Engine::UI

// The level bands of the resolve window. A band holds the equipment whose key, use level plus
// rebirth level times 10000, lies above its lower bound and at or below its upper one.
enum class ResolveType : std::int32_t {
    Lv50 = 1,
    Lv60 = 2,
    Lv70 = 3,
    Lv80 = 4,
    LvZhuanSheng1 = 5,
    LvZhuanSheng2 = 6,
    LvZhuanSheng3 = 7,
    LvZhuanSheng4 = 8,
};

// The resolve window's controller: the resolvable equipment of the bag, selected one by one or by
// band, the preview of the experience the selection yields, and the decompose request.
class ResolveShopController : public Engine::Behaviour {
public:
    static constexpr std::int32_t ZSRate = 10000;
    static constexpr int kBands = 8;

    // One preview cell: an item icon, its frame and the amount.
    class ResolveItem {
    public:
        explicit ResolveItem(Engine::SceneObject* obj);

        std::int32_t itemid = 0;
        Engine::Ref<Engine::UI::Label> lab;
        Engine::Ref<Engine::SceneObject> mObj;
        Engine::Ref<Engine::UI::Sprite> quality;
        Engine::Ref<Engine::UI::Sprite> sprite;
    };

    std::int32_t m_minUnlock_zsLv = 3;
    OrderedMap<std::int32_t, std::int32_t> ItemResolveList{32};
    std::vector<Engine::Ref<ResolveItemPre>> m_list;
    std::map<ResolveType, bool> Onkey;
    std::vector<ResolveItem> resloveItmeList;
    std::vector<std::shared_ptr<Item>> resolve;
    std::vector<std::shared_ptr<Item>> SellList;
    Engine::Ref<Engine::SceneObject> m_Close;
    Engine::Ref<ResolveItemPre> m_shopItem;
    Engine::Ref<Engine::UI::Grid> m_grid;
    Engine::Ref<Engine::UI::ScrollView> m_Scroll;
    std::vector<Engine::Ref<Engine::SceneObject>> m_oneKeyArray;
    Engine::Ref<Engine::SceneObject> m_ResolveBtn;
    Engine::Ref<Engine::UI::Grid> m_ResolvePreviewGrid;
    Engine::Ref<Engine::SceneObject> m_ExpReward;
    Engine::Ref<Engine::UI::Label> m_unlockLabel;
    std::int32_t m_unlockDay = 0;
    bool m_unlock = false;

    ResolveShopController() {
        m_list.reserve(32);
        resolve.reserve(32);
    }

    // The band bounds: (lower, excluded; upper, included). Only 1 to 8 are bands.
    static std::pair<std::int32_t, std::int32_t> Bounds(ResolveType type);
    static const char* Name(ResolveType type);
    static std::int32_t BandKey(const Item& item);

    void SetShowData(std::uint8_t mode);
    void OneKeyBtnCallBack(Engine::SceneObject* sender);
    void OnKeyChose(ResolveType k, bool reset);
    void SetPreviewUI();
    void ShowPreview(bool shown);
    void ResolveBtnClick();
    void Close();
    // Runs when the window is shown.
    void OnShow();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void LoadBandChoices();
    void SetLvToggleChoose(ResolveType k);
    void SelectCell(ResolveItemPre& cell);
    void Add(const ResolveItemPre& cell, bool grow);
    void Decompose();
    void BindFirstShow();
    bool m_firstShown = false;
    bool m_subscribed = false;
    static const Engine::ClassInfo<ResolveShopController> s_class;
};

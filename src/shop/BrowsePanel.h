#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "ui/framework/PanelBase.h"

namespace Engine::UI {
class Grid;
class InputField;
class Label;
class PopupList;
class ScrollView;
class Table;
}  // namespace Engine::UI
class AuctionPopList;
class BrowseGoodItem;
class Item;
class PlayerData;

// The browse tab of the auction window. The server answers a search for a category, sub-category
// and quality; the tab filters that page by career, level band and name, sorts it by unit price
// and shows six rows a page. Filters, order and pages never send a request.
class BrowsePanel : public PanelBase {
public:
    static constexpr int kRowsPerPage = 6;
    static constexpr const char* SORT_UP = "1icon_shang";
    static constexpr const char* SORT_DOWN = "1icon_xia";
    static constexpr const char* PRICE_UP = "从高到低";
    static constexpr const char* PRICE_DOWN = "从低到高";

    Engine::Ref<Engine::UI::InputField> Name;
    Engine::Ref<Engine::UI::PopupList> RarityPop;
    Engine::Ref<Engine::UI::Label> RarityPopLabel;
    Engine::Ref<Engine::SceneObject> CareerPanel;
    Engine::Ref<Engine::SceneObject> LevelPanel;
    Engine::Ref<Engine::SceneObject> RarityPanel;
    Engine::Ref<Engine::UI::PopupList> CareerPop;
    Engine::Ref<Engine::UI::Label> CareerPopLabel;
    Engine::Ref<Engine::UI::PopupList> LevelPop;
    Engine::Ref<Engine::UI::Label> LevelPopLabel;
    Engine::Ref<Engine::UI::Table> FilterMenusGrid;
    Engine::Ref<AuctionPopList> FilterItem;
    Engine::Ref<Engine::UI::Grid> GoodItemsGrid;
    Engine::Ref<Engine::UI::Label> GoodNum;
    Engine::Ref<Engine::UI::Label> HaveGold;
    Engine::Ref<Engine::SceneObject> ShowLabel;
    Engine::Ref<Engine::SceneObject> m_line1;
    Engine::Ref<Engine::SceneObject> m_shadowL;
    // The category and listing scroll views and their rest positions.
    Engine::Ref<Engine::UI::ScrollView> FilterMenusPanel;
    Engine::Ref<Engine::UI::ScrollView> GoodItemsPanel;
    Engine::Vector3 FilterMenusPanelPos{-450, -43, 0};
    Engine::Vector3 GoodItemsPanelPos{85, -71, 0};
    Engine::Vector3 FilterGridPos{-73, 281, 0};
    std::vector<Engine::Ref<AuctionPopList>> FilterMenusList;
    std::vector<Engine::Ref<BrowseGoodItem>> GoodItemsList;
    // Rebirth level thresholds; the rebirth bands need six.
    std::vector<std::int32_t> levelList;
    Engine::Ref<Engine::SceneObject> OrderByPriceBtn;
    Engine::Ref<Engine::UI::Label> OrderByPriceLabel;
    Engine::Ref<BrowseGoodItem> CurrentGoodItem;
    std::int32_t page = 0;
    std::int32_t totalPage = 0;
    // 1: quality, career, name and level count; 2: career and name; 3: name only.
    std::int32_t compareTag = 1;

    bool OrderByPriceUp() const { return orderByPriceUp; }
    void set_OrderByPriceUp(bool up);

    void Show() override;
    void Hide() override;
    void InitGoodsItem();
    void AllSeekHandler();
    void ShowFilter();
    void CloseAllPop();
    void InitData(PlayerData* data);
    void Recaver();
    void SeekBtnCallBack();
    void BuyBtnCallBack();
    void SetNoCheck();
    void OnClickNextPage();
    void OnClickPrePage();
    void FilterByRarity();
    void FilterByCareer();
    void FilterLevel();
    void OnOrderByPriceClick(Engine::SceneObject* go);
    bool FilterFunc(const Item& item, int quality, int career, int level, const std::string& name) const;
    int Quality() const;
    int GetCareerType() const;
    int GetLevelType() const;
    int ReturnPage(int bnum) const;
    // The level band test of the level menu's entry `index`.
    bool LevelPasses(int index, std::int32_t useLevel) const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void InitFilterMenus();
    void StartOnce();
    // The search button takes a tap only while the name field holds another name than the list
    // was last filtered by: with the same one there is nothing to search anew.
    void ShowSeek();
    std::string m_shownName;
    bool orderByPriceUp = false;
    bool m_started = false;
    static const Engine::ClassInfo<BrowsePanel> s_class;
};

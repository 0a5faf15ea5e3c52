/*
 * Lists the bag's resolvable equipment, keeps a running total of what the selected pieces yield,
 * and hands the selection over to be decomposed. SetShowData builds the cells; a click on a cell
 * goes through SelectCell, a band through OnKeyChose and SetLvToggleChoose, and both paths meet in
 * Add, which changes ItemResolveList, and SetPreviewUI, which draws it. The totals are adjusted by
 * differences rather than recomputed, so a toggle change must be matched by exactly one Add. Band
 * choices live in Onkey and are written to the preferences.
 */
#include "shop/ResolveShopController.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "core/DebugHelper.h"
#include "core/audio/AudioManager.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "items/model/Item.h"
#include "items/tips/UIGoodsTips.h"
#include "items/windows/ItemCellRules.h"
#include "items/windows/UIBag.h"
#include "platform/Prefs.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "shop/ResolveItemPre.h"
#include "shop/UIResolveShop.h"
#include "shop/UIShopData.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<ResolveShopController> ResolveShopController::s_class =
    Engine::ClassInfo<ResolveShopController>("ResolveShopController")
        .Field("m_Close", &ResolveShopController::m_Close)
        .Field("m_shopItem", &ResolveShopController::m_shopItem)
        .Field("m_grid", &ResolveShopController::m_grid)
        .Field("m_Scroll", &ResolveShopController::m_Scroll)
        .Field("m_oneKeyArray", &ResolveShopController::m_oneKeyArray)
        .Field("m_ResolveBtn", &ResolveShopController::m_ResolveBtn)
        .Field("m_ResolvePreviewGrid", &ResolveShopController::m_ResolvePreviewGrid)
        .Field("m_ExpReward", &ResolveShopController::m_ExpReward)
        .Field("m_unlockLabel", &ResolveShopController::m_unlockLabel);

namespace {

// The one mode for which SetShowData fills the list; with another it only empties it.
constexpr std::uint8_t kDecomposeMode = 2;
constexpr std::int32_t kEquipItem = 3;
// Highest Equipment() value the list accepts, itself included: 10 passes, 11 is dropped.
constexpr std::int32_t kMaxPartCode = 10;
constexpr int kResolveSound = 4002;

// A band's choice is stored under its bare number, so Lv50 uses the key "1". LoadBandChoices
// builds the same keys from its loop counter; the two must stay alike or saved choices are not
// found.
std::string Key(ResolveType k) {
    return std::to_string(static_cast<int>(k));
}

}  // namespace

// --- preview cell ---

ResolveShopController::ResolveItem::ResolveItem(Engine::SceneObject* obj) : mObj(obj) {
    lab = UICommonMethod::FindComponent<Engine::UI::Label>(obj, "value");
    quality = UICommonMethod::FindComponent<Engine::UI::Sprite>(obj, "quality");
    // The icon sprite sits on the cell object itself, while the amount and the frame are looked up
    // by name.
    sprite = obj ? obj->GetComponent<Engine::UI::Sprite>() : nullptr;
}

// --- bands ---

std::pair<std::int32_t, std::int32_t> ResolveShopController::Bounds(ResolveType type) {
    // The bands meet without gaps, since each lower bound is the previous upper one and is
    // excluded: key 60 falls in Lv60, key 61 in Lv70. Key 0 falls in none. From LvZhuanSheng2 on,
    // a band runs from just above level 80 of one rebirth to level 80 of the next.
    switch (type) {
        case ResolveType::Lv50:
            return {0, 50};
        case ResolveType::Lv60:
            return {50, 60};
        case ResolveType::Lv70:
            return {60, 70};
        case ResolveType::Lv80:
            return {70, 80};
        case ResolveType::LvZhuanSheng1:
            return {80, 10080};
        case ResolveType::LvZhuanSheng2:
            return {10080, 20080};
        case ResolveType::LvZhuanSheng3:
            return {20080, 30080};
        case ResolveType::LvZhuanSheng4:
            return {30080, 40080};
    }
    // A value outside 1 to 8 throws here, whereas Name answers it with an empty string.
    throw std::out_of_range("quality");
}

// These strings must match the part of a band button's object name that OneKeyBtnCallBack cuts
// out; a rename on one side alone makes the click find no band.
const char* ResolveShopController::Name(ResolveType type) {
    switch (type) {
        case ResolveType::Lv50:
            return "Lv50";
        case ResolveType::Lv60:
            return "Lv60";
        case ResolveType::Lv70:
            return "Lv70";
        case ResolveType::Lv80:
            return "Lv80";
        case ResolveType::LvZhuanSheng1:
            return "LvZhuanSheng1";
        case ResolveType::LvZhuanSheng2:
            return "LvZhuanSheng2";
        case ResolveType::LvZhuanSheng3:
            return "LvZhuanSheng3";
        case ResolveType::LvZhuanSheng4:
            return "LvZhuanSheng4";
    }
    return "";
}

// Orders by rebirth first and use level second, as long as use levels stay below 10000. Level 60
// at rebirth 1 gives 10060, which is in LvZhuanSheng1; level 85 without rebirth gives 85 and lands
// in the same band.
std::int32_t ResolveShopController::BandKey(const Item& item) {
    return item.UseLevel() + item.ZsLevel() * ZSRate;
}

// --- life ---

void ResolveShopController::OnCreate() {
    UIEM::instance().AddEvent<std::uint8_t>(UIEventEnum::ShopItemChange, this, nullptr,
                                            [this](std::uint8_t mode) { SetShowData(mode); });
    m_subscribed = true;
    LoadBandChoices();
    // The first preview cell is the reward object bound to m_ExpReward. SetPreviewUI clones it for
    // further cells, so it must stay at the front.
    resloveItmeList.clear();
    resloveItmeList.emplace_back(m_ExpReward.Get());
    m_unlockDay = GameHelpers::GetConstInt(eConstDefine::ResolveDay);
    // The caption speaks of the two highest bands: it names them, as it sits under both.
    std::string bands;
    // Starts at index 6, because entry i of the array stands for band i + 1 and the seventh band
    // is wanted first. Labels A and B give "A/B " before the text; a missing or empty label is
    // left out.
    for (std::size_t i = static_cast<std::size_t>(ResolveType::LvZhuanSheng3) - 1;
         i < m_oneKeyArray.size() && i < static_cast<std::size_t>(kBands); ++i) {
        const Engine::UI::Label* label =
            UICommonMethod::FindComponent<Engine::UI::Label>(m_oneKeyArray[i].Get(), "Label");
        if (label && !label->text().empty())
            bands += (bands.empty() ? "" : "/") + label->text();
    }
    UICommonMethod::SetLabel(m_unlockLabel.Get(),
                             (bands.empty() ? "" : bands + " ") + GameHelpers::Language(8808073));
}

void ResolveShopController::OnDestroy() {
    // The subscription is removed only if it was made, and HasInstance keeps teardown from calling
    // on an event manager that is already gone.
    if (m_subscribed && UIEM::HasInstance())
        UIEM::instance().RemoveEvent<std::uint8_t>(UIEventEnum::ShopItemChange, this, nullptr);
}

// Makes sure that some band is on at creation: if none of bands 2 to 8 is stored as 1, band 1 is
// stored as 1, even if it had been cleared before. With band 3 on, band 1 keeps its own stored
// value. A key that was never written counts as off.
void ResolveShopController::LoadBandChoices() {
    Engine::Prefs& prefs = Engine::Prefs::Instance();
    bool anyOther = false;
    for (int k = 2; k <= kBands; ++k)
        anyOther = anyOther || prefs.GetInt(std::to_string(k), 0) == 1;
    if (!anyOther)
        prefs.SetInt(Key(ResolveType::Lv50), 1);
    for (int k = 1; k <= kBands; ++k) {
        const std::string key = std::to_string(k);
        Onkey[static_cast<ResolveType>(k)] = prefs.Has(key) && prefs.GetInt(key, 0) == 1;
    }
}

void ResolveShopController::OnShow() {
    // The cells must exist before the bands are applied: this call empties the totals and leaves
    // the cells off, and OnKeyChose below then selects those whose band is on.
    SetShowData(kDecomposeMode);
    // The two highest bands open with the server's age; until then they change only by hand.
    m_unlock = m_unlockDay > 0 && GameHelpers::GetServerOpenDays() + 1 >= m_unlockDay;
    UICommonMethod::SetActive(m_unlockLabel.Get(), !m_unlock);
    // Until the unlock only bands 1 to 6 are applied on opening. With m_unlockDay at 10 the unlock
    // comes at 9 open days, as one is added to the count; a value of 0 keeps it off. Passing reset
    // as true applies the stored choices without flipping them.
    const int last = m_unlock ? kBands : static_cast<int>(ResolveType::LvZhuanSheng2);
    for (int k = 1; k <= last; ++k)
        OnKeyChose(static_cast<ResolveType>(k), true);
    // Binding once is enough, because these handlers hang on the window's fixed buttons, which
    // SetShowData does not rebuild as it does the cells.
    if (!m_firstShown) {
        m_firstShown = true;
        BindFirstShow();
    }
}

void ResolveShopController::BindFirstShow() {
    for (std::size_t i = 0; i < m_oneKeyArray.size() && i < static_cast<std::size_t>(kBands); ++i) {
        Engine::SceneObject* band = m_oneKeyArray[i].Get();
        if (!band)
            continue;
        // Set silently, as only the look has to follow Onkey here: OnShow has already applied the
        // open bands to the cells.
        if (auto* toggle = band->GetComponent<Engine::UI::Toggle>())
            toggle->Set(Onkey[static_cast<ResolveType>(i + 1)], false);
        UICommonMethod::SetUiEventListenerClick(
            band, [this](Engine::SceneObject* sender) { OneKeyBtnCallBack(sender); });
    }
    UICommonMethod::SetUiEventListenerClick(m_Close.Get(), [this](Engine::SceneObject*) { Close(); });
    UICommonMethod::SetUiEventListenerClick(m_ResolveBtn.Get(),
                                            [this](Engine::SceneObject*) { ResolveBtnClick(); });
}

// --- the list ---

void ResolveShopController::SetShowData(std::uint8_t mode) {
    // Old cells go together with the totals they were counted in. Keeping the totals would leave
    // yields in the preview that no cell could take out again.
    for (const Engine::Ref<ResolveItemPre>& cell : m_list)
        if (ResolveItemPre* c = cell.Get())
            Engine::DestroyNow(c->sceneObject());
    m_list.clear();
    resolve.clear();
    ItemResolveList.Clear();
    if (mode != kDecomposeMode)
        return;
    ShowPreview(false);
    const ItemManager& bag = GameHelpers::playerData().m_items;
    const std::int32_t count = bag.ItemCount();
    for (std::int32_t i = 0; i < count; ++i) {
        std::shared_ptr<Item> item = bag.GetDicItem(i);
        // Kept are items of the equipment type with a part code of at most 10, a definition with a
        // positive yield and a rebirth level below m_minUnlock_zsLv. With its default of 3,
        // rebirth levels 0 to 2 pass.
        if (!item || item->GetItemType() != kEquipItem || item->Equipment() > kMaxPartCode || !item->info() ||
            item->info()->m_equipRecover <= 0 || item->ZsLevel() >= m_minUnlock_zsLv)
            continue;
        resolve.push_back(std::move(item));
    }
    // Use level decides first and rebirth only between equals, unlike BandKey: level 60 at rebirth
    // 1 comes before level 70 at rebirth 0. Items equal in both keep their bag order.
    std::stable_sort(resolve.begin(), resolve.end(), [](const auto& a, const auto& b) {
        if (a->UseLevel() != b->UseLevel())
            return a->UseLevel() < b->UseLevel();
        return a->ZsLevel() < b->ZsLevel();
    });
    ResolveItemPre* templ = m_shopItem.Get();
    Engine::UI::Grid* grid = m_grid.Get();
    if (templ && grid) {
        for (const std::shared_ptr<Item>& item : resolve) {
            Engine::SceneObject* clone =
                Engine::SceneObject::Instantiate(*templ->sceneObject(), grid->transform());
            clone->transform()->set_localPosition(Engine::Vector3::Zero());
            clone->transform()->set_localScale(Engine::Vector3::One());
            clone->set_active(true);
            auto* cell = clone->GetComponent<ResolveItemPre>();
            if (!cell)
                continue;
            // SetData stores the yield that Add later reads. The toggle is then cleared so that
            // the new cell agrees with the emptied totals.
            cell->SetData(item);
            cell->SetToggle(false);
            UICommonMethod::SetActive(cell->ToggleGo(), true, true);
            m_list.emplace_back(cell);
            if (Engine::UI::Toggle* toggle = cell->m_Toggle.Get()) {
                // The handler keeps a Ref and checks it on use, since SetShowData destroys cells.
                // It ignores the value passed in, because SelectCell reads the toggle itself.
                Engine::Ref<ResolveItemPre> ref(cell);
                toggle->AddOnChange([this, ref](bool) {
                    if (ResolveItemPre* c = ref.Get())
                        SelectCell(*c);
                });
            }
        }
    }
    if (Engine::UI::ScrollView* scroll = m_Scroll.Get())
        scroll->ResetPosition();
    if (grid)
        grid->Reposition();
}

// Counts a whole cell in or out. Cells worth 30 and 50 bring a total to 80; releasing the second
// leaves 30, and releasing both leaves an entry at 0, which SetPreviewUI does not show. When
// shrinking, an id without an entry is ignored.
void ResolveShopController::Add(const ResolveItemPre& cell, bool grow) {
    for (const auto& [id, n] : cell.m_resolveDic) {
        if (grow) {
            std::int32_t* total = ItemResolveList.Find(id);
            ItemResolveList.Set(id, (total ? *total : 0) + n);
        } else if (std::int32_t* total = ItemResolveList.Find(id)) {
            *total -= n;
        }
    }
}

// Runs once the toggle has changed, so its present state gives the direction: on adds the yield,
// off takes it back.
void ResolveShopController::SelectCell(ResolveItemPre& cell) {
    Add(cell, cell.Toggle());
    SetPreviewUI();
}

void ResolveShopController::OneKeyBtnCallBack(Engine::SceneObject* sender) {
    const std::string name = sender ? sender->name() : std::string();
    if (name.rfind("OneKey", 0) != 0)
        return;
    // The band name lies between the first and second underscore. In OneKey_Lv50_1 they are at 6
    // and 11, so four characters from 7 give Lv50. Without a second underscore the length becomes
    // huge and substr stops at the end of the name; without a first one the band is empty and
    // matches nothing.
    const std::size_t split = name.find('_');
    const std::string band = split == std::string::npos
                                 ? std::string()
                                 : name.substr(split + 1, name.find('_', split + 1) - split - 1);
    for (int k = 1; k <= kBands; ++k) {
        const ResolveType type = static_cast<ResolveType>(k);
        if (band != Name(type))
            continue;
        // The flip is done here, so OnKeyChose is told to reset; passing false would flip the
        // choice straight back.
        Onkey[type] = !Onkey[type];
        OnKeyChose(type, true);
        return;
    }
    if (DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::RunningLog, "Not Find Quality");
}

// Saves the choice first, then brings the cells into line with it and redraws the preview from the
// new totals.
void ResolveShopController::OnKeyChose(ResolveType k, bool reset) {
    if (!reset)
        Onkey[k] = !Onkey[k];
    Engine::Prefs::Instance().SetInt(Key(k), Onkey[k] ? 1 : 0);
    SetLvToggleChoose(k);
    SetPreviewUI();
}

// Cells already in the wanted state are passed over, so a piece picked by hand before its band is
// chosen is not counted twice.
void ResolveShopController::SetLvToggleChoose(ResolveType k) {
    const auto [lower, upper] = Bounds(k);
    const bool chosen = Onkey[k];
    for (const Engine::Ref<ResolveItemPre>& ref : m_list) {
        ResolveItemPre* cell = ref.Get();
        if (!cell || !cell->m_Item)
            continue;
        const std::int32_t key = BandKey(*cell->m_Item);
        if (key <= lower || key > upper || cell->Toggle() == chosen)
            continue;
        // Must come before SetToggle, because the direction is worked out from the old state.
        // SetToggle is silent, so SelectCell does not count the same change again.
        Add(*cell, !cell->Toggle());
        cell->SetToggle(chosen);
    }
}

// --- preview ---

// The preview's caption stands and goes with the preview: no "what it gives" over nothing.
void ResolveShopController::ShowPreview(bool shown) {
    Engine::UI::Grid* grid = m_ResolvePreviewGrid.Get();
    if (!grid)
        return;
    UICommonMethod::SetActive(grid->sceneObject(), shown, true);
    // The caption is looked up beside the grid, under the same parent, so the grid must not be
    // moved to the root of the scene.
    if (Engine::Transform* caption = grid->transform()->parent()->Find("Caption"))
        UICommonMethod::SetActive(caption->sceneObject(), shown, true);
}

void ResolveShopController::SetPreviewUI() {
    Engine::UI::Grid* grid = m_ResolvePreviewGrid.Get();
    // Shown up front and hidden again at the end if no total was above zero.
    ShowPreview(true);
    bool shownAny = false;
    for (const ResolveItem& cell : resloveItmeList)
        UICommonMethod::SetActive(cell.mObj.Get(), false, true);
    std::size_t i = 0;
    for (const auto& [id, total] : ItemResolveList) {
        const std::size_t at = i++;
        // A total falls to 0 when its last cell is released, but its entry stays in the map, so it
        // has to be filtered out here.
        if (total < 1) {
            if (at < resloveItmeList.size())
                UICommonMethod::SetActive(resloveItmeList[at].mObj.Get(), false, true);
            continue;
        }
        if (at >= resloveItmeList.size()) {
            if (resloveItmeList.empty() || !resloveItmeList.front().mObj)
                break;
            resloveItmeList.emplace_back(UICommonMethod::CreateNewObj(resloveItmeList.front().mObj.Get()));
        }
        ResolveItem& cell = resloveItmeList[at];
        auto item = std::make_shared<Item>(id, total);
        UICommonMethod::SetSprite(cell.sprite.Get(), item->Icon());
        UICommonMethod::SetSprite(cell.quality.Get(), GameHelpers::GetStrengthBgSprite(*item));
        UICommonMethod::SetLabel(cell.lab.Get(), TableHelper::GetNumberString(total));
        // The handler captures the shared pointer, which keeps this item alive for as long as the
        // click can ask for its tips.
        UICommonMethod::SetUiEventListenerClick(cell.mObj.Get(), [item](Engine::SceneObject*) {
            if (UIGoodsTips* tips = UIManager::instance().OpenUI<UIGoodsTips>())
                tips->ShowGoodsTips(eShowGoodTipsType::SHOW_OTHER, item, false);
        });
        UICommonMethod::SetActive(cell.mObj.Get(), true, true);
        shownAny = true;
    }
    if (!shownAny)
        ShowPreview(false);
    if (grid)
        grid->Reposition();
}

// --- resolving ---

void ResolveShopController::ResolveBtnClick() {
    const PlayerData& player = GameHelpers::playerData();
    const GamePlayerInfo& info = player.m_info;
    // Two things call for a question first: a selected piece has been strengthened, or the player
    // could grow into it. A level 70 piece counts as the latter for a player at level 65, unless
    // NotForPlayer rules it out.
    bool strengthened = false;
    bool laterWearable = false;
    for (const Engine::Ref<ResolveItemPre>& ref : m_list) {
        const ResolveItemPre* cell = ref.Get();
        if (!cell || !cell->Toggle() || !cell->m_Item)
            continue;
        const Item& item = *cell->m_Item;
        strengthened = strengthened || item.Level() > 0;
        if (!ItemCellRules::NotForPlayer(item) &&
            (item.UseLevel() > info.m_level || item.ZsLevel() > player.m_zsLevel))
            laterWearable = true;
    }
    // Each reason has its own text and both together a third; 0 means that nothing needs asking
    // and the request goes out at once.
    const int text = strengthened && laterWearable ? 1011574
                     : strengthened                ? 1011572
                     : laterWearable               ? 1011573
                                                   : 0;
    if (text == 0) {
        Decompose();
        return;
    }
    const auto close = [] {
        UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    };
    // The answer may come after the window is gone, so the callback holds a Ref and checks it.
    // Decompose gathers the selection anew at that moment, not from the state in which the
    // question was asked.
    Engine::Ref<ResolveShopController> self(this);
    UIHelper::ShowHintOkCancal(GameHelpers::Language(text), close, [close, self] {
        close();
        if (ResolveShopController* controller = self.Get())
            controller->Decompose();
    });
}

// Does not touch the cells or totals. They are rebuilt by SetShowData, which also runs on
// ShopItemChange.
void ResolveShopController::Decompose() {
    SellList.clear();
    for (const Engine::Ref<ResolveItemPre>& ref : m_list)
        if (const ResolveItemPre* cell = ref.Get(); cell && cell->Toggle() && cell->m_Item)
            SellList.push_back(cell->m_Item);
    GameHelpers::DecomposeItems(SellList);
    AudioPlayHelper::PlaySFX(kResolveSound);
}

void ResolveShopController::Close() {
    UIManager& ui = UIManager::instance();
    ui.CloseUIPopState<UIResolveShop>(ePanelShowStyle::Nomal);
    UIShopData::m_NpcServericeType = eNpcServicesType::NONE;
    GameHelpers& helpers = GameHelpers::instance();
    helpers.IsOpenBookShop = false;
    // While the flag is set, closing brings the bag back. Clearing it afterwards keeps the next
    // close from opening the bag again.
    if (helpers.IsOpenBagShop) {
        ui.OpenUI<UIBag>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        helpers.IsOpenBagShop = false;
    }
}

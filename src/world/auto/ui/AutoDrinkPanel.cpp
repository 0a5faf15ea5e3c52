/*
 * Runs the settings panel for automatic potions: three thresholds, a potion for each, and three
 * quick slots. OnCreate binds widgets and subscribes to the settings hub; OnEnable raises InitAD,
 * which makes InitPanel fill the widgets from SettingData. A tap on a potion or slot button stores
 * its kind in curType, opens the list and broadcasts the items to offer; Select later applies the
 * picked item to the place curType names. Picked items go to the server at once through
 * SendChange, thresholds only when the panel is disabled.
 */
#include "world/auto/ui/AutoDrinkPanel.h"

#include <algorithm>
#include <cmath>

#include "config/ItemDefManager.h"
#include "config/tables/GlobalTunables.h"
#include "core/GameGlobalData.h"
#include "core/SettingData.h"
#include "core/StoreReviewSwitch.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/LocallySaveFile.h"
#include "items/model/Item.h"
#include "net/MapServer.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "protocol/block_16xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UISystemSettingBroadcastEvent.h"
#include "world/auto/QuickIndexType.h"
#include "world/player/PlayerData.h"

// The names are plain strings which the compiler does not compare with the members, so a renamed
// member needs a look here too. The sun potion button and the auto-buy toggles are not listed,
// because OnCreate connects them in code.
const Engine::ClassInfo<AutoDrinkPanel> AutoDrinkPanel::s_class =
    Engine::ClassInfo<AutoDrinkPanel>("AutoDrinkPanel")
        .Field("m_medicineList", &AutoDrinkPanel::m_medicineList)
        .Field("m_hpIcon", &AutoDrinkPanel::m_hpIcon)
        .Field("m_mpIcon", &AutoDrinkPanel::m_mpIcon)
        .Field("m_quickKeyIcon_1", &AutoDrinkPanel::m_quickKeyIcon_1)
        .Field("m_quickKeyIcon_2", &AutoDrinkPanel::m_quickKeyIcon_2)
        .Field("m_quickKeyIcon_3", &AutoDrinkPanel::m_quickKeyIcon_3)
        .Field("m_hpNum", &AutoDrinkPanel::m_hpNum)
        .Field("m_mpNum", &AutoDrinkPanel::m_mpNum)
        .Field("m_quickKeyNum_1", &AutoDrinkPanel::m_quickKeyNum_1)
        .Field("m_quickKeyNum_2", &AutoDrinkPanel::m_quickKeyNum_2)
        .Field("m_quickKeyNum_3", &AutoDrinkPanel::m_quickKeyNum_3)
        .Field("m_hpSlider", &AutoDrinkPanel::m_hpSlider)
        .Field("m_mpSlider", &AutoDrinkPanel::m_mpSlider)
        .Field("m_hpLabel", &AutoDrinkPanel::m_hpLabel)
        .Field("m_mpLabel", &AutoDrinkPanel::m_mpLabel)
        .Method("HpBtnOnClick", &AutoDrinkPanel::HpBtnOnClick)
        .Method("MpBtnOnClick", &AutoDrinkPanel::MpBtnOnClick)
        .Method("ShortcutOneClick", &AutoDrinkPanel::ShortcutOneClick)
        .Method("ShortcutTwoClick", &AutoDrinkPanel::ShortcutTwoClick)
        .Method("ShortcutThreeClick", &AutoDrinkPanel::ShortcutThreeClick)
        .Method("HpSliderOnChange", &AutoDrinkPanel::HpSliderOnChange)
        .Method("MpSliderOnChange", &AutoDrinkPanel::MpSliderOnChange)
        .Method("SpSliderOnChange", &AutoDrinkPanel::SpSliderOnChange)
        .Method("BackBtnOnClick", &AutoDrinkPanel::BackBtnOnClick);

namespace {

constexpr std::int32_t kDrugItem = 5;

// Needs a living GameGlobalData, which is why OnDisable tests for the instance before it calls
// this.
SettingData& Settings() {
    return GameGlobalData::instance().settingData();
}

// Null for an id without a table row; the helpers below turn that into a 0, a false or an empty
// icon.
const ItemDef* Row(std::int32_t id) {
    return ItemDefManagerInstance::instance().GetDataByID(id);
}

// The potion kind of an item: 1 HP, 3 MP, 7 sun potion.
std::int32_t Autodrink(const Item& item) {
    // An item without a row gets 0, which is none of the potion kinds.
    const ItemDef* row = Row(item.ItemID());
    return row ? row->m_drink_medicine : 0;
}

std::int32_t UseLevel(const Item& item) {
    const ItemDef* row = Row(item.ItemID());
    // Without a row the level is 0, so the level test in Potions does not hold the item back.
    return row ? row->m_uselevel : 0;
}

bool CanQuickUse(std::int32_t id) {
    const ItemDef* row = Row(id);
    return row && row->m_canquickuse == 1;
}

// Compares ids and not pointers: two stacks of one item are separate objects but count as the same
// entry.
bool Listed(const std::vector<std::shared_ptr<Item>>& list, std::int32_t id) {
    return std::any_of(list.begin(), list.end(), [id](const auto& i) { return i && i->ItemID() == id; });
}

// A null row stands for an empty place: the icon name is cleared and the count reads 0.
void ShowItem(Engine::UI::Sprite* icon, Engine::UI::Label* num, const ItemDef* row) {
    if (icon)
        icon->set_spriteName(row ? std::string(row->m_bagicon) : std::string());
    if (num)
        num->set_text(row ? std::to_string(AutoDrinkPanel::GetPileNumber(row->m_id)) : std::string("0"));
}

// The count uses the item's own id, so it is still looked up when the table has no row for it.
void ShowItem(Engine::UI::Sprite* icon, Engine::UI::Label* num, const Item& item) {
    const ItemDef* row = Row(item.ItemID());
    if (icon)
        icon->set_spriteName(row ? std::string(row->m_bagicon) : std::string());
    if (num)
        num->set_text(std::to_string(AutoDrinkPanel::GetPileNumber(item.ItemID())));
}

// The slot travels as its enum number, so QuickIndex3 goes out as 9 and not as 3.
void QuickItem(eQuickIndexType index, const std::shared_ptr<Item>& item) {
    UIEM::instance().OnEvent(UIEventEnum::BLL_UI_SetQuickItem, static_cast<std::int32_t>(index), item);
}

template <class T>
Engine::Ref<T> At(Engine::Transform* root, std::string_view path) {
    // A missing child gives an empty reference instead of a crash, so users of the result must
    // test Get() for null. The root itself must not be null.
    Engine::Transform* t = root->Find(path);
    return Engine::Ref<T>(t ? t->sceneObject()->GetComponent<T>() : nullptr);
}

}  // namespace

std::int64_t AutoDrinkPanel::GetPileNumber(std::int32_t ID) {
    return GameHelpers::playerData().m_items.GetPackageIDItemNum(ID);
}

void AutoDrinkPanel::OnCreate() {
    strHP = GameHelpers::Language(80054);
    strMP = GameHelpers::Language(80055);
    strSP = GameHelpers::Language(80054);
    // These widgets are found by their path in the layout; moving or renaming a child there leaves
    // its reference empty, and the feature then stays quiet.
    Engine::Transform* root = transform();
    m_autoBuy = At<Engine::UI::Toggle>(root, "AutoBuy");
    m_hmpTipsLabel = At<Engine::UI::Label>(root, "AutoBuy/TipsLabel");
    if (Engine::Transform* sp = root->Find("SunPotionInfos/SPBtn"))
        m_spBtn = Engine::Ref<Engine::SceneObject>(sp->sceneObject());
    m_spAutoBuy = At<Engine::UI::Toggle>(root, "SunPotionInfos/SPAutoBuy");
    m_spSlider = At<Engine::UI::Slider>(root, "SunPotionInfos/SPSlider");
    m_spIcon = At<Engine::UI::Sprite>(root, "SunPotionInfos/SPBtn/SPIcon");
    m_spLabel = At<Engine::UI::Label>(root, "SunPotionInfos/SPLabel");
    m_spNum = At<Engine::UI::Label>(root, "SunPotionInfos/SPBtn/SPNum");
    m_spTipsLabel = At<Engine::UI::Label>(root, "SunPotionInfos/SPAutoBuy/TipsLabel");
    UISystemSettingBroadcastEvent& hub = UISSBE::instance();
    hub.AddEvent(SettingBroadcast::InitAD, this, &AutoDrinkPanel::InitPanel);
    hub.AddEvent(SettingBroadcast::Medicine_Select, this, &AutoDrinkPanel::Select);
    hub.AddEvent(SettingBroadcast::ChangeQuickKey, this, &AutoDrinkPanel::ChangeKey);
    hub.AddEvent(SettingBroadcast::Close_Medicine, this, &AutoDrinkPanel::BackBtnOnClick);
    // Tells OnDestroy that there are subscriptions to take back.
    m_subscribed = true;
    // While the switch is on, the sun potion button and both toggles get no handlers, and the two
    // tip texts are not filled in.
    const bool review = StoreReviewSwitch::IsInReview;
    if (!review) {
        if (Engine::SceneObject* sp = m_spBtn.Get())
            if (auto* button = sp->GetComponent<Engine::UI::Button>())
                button->AddOnClick([this] { SpBtnOnClick(); });
        // A tap flips the toggle and tells it here; the handler sets it silently from then on.
        if (Engine::UI::Toggle* t = m_autoBuy.Get()) {
            t->Set(LocallySaveFile::instance().AutoBuyMedicine(), false);
            t->AddOnChange([this](bool) { AutoBuyToggleStatus(); });
        }
        if (Engine::UI::Toggle* t = m_spAutoBuy.Get()) {
            t->Set(LocallySaveFile::instance().AutoBuySunPotion(), false);
            t->AddOnChange([this](bool) { SPAutoBuyToggleStatus(); });
        }
    }
    // Drug rows are picked out once here, so that Potions walks this shorter list on each tap and
    // not the whole item table. The pointers lead into the table's own rows.
    for (const auto& entry : ItemDefManagerInstance::instance().data())
        if (entry.second.m_type == kDrugItem)
            itemDef.push_back(&entry.second);
    if (!review) {
        const GlobalVariableDef* global = GameHelpers::globalVariable();
        // Without the global row the tip is still written, with 0 as its number.
        if (Engine::UI::Label* l = m_hmpTipsLabel.Get())
            l->set_text(Format(GameHelpers::Language(301602002), global ? global->m_self_buy_medicine : 0));
        if (Engine::UI::Label* l = m_spTipsLabel.Get())
            l->set_text(
                Format(GameHelpers::Language(301602002), global ? global->m_self_buy_special_medicine : 0));
    }
}

void AutoDrinkPanel::OnEnable() {
    // The fill goes through the hub, so it reaches InitPanel only once OnCreate has subscribed.
    // Another sender of InitAD refreshes the panel the same way.
    UISSBE::instance().OnEvent(SettingBroadcast::InitAD);
}

void AutoDrinkPanel::OnDisable() {
    // Without the global data there are no stored lines to compare with, so nothing is sent.
    if (!GameGlobalData::HasInstance())
        return;
    const SettingData& setting = Settings();
    const auto send = [this](Engine::UI::Slider* slider, std::int32_t line, AutoBtnType index) {
        if (!slider)
            return;
        // Single precision, truncated: what the slider shows is what is kept.
        const float percent = slider->value() * 100.0f;
        // The stored lines are whole percents, so the slider's fraction is scaled before the
        // comparison: 0.5 becomes 50, and with a stored 50 nothing is sent.
        const std::int32_t p = static_cast<std::int32_t>(percent);
        if (p != line)
            SendChange(index, p);
    };
    // SettingData is only read here; a moved threshold goes out as a message, under the index of
    // its line.
    send(m_hpSlider.Get(), setting.HpLine(), AutoBtnType::HPLine);
    send(m_mpSlider.Get(), setting.MpLine(), AutoBtnType::MPLine);
    send(m_spSlider.Get(), setting.SpLine(), AutoBtnType::SPLine);
}

void AutoDrinkPanel::OnDestroy() {
    // Skips the clean-up when OnCreate did not get as far as subscribing or when the hub is
    // already gone.
    if (!m_subscribed || !UISSBE::HasInstance())
        return;
    UISystemSettingBroadcastEvent& hub = UISSBE::instance();
    // These calls must mirror the AddEvent calls in OnCreate: a handler left in the hub would
    // still point at the destroyed panel.
    hub.RemoveEvent(SettingBroadcast::InitAD, this, &AutoDrinkPanel::InitPanel);
    hub.RemoveEvent(SettingBroadcast::Medicine_Select, this, &AutoDrinkPanel::Select);
    hub.RemoveEvent(SettingBroadcast::ChangeQuickKey, this, &AutoDrinkPanel::ChangeKey);
    hub.RemoveEvent(SettingBroadcast::Close_Medicine, this, &AutoDrinkPanel::BackBtnOnClick);
    m_subscribed = false;
}

void AutoDrinkPanel::OnShow(bool b) {
    sceneObject()->set_active(b);
}

void AutoDrinkPanel::InitPanel() {
    // The panel opens with the list closed, whatever was showing when it was last used.
    if (Engine::SceneObject* list = m_medicineList.Get())
        list->set_active(false);
    const SettingData& setting = Settings();
    // Lines are stored in percent and sliders run on fractions: a line of 60 sets 0.6.
    if (Engine::UI::Slider* s = m_mpSlider.Get())
        s->set_value(static_cast<float>(setting.MpLine()) / 100.0f);
    if (Engine::UI::Slider* s = m_hpSlider.Get())
        s->set_value(static_cast<float>(setting.HpLine()) / 100.0f);
    if (Engine::UI::Slider* s = m_spSlider.Get())
        s->set_value(static_cast<float>(setting.SpLine()) / 100.0f);
    // The sliders' own change handlers keep the threshold texts; set them here too in case no
    // handler is bound.
    Clamp(m_hpSlider.Get(), lab_hpLine);
    Clamp(m_mpSlider.Get(), lab_mpLine);
    Clamp(m_spSlider.Get(), lab_spLine);
    // An id without a row, such as an unset choice, gives null here and shows as an empty icon
    // with a count of 0.
    const ItemDef* hp = Row(setting.DrinkHpId());
    const ItemDef* mp = Row(setting.DrinkMpId());
    const ItemDef* sp = Row(setting.DrinkSpId());
    ShowItem(m_hpIcon.Get(), m_hpNum.Get(), hp);
    ShowItem(m_mpIcon.Get(), m_mpNum.Get(), mp);
    ShowItem(m_spIcon.Get(), m_spNum.Get(), sp);
    // While the switch is on, the quick slots are left as they are and the potion names are not
    // taken over, so the labels carry just what the name strings already hold.
    if (!StoreReviewSwitch::IsInReview) {
        ShowItem(m_quickKeyIcon_1.Get(), m_quickKeyNum_1.Get(), Row(setting.QuickKeyOne()));
        ShowItem(m_quickKeyIcon_2.Get(), m_quickKeyNum_2.Get(), Row(setting.QuickKeyTwo()));
        ShowItem(m_quickKeyIcon_3.Get(), m_quickKeyNum_3.Get(), Row(setting.QuickKeyThree()));
        lab_hpDrug = hp ? std::string(hp->m_name) : std::string();
        lab_mpDrug = mp ? std::string(mp->m_name) : std::string();
        lab_spDrag = sp ? std::string(sp->m_name) : std::string();
    }
    // Comes last because the labels are joined from the threshold texts and names set above.
    LabelOnChange();
}

// Rebuilds all three labels from stored strings, so a caller only has to update the part that
// changed. Each label is the language text with its threshold put in, followed by the potion's
// name.
void AutoDrinkPanel::LabelOnChange() {
    if (Engine::UI::Label* l = m_hpLabel.Get())
        l->set_text(Format(strHP, lab_hpLine) + lab_hpDrug);
    if (Engine::UI::Label* l = m_mpLabel.Get())
        l->set_text(Format(strMP, lab_mpLine) + lab_mpDrug);
    if (Engine::UI::Label* l = m_spLabel.Get())
        l->set_text(Format(strSP, lab_spLine) + lab_spDrag);
}

// Keeps a slider between kMinLine and kMaxLine and writes its percent text. Without a slider it
// returns 0 and leaves the text untouched.
float AutoDrinkPanel::Clamp(Engine::UI::Slider* slider, std::string& text) {
    if (!slider)
        return 0;
    float v = slider->value();
    if (v < kMinLine)
        v = kMinLine;
    else if (v > kMaxLine)
        v = kMaxLine;
    // Written back only when the limit changed it. If set_value runs the change handler, the
    // nested call finds the value in range and stops there.
    if (v != slider->value())
        slider->set_value(v);
    // Rounded because a fraction like 0.29 is held in single precision as slightly less: times 100
    // it is 28.9999992, which rounds to 29% but would be cut to 28%.
    text = std::to_string(std::lround(static_cast<double>(v) * 100.0)) + "%";
    return v;
}

void AutoDrinkPanel::HpSliderOnChange() {
    // Must run before LabelOnChange, which reads the text written here.
    Clamp(m_hpSlider.Get(), lab_hpLine);
    LabelOnChange();
}

void AutoDrinkPanel::MpSliderOnChange() {
    Clamp(m_mpSlider.Get(), lab_mpLine);
    LabelOnChange();
}

void AutoDrinkPanel::SpSliderOnChange() {
    Clamp(m_spSlider.Get(), lab_spLine);
    LabelOnChange();
}

void AutoDrinkPanel::ShowList() {
    if (Engine::SceneObject* list = m_medicineList.Get())
        list->set_active(true);
}

void AutoDrinkPanel::HpBtnOnClick() {
    // Set before the list opens, since Select reads curType to learn which place the picked item
    // is for.
    curType = AutoBtnType::HPBtn;
    ShowList();
    GetHPList();
}

void AutoDrinkPanel::MpBtnOnClick() {
    curType = AutoBtnType::MPBtn;
    ShowList();
    GetMPList();
}

void AutoDrinkPanel::SpBtnOnClick() {
    curType = AutoBtnType::SPBtn;
    ShowList();
    GetSPList();
}

void AutoDrinkPanel::ShortcutOneClick() {
    curType = AutoBtnType::ShortcutKey_1;
    ShowList();
    // The id in the slot is wrapped in an Item so that GetItemList can leave out what the slot
    // already holds.
    GetItemList(Item(Settings().QuickKeyOne()));
}

void AutoDrinkPanel::ShortcutTwoClick() {
    curType = AutoBtnType::ShortcutKey_2;
    ShowList();
    GetItemList(Item(Settings().QuickKeyTwo()));
}

void AutoDrinkPanel::ShortcutThreeClick() {
    curType = AutoBtnType::ShortcutKey_3;
    ShowList();
    GetItemList(Item(Settings().QuickKeyThree()));
}

// Collects the potions of one kind that the player's level allows, the bag first and the table
// after it. The caller's list is refilled in place and a copy is returned.
std::vector<std::shared_ptr<Item>> AutoDrinkPanel::Potions(std::int32_t kind,
                                                           std::vector<std::shared_ptr<Item>>& list) {
    list.clear();
    const std::int32_t level = GameHelpers::playerData().m_info.m_level;
    // Drops null items, ids already listed and potions above the player's level: at level 30 a
    // potion of use level 40 is not offered, one of level 30 is.
    const auto offer = [&](const std::shared_ptr<Item>& item) {
        if (item && !Listed(list, item->ItemID()) && level >= UseLevel(*item))
            list.push_back(item);
    };
    // The bag goes first so that for an id found in both places the bag's own item is kept and the
    // table adds no second one.
    for (const auto& [key, item] : GameHelpers::playerData().m_items.PackageItems())
        if (item && item->GetItemType() == kDrugItem && Autodrink(*item) == kind)
            offer(item);
    for (const ItemDef* row : itemDef)
        if (row->m_drink_medicine == kind)
            offer(std::make_shared<Item>(row->m_id));
    // The list window takes its content from this event, so it must follow both passes.
    UISSBE::instance().OnEvent(SettingBroadcast::Refresh_MedicineList, list);
    return list;
}

// Unlike Potions, this applies no level test; it offers whatever is marked for quick use, apart
// from the item passed in.
std::vector<std::shared_ptr<Item>> AutoDrinkPanel::GetItemList(const Item& mi) {
    qkl.clear();
    // The null test also protects the sort below, which dereferences each entry without looking.
    const auto offer = [&](const std::shared_ptr<Item>& item) {
        if (item && !Listed(qkl, item->ItemID()) && item->ItemID() != mi.ItemID())
            qkl.push_back(item);
    };
    for (const auto& [key, item] : GameHelpers::playerData().m_items.PackageItems())
        if (item && CanQuickUse(item->ItemID()))
            offer(item);
    for (const auto& entry : ItemDefManagerInstance::instance().data())
        if (entry.second.m_canquickuse == 1)
            offer(std::make_shared<Item>(entry.second.m_id));
    // The shared comparison answers equal for items of one kind and level: a stable sort keeps
    // their list order.
    std::stable_sort(qkl.begin(), qkl.end(),
                     [](const auto& a, const auto& b) { return GameHelpers::Compare(*a, *b) < 0; });
    // The sort is ascending, so turning it round puts the greatest first: ranks 1, 2, 3 become 3,
    // 2, 1.
    std::reverse(qkl.begin(), qkl.end());
    UISSBE::instance().OnEvent(SettingBroadcast::Refresh_MedicineList, qkl);
    return qkl;
}

// Applies the item picked in the list. The potion kinds are stored in SettingData here, while the
// quick slots are passed on through QuickItem.
void AutoDrinkPanel::Select(std::shared_ptr<Item> medicInfo) {
    if (!medicInfo)
        return;
    const Item& item = *medicInfo;
    SettingData& setting = Settings();
    const ItemDef* row = Row(item.ItemID());
    // Falls back on the item's own name when the table has no row for it.
    const std::string name = row ? std::string(row->m_name) : item.Name();
    switch (curType) {
        case AutoBtnType::HPBtn:
            ShowItem(m_hpIcon.Get(), m_hpNum.Get(), item);
            setting.set_DrinkHpId(item.ItemID());
            lab_hpDrug = name;
            break;
        case AutoBtnType::MPBtn:
            ShowItem(m_mpIcon.Get(), m_mpNum.Get(), item);
            setting.set_DrinkMpId(item.ItemID());
            lab_mpDrug = name;
            break;
        case AutoBtnType::SPBtn:
            ShowItem(m_spIcon.Get(), m_spNum.Get(), item);
            setting.set_DrinkSpId(item.ItemID());
            lab_spDrag = name;
            break;
        case AutoBtnType::ShortcutKey_1:
            ShowItem(m_quickKeyIcon_1.Get(), m_quickKeyNum_1.Get(), item);
            QuickItem(eQuickIndexType::QuickIndex1, medicInfo);
            break;
        case AutoBtnType::ShortcutKey_2:
            ShowItem(m_quickKeyIcon_2.Get(), m_quickKeyNum_2.Get(), item);
            QuickItem(eQuickIndexType::QuickIndex2, medicInfo);
            break;
        case AutoBtnType::ShortcutKey_3:
            ShowItem(m_quickKeyIcon_3.Get(), m_quickKeyNum_3.Get(), item);
            QuickItem(eQuickIndexType::QuickIndex3, medicInfo);
            break;
        default:
            break;
    }
    // The same curType that chose the place above is the index the server receives, with the item
    // id as value.
    SendChange(curType, item.ItemID());
    // Needed after the switch, as a potion pick changed only the stored name and not the label on
    // screen.
    LabelOnChange();
}

// Sets a slot on behalf of another sender. It follows the type it is given and leaves curType
// alone, so a list that is open keeps its target.
void AutoDrinkPanel::ChangeKey(std::shared_ptr<Item> info, AutoBtnType type) {
    if (!info)
        return;
    switch (type) {
        case AutoBtnType::ShortcutKey_3:
            ShowItem(m_quickKeyIcon_3.Get(), m_quickKeyNum_3.Get(), *info);
            QuickItem(eQuickIndexType::QuickIndex3, info);
            break;
        case AutoBtnType::ShortcutKey_2:
            ShowItem(m_quickKeyIcon_2.Get(), m_quickKeyNum_2.Get(), *info);
            QuickItem(eQuickIndexType::QuickIndex2, info);
            break;
        case AutoBtnType::ShortcutKey_1:
            ShowItem(m_quickKeyIcon_1.Get(), m_quickKeyNum_1.Get(), *info);
            QuickItem(eQuickIndexType::QuickIndex1, info);
            break;
        default:
            break;
    }
    // The slot the sender names is the one changed, not the last list the panel opened.
    SendChange(type, info->ItemID());
}

// Serves both the back button and the Close_Medicine event; it only hides the list, and curType
// keeps its last value.
void AutoDrinkPanel::BackBtnOnClick() {
    if (Engine::SceneObject* list = m_medicineList.Get())
        list->set_active(false);
}

void AutoDrinkPanel::AutoBuyToggleStatus() {
    if (StoreReviewSwitch::IsInReview)
        return;
    LocallySaveFile& save = LocallySaveFile::instance();
    // The new state comes from the saved flag and not from the widget: a saved true becomes false.
    // Each call flips it once.
    const bool now = !save.AutoBuyMedicine();
    // The false keeps the change handler out; a notified change would enter this method again
    // before the flag is saved.
    if (Engine::UI::Toggle* t = m_autoBuy.Get())
        t->Set(now, false);
    save.set_AutoBuyMedicine(now);
}

void AutoDrinkPanel::SPAutoBuyToggleStatus() {
    if (StoreReviewSwitch::IsInReview)
        return;
    LocallySaveFile& save = LocallySaveFile::instance();
    // Works as for the other potions, but on a flag of its own, so the two choices do not affect
    // each other.
    const bool now = !save.AutoBuySunPotion();
    if (Engine::UI::Toggle* t = m_spAutoBuy.Get())
        t->Set(now, false);
    save.set_AutoBuySunPotion(now);
}

// One message serves both uses: under a button index the value is an item id, under a line index
// it is a percentage. The enum numbers of AutoBtnType go over the wire, so changing them changes
// what the server is told.
void AutoDrinkPanel::SendChange(AutoBtnType index, std::int32_t value) {
    ProtoNetWorkMessage::c2gs_quick_item_change msg;
    msg.set_index(static_cast<std::int32_t>(index));
    msg.set_value(value);
    MapServer::instance().Send(&msg, ProtoNetWorkMessage::GameCode::cmd_c2gs_quick_item_change);
}

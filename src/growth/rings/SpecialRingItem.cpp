/*
 * Runs the two special ring pages: SpecialRingItem shows a ring and activates it,
 * UISpecialRingLvUp shows its current and next skill and raises its level. Both take a ring id in
 * Init, copy the ring's state and config row from UISpecialRingDataMgr and redraw in InitData.
 * They talk to each other through the SpecialRingLvUpShow event, and a SpecialRingLvUpRef event
 * runs the ring page's Init again. Activation and level-up share one cooldown in the manager,
 * checked before a request and stamped after it.
 */
#include "growth/rings/SpecialRingItem.h"

#include "config/SkillDefManager.h"
#include "config/tables/CharacterCombat.h"
#include "config/tables/MedalsTreasuresHeroes.h"
#include "core/TrackEventManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "items/model/Item.h"
#include "items/tips/UIGoodsTips.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "net/MapServer.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_320xx.pb.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "ui/widgets/UISpriteAnimation.h"
#include "ui/widgets/UISpriteEx.h"

const Engine::ClassInfo<SpecialRingItem> SpecialRingItem::s_class =
    Engine::ClassInfo<SpecialRingItem>("SpecialRingItem");
const Engine::ClassInfo<UISpecialRingLvUp> UISpecialRingLvUp::s_class =
    Engine::ClassInfo<UISpecialRingLvUp>("UISpecialRingLvUp");

namespace {

using UICommon::UICommonMethod;

// Gives an empty Ref when the root or the path is missing, so a changed layout leaves a blank
// widget instead of a crash at creation. A SceneObject is not a component and is taken from the
// transform itself, hence the separate branch.
template <class T>
Engine::Ref<T> FindAt(Engine::Transform* root, std::string_view path) {
    Engine::Transform* t = root ? root->Find(path) : nullptr;
    if (!t)
        return {};
    if constexpr (std::is_same_v<T, Engine::SceneObject>)
        return Engine::Ref<Engine::SceneObject>(t->sceneObject());
    else
        return Engine::Ref<T>(t->sceneObject()->GetComponent<T>());
}

// Null for a missing row object or a missing child, which lets the row loops pass the result
// straight to SetLabel.
Engine::UI::Label* ChildLabel(Engine::SceneObject* obj, std::string_view path) {
    Engine::Transform* t = obj ? obj->transform()->Find(path) : nullptr;
    return t ? t->sceneObject()->GetComponent<Engine::UI::Label>() : nullptr;
}

// Empty pieces are kept and there is at least one piece: "a,,b" gives "a", "" and "b", and an
// empty text gives one empty piece. RefCurAttribute relies on this when it reads the first piece
// unchecked.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (true) {
        const std::size_t next = text.find(sep, at);
        parts.push_back(text.substr(at, next == std::string::npos ? std::string::npos : next - at));
        if (next == std::string::npos)
            return parts;
        at = next + 1;
    }
}

using FloatingText::Floating;

using HintWindow::CloseHint;

// The condition text of one unlock entry, by kind; none for kinds without one.
std::optional<std::string> ConditionText(const UISpecialRingDataMgr::UnlockEntry& e) {
    // ActivateOnClick treats kind 4 as a gold price. NoOpenTips dereferences the result for kinds
    // 3 and 2, so those two must keep returning a text.
    switch (e.kind) {
        case 4:
            return Format(GameHelpers::Language(302702006), e.value);
        case 3:
            return Format(GameHelpers::Language(302702005), e.value);
        case 2:
            return Format(GameHelpers::Language(302702004), e.value);
        default:
            return std::nullopt;
    }
}

// Loads the ring's atlas onto the icon and starts or stops its frame animation.
void ShowIcon(Engine::UI::Sprite* icon, const SpecialRingDef& row) {
    if (!icon)
        return;
    // The sprite name is looked up in the atlas, so the atlas comes first, and MakePixelPerfect
    // takes its size from the sprite then chosen. The frame animation is not touched here;
    // SetIconAni handles it.
    icon->set_atlas(Format("GUI_Atlas/V2/{0}", std::string(std::string_view(row.m_atlas))));
    icon->set_spriteName(std::string(std::string_view(row.m_icon)));
    icon->MakePixelPerfect();
}

}  // namespace

// Turns an icon name into the prefix shared by its animation frames: "ring_01" becomes "ring_". A
// name without an underscore is kept whole and gets one added, so "ring" gives "ring_" too.
std::string SpecialRingIconStem(const std::string& icon) {
    return icon.substr(0, icon.find('_')) + "_";
}

// Joins the condition texts with a separator text. No value means that there was nothing to say,
// as with no entries or with one entry of an unknown kind. From two entries on there is always a
// value, because the separator is added even when a kind has no text of its own.
std::optional<std::string> SpecialRingTipsLabel(std::string_view unlock) {
    std::optional<std::string> text;
    const auto entries = UISpecialRingDataMgr::ParseUnlock(unlock);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0)
            text = text.value_or("") + GameHelpers::Language(302702003);
        if (const auto part = ConditionText(entries[i]))
            text = text.value_or("") + *part;
    }
    return text;
}

// --- ring page ---

void SpecialRingItem::OnCreate() {
    Engine::Transform* t = transform();
    m_ActivateBtn = FindAt<Engine::SceneObject>(t, "BtnInfos/ActivateBtn");
    m_HaveActivate = FindAt<Engine::SceneObject>(t, "BtnInfos/HaveActivate");
    m_ActivateConsumLabel = FindAt<Engine::UI::Label>(t, "BtnInfos/ActivateBtn/ActivateConsumLabel");
    m_LvUpBtn = FindAt<Engine::SceneObject>(t, "BtnInfos/LvUpBtn");
    m_MaxLv = FindAt<Engine::SceneObject>(t, "BtnInfos/MaxLv");
    m_NameIcon = FindAt<Engine::UI::Sprite>(t, "SpecialRingInfos/NameIcon");
    m_Level = FindAt<Engine::UI::Label>(t, "SpecialRingInfos/Level");
    m_Icon = FindAt<UISpriteEx>(t, "SpecialRingInfos/Icon");
    m_IconAni = FindAt<UISpriteAnimation>(t, "SpecialRingInfos/Icon");
    m_BattleValue = FindAt<Engine::UI::Label>(t, "zhandouli/BattleValue");
    m_AttributeInfos = FindAt<Engine::SceneObject>(t, "AttributeInfos");
    m_AttributeGrid = FindAt<Engine::UI::Grid>(t, "AttributeGrid");
    m_SkillIcon = FindAt<Engine::UI::Sprite>(t, "SkillInfos/SkillIcon");
    m_TipsLabel = FindAt<Engine::UI::Label>(t, "SkillInfos/TipsLabel");
    // This object is the pattern handed to GameHelpers::Constitute for the attribute rows and is
    // not meant to be seen itself.
    UICommonMethod::SetActive(m_AttributeInfos.Get(), false);
    // Bound from creation to destruction, not by visibility, so a level-up made while the page is
    // hidden still refreshes it. OnDestroy must remove the same handler, or the event would call
    // into a destroyed page.
    UIEM::instance().AddEvent(UIEventEnum::SpecialRingLvUpRef, this, &SpecialRingItem::Init);
}

void SpecialRingItem::OnStart() {
    // The handlers hold a plain this. That works because both buttons are children of this page
    // and go away with it.
    UICommonMethod::SetUiEventListenerClick(m_ActivateBtn.Get(),
                                            [this](Engine::SceneObject*) { ActivateOnClick(); });
    UICommonMethod::SetUiEventListenerClick(m_LvUpBtn.Get(), [this](Engine::SceneObject*) { ShowLvUpWnd(); });
}

void SpecialRingItem::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::SpecialRingLvUpRef, this, &SpecialRingItem::Init);
}

void SpecialRingItem::Init(std::int32_t ringId) {
    iTid = ringId;
    UISpecialRingDataMgr& mgr = UISpecialRingDataMgr::instance();
    // This is a copy, so a later change in the manager shows up here after another Init.
    if (const SpecialRingInfo* info = mgr.SpecialRingInfoDic.Find(ringId))
        curSRInfos = *info;
    curDef = mgr.Row(ringId);
    InitData();
}

void SpecialRingItem::InitData() {
    // A ring of no row of this career has nothing to show.
    if (!curDef)
        return;
    const SpecialRingDef& row = *curDef;
    UICommonMethod::SetSprite(m_NameIcon.Get(), std::string(std::string_view(row.m_name_icon)));
    UICommonMethod::SetLabel(m_Level.Get(), Format(GameHelpers::Language(10035), curSRInfos.Level()));
    ShowIcon(m_Icon.Get(), row);
    SetIconAni(std::string(std::string_view(row.m_icon)));
    RefCurAttribute();
    // Has to run before the power sum, which reads the curLvSkillDef it sets.
    SetSkillInfos();
    const auto type = static_cast<SpecialRingType>(row.m_type);
    std::int64_t power = row.m_power;
    // For a ring that can level up, the current skill's power is added to the ring's own: 500 and
    // 120 are shown as "+620".
    if (type == SpecialRingType::CanLvUp && curLvSkillDef)
        power += curLvSkillDef->m_power;
    UICommonMethod::SetLabel(m_BattleValue.Get(), Format("+{0}", power));
    // The four state objects are switched off first and one is switched on below, so nothing
    // remains from the ring shown before.
    UICommonMethod::SetActive(m_LvUpBtn.Get(), false);
    UICommonMethod::SetActive(m_MaxLv.Get(), false);
    UICommonMethod::SetActive(m_ActivateBtn.Get(), false);
    UICommonMethod::SetActive(m_HaveActivate.Get(), false);
    // Level 0 means not activated. The highest level equals the number of skills in the row: with
    // five skills, level 4 shows the level-up button and level 5 the maximum mark. An activated
    // ring of another type has no levels to gain and gets the plain activated mark.
    if (curSRInfos.Level() != 0 && type == SpecialRingType::CanLvUp) {
        const bool below = curSRInfos.Level() <
                           static_cast<std::int32_t>(UISpecialRingDataMgr::SkillIds(row.m_skill).size());
        UICommonMethod::SetActive(below ? m_LvUpBtn.Get() : m_MaxLv.Get(), true);
    } else if (curSRInfos.Level() != 0) {
        UICommonMethod::SetActive(m_HaveActivate.Get(), true);
    } else {
        const std::optional<std::string> text = SpecialRingTipsLabel(row.m_unlock);
        UICommonMethod::SetLabel(m_ActivateConsumLabel.Get(), text.value_or(""));
        // A ring open to all asks nothing: no blank line over its button.
        if (Engine::UI::Label* label = m_ActivateConsumLabel.Get())
            UICommonMethod::SetActive(label->sceneObject(), text && !text->empty());
        UICommonMethod::SetActive(m_ActivateBtn.Get(), true);
        if (text && text->empty())
            if (Engine::UI::Label* label = m_ActivateConsumLabel.Get())
                if (Engine::Transform* sprite = label->transform()->Find("Sprite"))
                    UICommonMethod::SetActive(sprite->sceneObject(), false);
    }
}

void SpecialRingItem::SetIconAni(const std::string& icon) {
    UISpriteEx* sprite = m_Icon.Get();
    UISpriteAnimation* ani = m_IconAni.Get();
    // Undoes the grey that an inactive ring shown earlier may have left on the sprite.
    if (sprite)
        sprite->SetNormal();
    // A ring that is not activated stands still and grey. The animation is switched off before the
    // early return, or it would keep changing frames.
    if (curSRInfos.Level() < 1) {
        if (ani)
            ani->set_enabled(false);
        if (sprite)
            sprite->SetGray();
        return;
    }
    if (ani) {
        ani->set_enabled(true);
        ani->set_namePrefix(SpecialRingIconStem(icon));
    }
}

void SpecialRingItem::RefCurAttribute() {
    std::vector<std::string> lines;
    if (curDef)
        UISpecialRingDataMgr::GetListBaseAttribute(curDef->m_id, lines);
    // The row count follows the number of lines, and the loop below is also bounded by the rows
    // that really exist.
    Engine::UI::Grid* grid = m_AttributeGrid.Get();
    GameHelpers::Constitute(m_ListAttribute, static_cast<int>(lines.size()), m_AttributeInfos.Get(),
                            grid ? grid->transform() : nullptr, true);
    for (std::size_t i = 0; i < lines.size() && i < m_ListAttribute.size(); ++i) {
        Engine::SceneObject* rowObj = m_ListAttribute[i].Get();
        if (!rowObj)
            continue;
        // A line is a name followed by one or two values. "name,10,20" has three pieces and puts
        // both values through a format text, while "name,10" shows the bare 10.
        const std::vector<std::string> parts = Split(lines[i], ',');
        UICommonMethod::SetLabel(rowObj->GetComponent<Engine::UI::Label>(),
                                 Format(GameHelpers::Language(302102012), parts[0]));
        if (parts.size() == 3)
            UICommonMethod::SetLabel(ChildLabel(rowObj, "value"),
                                     Format(GameHelpers::Language(302102011), parts[1], parts[2]));
        else if (parts.size() == 2)
            UICommonMethod::SetLabel(ChildLabel(rowObj, "value"), parts[1]);
    }
    // The grid places its children after the rows have been made and filled.
    if (grid)
        grid->Reposition();
}

void SpecialRingItem::SetSkillInfos() {
    const std::vector<std::int32_t> skills =
        curDef ? UISpecialRingDataMgr::SkillIds(curDef->m_skill) : std::vector<std::int32_t>{};
    // A level beyond the list falls through to the clearing below: with three skills, level 3 is
    // looked up and level 4 shows neither icon nor text.
    if (!skills.empty() && static_cast<std::int32_t>(skills.size()) >= curSRInfos.Level()) {
        curLvSkillDef = UISpecialRingDataMgr::SkillOfLevel(*curDef, curSRInfos.Level());
        if (curLvSkillDef) {
            UICommonMethod::SetSprite(m_SkillIcon.Get(),
                                      std::string(std::string_view(curLvSkillDef->m_icon)));
            UICommonMethod::SetLabel(m_TipsLabel.Get(),
                                     std::string(std::string_view(curLvSkillDef->m_explain)));
        }
        return;
    }
    curLvSkillDef = nullptr;
    UICommonMethod::SetSprite(m_SkillIcon.Get(), "");
    UICommonMethod::SetLabel(m_TipsLabel.Get(), "");
}

void SpecialRingItem::ShowLvUpWnd() {
    // Asks for the level-up window by event; true means show, and the ring id says which ring to
    // load.
    UIEM::instance().OnEvent(UIEventEnum::SpecialRingLvUpShow, true, iTid);
}

void SpecialRingItem::ActivateOnClick() {
    UISpecialRingDataMgr& mgr = UISpecialRingDataMgr::instance();
    // The cooldown comes first, so repeated clicks get the waiting message before any condition is
    // looked at.
    if (mgr.CoolDownLeft() > 0) {
        Floating(GameHelpers::Language(21125000));
        return;
    }
    if (!curDef)
        return;
    // The ring's red mark doubles as the test for whether it can be activated now. A missing entry
    // counts as no, and NoOpenTips then tells the player what is lacking.
    const bool* red = mgr.SpecialRingRed.Find(curDef->m_id);
    if (!red || !*red) {
        NoOpenTips(curDef->m_unlock);
        return;
    }
    const auto entries = UISpecialRingDataMgr::ParseUnlock(curDef->m_unlock);
    // A single gold condition is a purchase, so the player has to confirm it. Other conditions,
    // and gold combined with another one, send the request at once.
    if (entries.size() == 1 && entries[0].kind == 4) {
        const std::int32_t gold = entries[0].value;
        const std::string name = GameHelpers::Language(curDef->m_name);
        // The hint can stay open longer than this page, so its callback holds a Ref. Price and
        // name are copied because another Init may replace curDef in the meantime.
        Engine::Ref<SpecialRingItem> self(this);
        if (UICommonHint* hint =
                UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal))
            hint->SetHint(
                HintType::Both | HintType::Text, Format(GameHelpers::Language(302702008), gold),
                GameHelpers::Language(70002), [] { CloseHint(); }, GameHelpers::Language(70001),
                [self, gold, name] {
                    CloseHint();
                    TrackEM::instance().OnEvent(TrackEventEnum::AssetChange,
                                                GameHelpers::Language(1011504) + name, std::int32_t{1},
                                                static_cast<float>(gold), AssetType::Gold);
                    if (SpecialRingItem* page = self.Get())
                        page->ReqActivateSR();
                });
        return;
    }
    ReqActivateSR();
}

void SpecialRingItem::ReqActivateSR() {
    ProtoNetWorkMessage::c2gs_special_ring_activate request;
    request.set_id(curSRInfos.ID());
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_special_ring_activate);
    // Starts the cooldown that ActivateOnClick and ReqLvUp read, so an activation holds back a
    // level-up as well.
    UISpecialRingDataMgr::instance().StampRequest();
}

// Explains why a ring cannot be activated yet. A single gold condition leads to the general
// no-gold notice, a single condition of kind 3 or 2 floats its own text, and two conditions float
// as one joined text. Other counts show nothing.
void SpecialRingItem::NoOpenTips(std::string_view unlock) {
    const auto entries = UISpecialRingDataMgr::ParseUnlock(unlock);
    if (entries.size() == 1) {
        const auto& e = entries[0];
        if (e.kind == 4)
            UIHelper::ShowNoGold();
        else if (e.kind == 3 || e.kind == 2)
            Floating(*ConditionText(e));
        return;
    }
    if (entries.size() == 2)
        Floating(SpecialRingTipsLabel(unlock).value_or(""));
}

// --- level-up page ---

void UISpecialRingLvUp::OnCreate() {
    Engine::Transform* t = transform();
    m_CloseBtn = FindAt<Engine::SceneObject>(t, "CloseBtn");
    m_Name = FindAt<Engine::UI::Label>(t, "RightInfos/Name");
    m_Level = FindAt<Engine::UI::Label>(t, "RightInfos/Level");
    // Sprite and animation sit on the same object, so both lookups use one path.
    m_Icon = FindAt<Engine::UI::Sprite>(t, "RightInfos/Icon");
    m_IconAni = FindAt<UISpriteAnimation>(t, "RightInfos/Icon");
    m_CurLv = FindAt<Engine::UI::Label>(t, "LeftInfos/CurLevelInfos/CurLv");
    m_CurLvInfos = FindAt<Engine::UI::Label>(t, "LeftInfos/CurLevelInfos/CurLvInfos");
    m_NextLv = FindAt<Engine::UI::Label>(t, "LeftInfos/NextLevelInfos/NextLv");
    m_NextLvInfos = FindAt<Engine::UI::Label>(t, "LeftInfos/NextLevelInfos/NextLvInfos");
    m_HaveMaxLv = FindAt<Engine::SceneObject>(t, "LeftInfos/NextLevelInfos/HaveMaxLv");
    m_ConsumeGrid = FindAt<Engine::UI::Grid>(t, "LeftInfos/ConsumeGrid");
    m_ConsumeInfoValue = FindAt<Engine::SceneObject>(t, "LeftInfos/ConsumeInfoValue");
    m_LvUpBtn = FindAt<Engine::SceneObject>(t, "LeftInfos/LvUpBtn");
    m_MaxLv = FindAt<Engine::SceneObject>(t, "LeftInfos/MaxLv");
    // The pattern for the cost rows built in SkillConsume, hidden for the same reason as the
    // attribute pattern on the ring page.
    UICommonMethod::SetActive(m_ConsumeInfoValue.Get(), false);
}

void UISpecialRingLvUp::OnStart() {
    UICommonMethod::SetUiEventListenerClick(m_CloseBtn.Get(),
                                            [this](Engine::SceneObject*) { ShowLvUpWnd(); });
    UICommonMethod::SetUiEventListenerClick(m_LvUpBtn.Get(), [this](Engine::SceneObject*) { ReqLvUp(); });
}

void UISpecialRingLvUp::Init(std::int32_t ringId) {
    // The close event carries -1 as its ring id; a negative id leaves the loaded ring as it is.
    if (ringId < 0)
        return;
    UISpecialRingDataMgr& mgr = UISpecialRingDataMgr::instance();
    if (const SpecialRingInfo* info = mgr.SpecialRingInfoDic.Find(ringId))
        curSRInfos = *info;
    curDef = mgr.Row(ringId);
    InitData();
}

void UISpecialRingLvUp::SetSkillInfos() {
    if (!curDef)
        return;
    const std::vector<std::int32_t> skills = UISpecialRingDataMgr::SkillIds(curDef->m_skill);
    if (skills.empty())
        return;
    // Level n uses the skill at index n - 1, and the next level the one at index n. With five
    // skills, level 3 takes indexes 2 and 3, level 5 takes index 4 and has no next, and level 0
    // has no current skill and takes index 0 as its next.
    const std::int32_t level = curSRInfos.Level();
    const auto n = static_cast<std::int32_t>(skills.size());
    // A level past the list leaves the page without a current skill.
    curLvSkillDef =
        n >= level && level >= 1
            ? SkillDefManagerInstance::instance().GetDataByID(skills[static_cast<std::size_t>(level - 1)])
            : nullptr;
    nextLvSkillDef =
        level >= 0 && level < n
            ? SkillDefManagerInstance::instance().GetDataByID(skills[static_cast<std::size_t>(level)])
            : nullptr;
}

void UISpecialRingLvUp::SetIconAni(const std::string& icon) {
    if (UISpriteAnimation* ani = m_IconAni.Get())
        ani->set_namePrefix(SpecialRingIconStem(icon));
}

void UISpecialRingLvUp::InitData() {
    // Must come first: the labels, the buttons and SkillConsume below depend on the two skill rows
    // it sets.
    SetSkillInfos();
    if (!curDef)
        return;
    UICommonMethod::SetLabel(m_Name.Get(), GameHelpers::Language(curDef->m_name));
    // The level shown comes from the skill row, not from the ring's record; without a current
    // skill it is 0.
    const std::int32_t curLevel = curLvSkillDef ? curLvSkillDef->m_level : 0;
    UICommonMethod::SetLabel(m_Level.Get(), Format("Lv.{0}", curLevel));
    ShowIcon(m_Icon.Get(), *curDef);
    SetIconAni(std::string(std::string_view(curDef->m_icon)));
    UICommonMethod::SetLabel(m_CurLv.Get(), Format("Lv.{0}", curLevel));
    UICommonMethod::SetLabel(m_CurLvInfos.Get(),
                             curLvSkillDef ? std::string(std::string_view(curLvSkillDef->m_explain)) : "");
    // A missing next skill is what marks the highest level here. Both branches set the same labels
    // and objects, since the page is reused for other rings and would otherwise keep their state.
    if (nextLvSkillDef) {
        UICommonMethod::SetLabel(m_NextLv.Get(), Format("Lv.{0}", nextLvSkillDef->m_level));
        UICommonMethod::SetLabel(m_NextLvInfos.Get(),
                                 std::string(std::string_view(nextLvSkillDef->m_explain)));
        UICommonMethod::SetActive(m_HaveMaxLv.Get(), false);
        UICommonMethod::SetActive(m_MaxLv.Get(), false);
        UICommonMethod::SetActive(m_LvUpBtn.Get(), true);
    } else {
        UICommonMethod::SetLabel(m_NextLv.Get(), "");
        UICommonMethod::SetLabel(m_NextLvInfos.Get(), "");
        UICommonMethod::SetActive(m_HaveMaxLv.Get(), true);
        UICommonMethod::SetActive(m_MaxLv.Get(), true);
        UICommonMethod::SetActive(m_LvUpBtn.Get(), false);
    }
    SkillConsume();
}

void UISpecialRingLvUp::SkillConsume() {
    // The price of the next level is stored in the current skill's row, so a ring without a
    // current skill has no cost to list.
    const auto entries = curLvSkillDef ? UISpecialRingDataMgr::ParseCost(curLvSkillDef->m_level_up)
                                       : std::vector<UISpecialRingDataMgr::CostEntry>{};
    // At the highest level, or without a cost, the rows are hidden and not destroyed; they stay in
    // m_ListConsume for the next ring.
    if (entries.empty() || !nextLvSkillDef) {
        for (auto& row : m_ListConsume)
            UICommonMethod::SetActive(row.Get(), false);
        return;
    }
    Engine::UI::Grid* grid = m_ConsumeGrid.Get();
    GameHelpers::Constitute(m_ListConsume, static_cast<int>(entries.size()), m_ConsumeInfoValue.Get(),
                            grid ? grid->transform() : nullptr, true);
    for (std::size_t i = 0; i < entries.size() && i < m_ListConsume.size(); ++i) {
        Engine::SceneObject* rowObj = m_ListConsume[i].Get();
        const auto& e = entries[i];
        // Kinds that OwnedOf and NameOf are not asked about get blank labels, because a reused row
        // could still carry the text of an earlier cost.
        if (e.kind != 2 && e.kind != 3 && e.kind != 7) {
            UICommonMethod::SetLabel(ChildLabel(rowObj, "ConsumValue"), "");
            UICommonMethod::SetLabel(ChildLabel(rowObj, "OwnValue"), "");
            continue;
        }
        const std::int64_t owned = UISpecialRingDataMgr::OwnedOf(e.kind, e.id);
        // Red marks a shortage, and having exactly the count is enough. Owning 3 of 5 gives
        // "[FF0000]" before the name and "*5" after it, while 5 of 5 turns green.
        const std::string colour = owned < e.count ? "[FF0000]" : "[00FF21]";
        UICommonMethod::SetLabel(
            ChildLabel(rowObj, "ConsumValue"),
            colour + UISpecialRingDataMgr::NameOf(e.kind, e.id) + "*" + std::to_string(e.count));
        UICommonMethod::SetLabel(ChildLabel(rowObj, "OwnValue"),
                                 colour + GameHelpers::Language(302702007) + std::to_string(owned));
    }
    if (grid)
        grid->Reposition();
}

void UISpecialRingLvUp::ReqLvUp() {
    UISpecialRingDataMgr& mgr = UISpecialRingDataMgr::instance();
    if (mgr.CoolDownLeft() > 0) {
        Floating(GameHelpers::Language(21125000));
        return;
    }
    const auto entries = curLvSkillDef ? UISpecialRingDataMgr::ParseCost(curLvSkillDef->m_level_up)
                                       : std::vector<UISpecialRingDataMgr::CostEntry>{};
    // Stops at the first cost that is not covered, so the player is told about one shortage at a
    // time and nothing is sent.
    for (const auto& e : entries) {
        const bool known = e.kind == 2 || e.kind == 3 || e.kind == 7;
        // An unknown kind counts as owning 0, so any positive count of it blocks the level-up,
        // with a message that names nothing.
        const std::int64_t owned = known ? UISpecialRingDataMgr::OwnedOf(e.kind, e.id) : 0;
        if (owned >= e.count)
            continue;
        // Kind 7 is an item: its tips window opens in place of the floating text.
        if (e.kind == 7) {
            if (UIGoodsTips* tips =
                    UIManager::instance().OpenUI<UIGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal))
                tips->ShowGoodsTips(eShowGoodTipsType::SHOW_COMPER, std::make_shared<Item>(e.id), true);
        } else {
            Floating(Format(GameHelpers::Language(900220),
                            known ? UISpecialRingDataMgr::NameOf(e.kind, e.id) : ""));
        }
        return;
    }
    // Reached when each cost is covered, and also when there is no cost at all.
    ProtoNetWorkMessage::c2gs_special_ring_level_up request;
    request.set_id(curSRInfos.ID());
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_special_ring_level_up);
    mgr.StampRequest();
}

void UISpecialRingLvUp::ShowLvUpWnd() {
    // Closes this page through the event that opened it, with false for hide and -1 in place of a
    // ring id.
    UIEM::instance().OnEvent(UIEventEnum::SpecialRingLvUpShow, false, std::int32_t{-1});
}

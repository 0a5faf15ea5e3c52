/*
 * Fills one detail panel from either of two kinds of definition: SetData takes a CimeliaDef,
 * SetHonour an HonourDef. Both write to the same labels and reuse the attribute rows in
 * m_curListAtr, so each also shows or hides the stars, level and buttons the other may have
 * changed. OnStart wires the clicks: one on the panel hides it and raises an event, while the two
 * buttons open another window, close the character window and send a delayed event to follow up.
 */
#include "growth/treasure/CimeliaDes.h"

#include <charconv>
#include <string_view>

#include "config/tables/MedalsTreasuresHeroes.h"
#include "core/audio/AudioManager.h"
#include "growth/character/UIMainCharacter.h"
#include "growth/treasure/CimeliaItem.h"
#include "growth/treasure/UICimelia.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"

const Engine::ClassInfo<CimeliaDes> CimeliaDes::s_class =
    Engine::ClassInfo<CimeliaDes>("CimeliaDes")
        .Field("m_cion", &CimeliaDes::m_cion)
        .Field("m_career", &CimeliaDes::m_career)
        .Field("m_level", &CimeliaDes::m_level)
        .Field("m_type", &CimeliaDes::m_type)
        .Field("m_starGrid", &CimeliaDes::m_starGrid)
        .Field("m_CurAttributeGrid", &CimeliaDes::m_CurAttributeGrid)
        .Field("m_AttributeInfos", &CimeliaDes::m_AttributeInfos)
        .Field("m_des", &CimeliaDes::m_des)
        .Field("m_name", &CimeliaDes::m_name)
        .Field("m_upgradeBtn", &CimeliaDes::m_upgradeBtn)
        .Field("m_gainBtn", &CimeliaDes::m_gainBtn)
        .Field("m_StarIcon", &CimeliaDes::m_StarIcon)
        .Field("attributeDes", &CimeliaDes::attributeDes);

namespace {

using UICommon::UICommonMethod;

// Gives null for a null object, an unknown path or a child without a label.
Engine::UI::Label* ChildLabel(Engine::SceneObject* obj, std::string_view path) {
    Engine::Transform* t = obj ? obj->transform()->Find(path) : nullptr;
    return t ? t->sceneObject()->GetComponent<Engine::UI::Label>() : nullptr;
}

// Keeps empty parts and returns at least one: "7,3,9" gives "7", "3", "9", and an empty text gives
// one empty part. Callers may therefore read parts[0] without a test.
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

// Reads the leading number and does not throw: "12x" gives 12, while text with no number at its
// start, or one out of range, leaves 0.
std::int32_t ToInt(std::string_view s) {
    std::int32_t v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

Engine::SceneObject* ObjectOf(Engine::Component* c) {
    return c ? c->sceneObject() : nullptr;
}

}  // namespace

void CimeliaDes::OnStart() {
    // This star is what SetData hands to Constitute as the template for the star row, so it is
    // kept hidden itself.
    UICommonMethod::SetActive(m_StarIcon.Get(), false);
    // Only this way of closing raises CimeliaDesHide; the two button handlers hide the panel
    // without it.
    UICommonMethod::SetUiEventListenerClick(sceneObject(), [this](Engine::SceneObject*) {
        UICommonMethod::SetActive(sceneObject(), false);
        UIEM::instance().OnEvent(UIEventEnum::CimeliaDesHide);
    });
    UICommonMethod::SetUiEventListenerClick(m_upgradeBtn.Get(), [this](Engine::SceneObject*) {
        AudioPlayHelper::PlaySFX("SFX_OpenUI");
        UIManager::instance().OpenUI<UICimelia>(ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal);
        // Copied now so that the delayed event carries the type shown at the click, even if
        // SetData changes _cimetype within the 0.2 seconds.
        const eCimeliaType type = _cimetype;
        // The event follows the request to open UICimelia by 0.2 seconds instead of being raised
        // in the same call.
        Invoke("NoticeCimeliaFresh", 0.2f, [type] {
            UIEM::instance().OnEvent<eCimeliaType, Engine::SceneObject*>(UIEventEnum::CimeliaListBtn, type,
                                                                         nullptr);
        });
        UIManager::instance().CloseUI<UIMainCharacter>(ePanelShowStyle::CenterScaleBigNomal,
                                                       EUICameraType::Normal);
        UICommonMethod::SetActive(sceneObject(), false);
    });
    UICommonMethod::SetUiEventListenerClick(m_gainBtn.Get(), [this](Engine::SceneObject*) {
        AudioPlayHelper::PlaySFX("SFX_OpenUI");
        UIManager::instance().OpenUI("UIEquipHandbook", ePanelShowStyle::CenterScaleBigNomal);
        Invoke("OpenMedalWindow", 0.2f, [] { UIEM::instance().OnEvent(UIEventEnum::MedalWnd); });
        UIManager::instance().CloseUI<UIMainCharacter>(ePanelShowStyle::CenterScaleBigNomal,
                                                       EUICameraType::Normal);
        UICommonMethod::SetActive(sceneObject(), false);
    });
}

void CimeliaDes::NoticeCimeliaFresh() {
    UIEM::instance().OnEvent<eCimeliaType, Engine::SceneObject*>(UIEventEnum::CimeliaListBtn, _cimetype,
                                                                 nullptr);
}

void CimeliaDes::OpenMedalWindow() {
    UIEM::instance().OnEvent(UIEventEnum::MedalWnd);
}

void CimeliaDes::SetCareerLabel(std::int32_t career) {
    static constexpr int kTexts[] = {20011, 20012, 20013};
    // Careers 1 to 3 map to entries 0 to 2, so career 2 uses text 20012. Another value leaves the
    // label with its earlier text.
    if (career >= 1 && career <= 3)
        UICommonMethod::SetLabel(m_career.Get(), GameHelpers::Language(kTexts[career - 1]));
}

// SetData turns the upgrade button back on, so a caller that wants neither button has to call this
// after SetData.
void CimeliaDes::HideButton() {
    UICommonMethod::SetActive(m_gainBtn.Get(), false);
    UICommonMethod::SetActive(m_upgradeBtn.Get(), false);
}

void CimeliaDes::SetData(const CimeliaDef* def, int type) {
    m_honour = nullptr;
    UICommonMethod::SetActive(m_gainBtn.Get(), false);
    UICommonMethod::SetActive(m_upgradeBtn.Get(), true);
    _cimetype = static_cast<eCimeliaType>(type);
    // Set before the null test: with no definition the buttons, type and rule text still change,
    // while the picture, name, level, stars and attribute rows stay as they were.
    UICommonMethod::SetLabel(m_des.Get(), GetRule(_cimetype));
    curCimeliadef = def;
    if (!def)
        return;
    const std::int32_t stars = UICimeliaDataMgr::instance().m_StepsStar;
    UICommonMethod::SetSprite(m_cion.Get(), std::string(std::string_view(def->m_picture)));
    // The level shown counts whole sets of stars: m_level 23 with 10 stars per step shows 2. A
    // step size of 0 shows 0 and avoids a division by zero.
    UICommonMethod::SetLabel(m_level.Get(), std::to_string(stars > 0 ? def->m_level / stars : 0));
    UICommonMethod::SetLabel(m_name.Get(), GameHelpers::Language(def->m_name));
    UICommonMethod::SetLabel(m_type.Get(), GameHelpers::Language(302100001));
    SetCareerLabel(def->m_career);
    // The star row and the level label's parent are switched back on here because SetHonour hides
    // both.
    UICommonMethod::SetActive(ObjectOf(m_starGrid.Get()), true);
    if (Engine::UI::Label* level = m_level.Get())
        if (Engine::Transform* parent = level->transform()->parent())
            UICommonMethod::SetActive(parent->sceneObject(), true);
    if (Engine::UI::Grid* grid = m_starGrid.Get()) {
        GameHelpers::Constitute(m_ListStar, stars, m_StarIcon.Get(), grid->transform(), true);
        grid->Reposition();
        iStar = CimeliaStarCount(def->m_level, stars);
        Engine::Transform* t = grid->transform();
        for (int i = 0; i < t->childCount(); ++i) {
            Engine::UI::Sprite* star = t->GetChild(i)->sceneObject()->GetComponent<Engine::UI::Sprite>();
            if (!star)
                continue;
            // Each star first gets the 102 sprite, then those up to and including index iStar are
            // changed to 101; with iStar at 2, children 0, 1 and 2 end up with 101. Resetting
            // first matters because the stars can be left over from an earlier definition.
            star->set_spriteName("ui_common_star_102");
            if (i <= iStar)
                star->set_spriteName("ui_common_star_101");
        }
    }
    FillAttributes();
}

// Expects comma-separated lines that start with the attribute number, followed by one value or by
// two. Without a current definition there are no lines, and Constitute is asked for zero rows.
void CimeliaDes::FillAttributes() {
    std::vector<std::string> lines;
    if (curCimeliadef)
        UICimeliaDataMgr::GetListBaseAttribute(_cimetype, curCimeliadef->m_id, lines);
    Engine::UI::Grid* grid = m_CurAttributeGrid.Get();
    GameHelpers::Constitute(m_curListAtr, static_cast<int>(lines.size()), m_AttributeInfos.Get(),
                            grid ? grid->transform() : nullptr, true);
    // Bounded by both lists, so a row list shorter than the lines is not read past its end.
    for (std::size_t i = 0; i < lines.size() && i < m_curListAtr.size(); ++i) {
        Engine::SceneObject* row = m_curListAtr[i].Get();
        if (!row)
            continue;
        const std::vector<std::string> parts = Split(lines[i], ',');
        const std::int32_t attr = ToInt(parts[0]);
        UICommonMethod::SetLabel(
            row->GetComponent<Engine::UI::Label>(),
            Format(GameHelpers::Language(302102012), GameHelpers::instance().GetAttributeStringByType(attr)));
        // A line "3,10,20" names attribute 3 and formats 10 and 20 together, while "3,10" goes
        // through CimeliaValueText. With any other number of parts the value label is not written.
        if (parts.size() == 3)
            UICommonMethod::SetLabel(ChildLabel(row, "value"),
                                     Format(GameHelpers::Language(302102011), parts[1], parts[2]));
        else if (parts.size() == 2)
            UICommonMethod::SetLabel(ChildLabel(row, "value"), CimeliaValueText(attr, parts[1]));
    }
    if (grid)
        grid->Reposition();
}

void CimeliaDes::SetHonour(const HonourDef* def) {
    // Stored even when null, but a null definition then leaves everything on display unchanged.
    m_honour = def;
    if (!def)
        return;
    // Clears the rule text that SetData may have left in the shared description label.
    UICommonMethod::SetLabel(m_des.Get(), "");
    UICommonMethod::SetSprite(m_cion.Get(), std::string(std::string_view(def->m_icon)));
    UICommonMethod::SetLabel(m_name.Get(), GameHelpers::Language(def->m_name));
    UICommonMethod::SetLabel(m_type.Get(), GameHelpers::Language(1010447));
    HideButton();
    UICommonMethod::SetActive(ObjectOf(m_starGrid.Get()), false);
    // The parent is hidden, not just the label, so whatever else sits under it goes too.
    if (Engine::UI::Label* level = m_level.Get())
        if (Engine::Transform* parent = level->transform()->parent())
            UICommonMethod::SetActive(parent->sceneObject(), false);
    SetCareerLabel(def->m_career);
    // The order is fixed: a position here is also the index into attributeDes, and the first three
    // have to line up with lows below.
    const std::int32_t fields[] = {def->m_phy_attack_top,
                                   def->m_magic_attack_top,
                                   def->m_dow_attack_top,
                                   def->m_phy_defence,
                                   def->m_magic_defence,
                                   def->m_hp,
                                   def->m_hit,
                                   def->m_miss,
                                   def->m_crit,
                                   def->m_crit_dodge,
                                   def->m_ren_xin};
    m_typeList.clear();
    // The bound has to equal the length of fields. Zero values get no row: with only
    // m_phy_attack_top 30 and m_hp 500 set, m_typeList becomes 0, 5 and two rows are asked for.
    for (std::int32_t k = 0; k < 11; ++k)
        if (fields[k] != 0)
            m_typeList.push_back(k);
    Engine::UI::Grid* grid = m_CurAttributeGrid.Get();
    GameHelpers::Constitute(m_curListAtr, static_cast<int>(m_typeList.size()), m_AttributeInfos.Get(),
                            grid ? grid->transform() : nullptr, true);
    if (grid)
        grid->Reposition();
    const std::int32_t lows[] = {def->m_phy_attack_bottom, def->m_magic_attack_bottom,
                                 def->m_dow_attack_bottom};
    for (std::size_t i = 0; i < m_typeList.size() && i < m_curListAtr.size(); ++i) {
        Engine::SceneObject* row = m_curListAtr[i].Get();
        if (!row)
            continue;
        const std::int32_t k = m_typeList[i];
        // The captions come from a registered field whose length is not fixed here, so an index
        // past its end gives an empty caption and the label shows just the colon.
        const std::string caption = static_cast<std::size_t>(k) < attributeDes.size()
                                        ? attributeDes[static_cast<std::size_t>(k)]
                                        : "";
        UICommonMethod::SetLabel(row->GetComponent<Engine::UI::Label>(), caption + ":");
        // Indexes 0 to 2 are the attacks and show a range: a bottom of 12 and a top of 30 give
        // "12-30". The others show a single number, and the test on k also keeps lows within its
        // three entries.
        UICommonMethod::SetLabel(
            ChildLabel(row, "value"),
            k <= 2 ? std::to_string(lows[k]) + "-" + std::to_string(fields[k]) : std::to_string(fields[k]));
    }
}

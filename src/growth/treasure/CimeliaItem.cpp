/*
 * Runs the level-up page of one treasure type: it draws the current config row, sends the level-up
 * request and animates the picture. Init takes the row from UICimeliaDataMgr, InitData builds the
 * stars, and RefLvUp redraws the page from curCimeliadef. A click must pass the waiting, cooldown
 * and material checks in LevelUpOnClick before a request goes out. The CimeliaLvUpRef event later
 * reaches RefLvUpData, which takes the manager's row and redraws. The waiting flag and the
 * cooldown stamp live in the manager, not in the page. OnUpdate drives CimeliaPictureAnimation
 * once RefLvUp has set loop.
 */
#include "growth/treasure/CimeliaItem.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

#include "config/eConstDefine.h"
#include "config/tables/MedalsTreasuresHeroes.h"
#include "core/DebugHelper.h"
#include "core/WrapInt.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/TimeUtility.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Item.h"
#include "items/tips/UIGoodsTips.h"
#include "net/MapServer.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/TextureAsset.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_26xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/combat/effects/EffectManager.h"
#include "world/combat/effects/ParticleSystemBase.h"

const Engine::ClassInfo<CimeliaItem> CimeliaItem::s_class =
    Engine::ClassInfo<CimeliaItem>("CimeliaItem").Field("time", &CimeliaItem::time);

namespace {

using UICommon::UICommonMethod;

// A null root or a missing path gives an empty Ref, so a widget absent from the layout turns up
// later as a null Get().
template <class T>
Engine::Ref<T> FindAt(Engine::Transform* root, std::string_view path) {
    Engine::Transform* t = root ? root->Find(path) : nullptr;
    if (!t)
        return {};
    // A SceneObject is the node itself and not a component on it, so it is taken directly rather
    // than through GetComponent.
    if constexpr (std::is_same_v<T, Engine::SceneObject>)
        return Engine::Ref<Engine::SceneObject>(t->sceneObject());
    else
        return Engine::Ref<T>(t->sceneObject()->GetComponent<T>());
}

Engine::UI::Label* ChildLabel(Engine::SceneObject* obj, std::string_view path) {
    Engine::Transform* t = obj ? obj->transform()->Find(path) : nullptr;
    return t ? t->sceneObject()->GetComponent<Engine::UI::Label>() : nullptr;
}

// Keeps empty parts: "3,120" gives {"3", "120"}, "3," gives {"3", ""} and an empty text gives one
// empty part. The result therefore has at least one element, and callers may read [0] unchecked.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (true) {
        const std::size_t next = text.find(sep, at);
        parts.push_back(text.substr(at, next == std::string::npos ? std::string::npos : next - at));
        if (next == std::string::npos)
            return parts;
        // After a trailing separator this equals the text's length, where substr is still valid
        // and yields the last, empty part.
        at = next + 1;
    }
}

// from_chars does not skip blanks, so leading spaces are removed first. Parsing stops at the first
// non-digit, so "12x" gives 12.
std::int64_t ToInt(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    // from_chars leaves v alone when there are no digits or the number overflows, so both cases
    // answer 0.
    std::int64_t v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

using HintWindow::CloseHint;

}  // namespace

std::int32_t CimeliaStarCount(std::int32_t level, std::int32_t starsPerStep) {
    // Also keeps the modulo below from dividing by zero.
    if (starsPerStep <= 0)
        return 0;
    const std::int32_t stars = level % starsPerStep;
    // With 10 stars per step, level 0 gives 0, level 13 gives 3 and level 20 gives 10 instead of
    // an empty row.
    return level != 0 && stars == 0 ? 10 : stars;
}

std::string CimeliaValueText(std::int32_t attr, const std::string& value) {
    // Text that is not a number counts as 0 here, but that matters only to the two percentage
    // kinds; the others return the text untouched.
    const std::int64_t v = ToInt(value);
    // The stored value is in thousandths on top of a base of 1500: 200 becomes 1.7 and shows as
    // 170.0%.
    if (attr == static_cast<std::int32_t>(eAttributeType::CriticalHit))
        return Format("{0:0.0%}", static_cast<float>(v + 1500) / 1000.0f);
    // Thousandths without a base: 125 becomes 0.125 and shows as 12.5%.
    if (attr == static_cast<std::int32_t>(eAttributeType::CRI))
        return Format("{0:0.0%}", static_cast<float>(v) / 1000.0f);
    return value;
}

bool CimeliaPictureAnimation::Step(float delta, float period, eCimeliaType type, std::int32_t set,
                                   std::string& path) {
    frames += delta;
    // Rebuilt on each call, also when no frame is due, so a new type or set takes effect with the
    // next frame shown.
    tempStr = UICimeliaDataMgr::TypeName(type) + "_" + std::to_string(set);
    count = type == eCimeliaType::DragonSpirit ? 6 : 8;
    // The frame moves on only when its period is over, so the index never runs past the set.
    if (!(period < frames))
        return false;
    // The remainder is carried over to keep the pace even: 0.25 s against a period of 0.2 leaves
    // 0.05 for the next frame. A period of 0 or less drops the remainder, since subtracting it
    // would never bring the sum down.
    frames = period > 0 ? frames - period : 0;
    // Checked before use, because index was raised after the last frame and count may have shrunk:
    // index 7 from a set of 8 starts over at 0 in a set of 6.
    if (index >= count)
        index = 0;
    // File names count from 1 while index counts from 0, so set 2 at index 0 ends in "_2_1".
    path = "Texture/BloodJade/" + tempStr + "_" + std::to_string(index + 1);
    ++index;
    return true;
}

std::shared_ptr<Engine::TextureAsset> CimeliaPictureAnimation::Texture(const std::string& path) {
    // A hit may hold a null pointer, which stands for a frame already found missing.
    const auto found = m_textures.find(path);
    if (found != m_textures.end())
        return found->second;
    std::shared_ptr<Engine::TextureAsset> asset;
    if (Engine::Resources::Exists(path)) {
        asset = Engine::Resources::Load<Engine::TextureAsset>(path);
        // Counts the loads tried for existing paths; cache hits and missing files leave it alone.
        ++loads;
    }
    // A missing frame leaves the picture blank: said once, and remembered so that it is not looked
    // for again every period.
    if (!asset)
        DebugHelper::LogError(DebugTypeEnum::UI, "treasure picture frame missing: " + path);
    m_textures.emplace(path, asset);
    return asset;
}

void CimeliaPictureAnimation::Show(Engine::UI::Texture* tex, const std::string& path) {
    if (!tex)
        return;
    // Without an asset the widget is not touched and keeps what it has.
    if (const auto asset = Texture(path)) {
        tex->set_mainTexture(asset->name(), asset->width(), asset->height());
        tex->MakePixelPerfect();
    }
}

void CimeliaItem::OnCreate() {
    Engine::Transform* t = transform();
    m_IntroBtn = FindAt<Engine::SceneObject>(t, "IntroBtn");
    m_PreviewBtn = FindAt<Engine::SceneObject>(t, "PreviewBtn");
    m_LvUpBtn = FindAt<Engine::SceneObject>(t, "LvUpBtn");
    m_LvUpLabel = FindAt<Engine::UI::Label>(t, "LvUpBtn/Label");
    m_MaxLvBtn = FindAt<Engine::SceneObject>(t, "MaxLvBtn");
    m_Name = FindAt<Engine::UI::Label>(t, "CimeliaInfos/Name");
    m_StepsSpr = FindAt<Engine::UI::Sprite>(t, "CimeliaInfos/StepsSpr");
    m_Tex = FindAt<Engine::UI::Texture>(t, "CimeliaInfos/Tex");
    m_TexCaption = FindAt<Engine::UI::Label>(t, "CimeliaInfos/Tex/Caption");
    m_AttributeInfos = FindAt<Engine::SceneObject>(t, "AttributeInfos/AttributeInfos");
    m_AttributeValue = FindAt<Engine::SceneObject>(t, "AttributeInfos/AttributeValue");
    m_CurAttributeGrid = FindAt<Engine::UI::Grid>(t, "AttributeInfos/CurAttributeGrid");
    m_NextAttributeGrid = FindAt<Engine::UI::Grid>(t, "AttributeInfos/NextAttributeGrid");
    m_MaxValue = FindAt<Engine::SceneObject>(t, "AttributeInfos/MaxValue");
    m_StarGrid = FindAt<Engine::UI::Grid>(t, "StarGrid");
    m_StarIcon = FindAt<Engine::SceneObject>(t, "StarGrid/StarIcon");
    // The star icon is the template that InitData copies, so it stays hidden itself.
    UICommonMethod::SetActive(m_StarIcon.Get(), false);
    m_ConsumLabel = FindAt<Engine::UI::Label>(t, "ConsumMaterial/ConsumLabel");
    m_ConsumSlider = FindAt<Engine::UI::ProgressBar>(t, "ConsumMaterial/ConsumSlider");
    m_ConsumNum = FindAt<Engine::UI::Label>(t, "ConsumMaterial/ConsumSlider/ConsumNum");
}

void CimeliaItem::OnStart() {
    // Must match the RemoveEvent in OnDestroy in event, object and method, or the hub would keep a
    // handler for a destroyed page.
    UIEM::instance().AddEvent(UIEventEnum::CimeliaLvUpRef, this, &CimeliaItem::RefLvUpData);
    UICommonMethod::SetUiEventListenerClick(m_IntroBtn.Get(),
                                            [this](Engine::SceneObject*) { IntroBtnOnClick(); });
    UICommonMethod::SetUiEventListenerClick(m_PreviewBtn.Get(),
                                            [this](Engine::SceneObject*) { PreviewBtnOnClick(); });
    UICommonMethod::SetUiEventListenerClick(m_LvUpBtn.Get(),
                                            [this](Engine::SceneObject*) { LevelUpOnClick(); });
}

void CimeliaItem::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::CimeliaLvUpRef, this, &CimeliaItem::RefLvUpData);
}

void CimeliaItem::Init(eCimeliaType type) {
    UICimeliaDataMgr& mgr = UICimeliaDataMgr::instance();
    // The flag is shared through the manager. Clearing it here makes the button usable again when
    // a page is opened or switched, even if an earlier request got no answer.
    mgr.m_bLevelUpWaiting = false;
    m_CimeliaType = type;
    // Without a row for this type nothing is redrawn.
    if (const CimeliaDef* row = mgr.CurRow(type)) {
        curCimeliadef = row;
        InitData();
    }
}

void CimeliaItem::InitData() {
    // The stars have to exist before RefLvUp runs, because SetStars only recolours the children it
    // finds under the grid.
    const std::int32_t stars = UICimeliaDataMgr::instance().m_StepsStar;
    if (Engine::UI::Grid* grid = m_StarGrid.Get())
        GameHelpers::Constitute(m_ListStar, stars, m_StarIcon.Get(), grid->transform(), true);
    if (Engine::UI::Grid* grid = m_StarGrid.Get())
        grid->Reposition();
    RefLvUp();
}

void CimeliaItem::SetStars() {
    Engine::UI::Grid* grid = m_StarGrid.Get();
    if (!grid)
        return;
    Engine::Transform* t = grid->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        Engine::Transform* child = t->GetChild(i);
        Engine::UI::Sprite* star = child ? child->sceneObject()->GetComponent<Engine::UI::Sprite>() : nullptr;
        if (!star)
            continue;
        star->set_spriteName("ui_common_star_102");
        // The comparison includes iStar because child 0 is taken to be the template: with iStar 3,
        // children 1 to 3 are the three lit stars.
        if (i <= iStar)
            star->set_spriteName("ui_common_star_101");
    }
}

void CimeliaItem::RefLvUp() {
    const CimeliaDef* row = curCimeliadef;
    if (!row)
        return;
    const std::int32_t stepsStar = UICimeliaDataMgr::instance().m_StepsStar;
    // A next id of 0 marks the last level; the level-up button then gives way to the top-level
    // mark.
    const bool top = row->m_next_id == 0;
    UICommonMethod::SetActive(m_LvUpBtn.Get(), !top);
    UICommonMethod::SetActive(m_MaxLvBtn.Get(), top);
    const std::int32_t level = row->m_level;
    iStar = CimeliaStarCount(level, stepsStar);
    // Level 20 with 10 stars per step is a full step, so the button gets the other caption. Level
    // 0 is excluded, as its remainder is 0 too.
    const bool fullStep = level != 0 && stepsStar > 0 && level % stepsStar == 0;
    UICommonMethod::SetLabel(m_LvUpLabel.Get(), GameHelpers::Language(fullStep ? 302101002 : 302101001));
    const std::int32_t step = stepsStar > 0 ? StepDown(level) / stepsStar : 0;
    UICommonMethod::SetSprite(m_StepsSpr.Get(), UICimeliaDataMgr::SetStepsName(step));
    UICommonMethod::SetLabel(m_Name.Get(), GameHelpers::Language(row->m_name));
    UICommonMethod::SetLabel(m_TexCaption.Get(), GameHelpers::Language(row->m_name));
    // Picture sets start at 1, so a treasure still on step 0 shows the first set.
    currentLevel = std::max(1, step);
    // From here on OnUpdate may run the animation; before this, currentLevel would not belong to a
    // row.
    loop = true;
    SetStars();
    RefCurAttribute();
    RefNextAttribute();
    SetConsumeSlider();
}

void CimeliaItem::RefAttribute() {
    RefCurAttribute();
    RefNextAttribute();
}

void CimeliaItem::RefCurAttribute() {
    // Stays empty without a row, so zero lines are asked for and the loop is skipped.
    std::vector<std::string> lines;
    if (curCimeliadef)
        UICimeliaDataMgr::GetListBaseAttribute(m_CimeliaType, curCimeliadef->m_id, lines);
    Engine::UI::Grid* grid = m_CurAttributeGrid.Get();
    GameHelpers::Constitute(m_curListAtr, static_cast<int>(lines.size()), m_AttributeInfos.Get(),
                            grid ? grid->transform() : nullptr, true);
    // Bounded by both sizes, so a list that came out shorter than the lines is not overrun.
    for (std::size_t i = 0; i < lines.size() && i < m_curListAtr.size(); ++i) {
        Engine::SceneObject* rowObj = m_curListAtr[i].Get();
        if (!rowObj)
            continue;
        const std::vector<std::string> parts = Split(lines[i], ',');
        const std::int32_t attr = static_cast<std::int32_t>(ToInt(parts[0]));
        UICommonMethod::SetLabel(
            rowObj->GetComponent<Engine::UI::Label>(),
            Format(GameHelpers::Language(302102012), GameHelpers::instance().GetAttributeStringByType(attr)));
        // A line is "attribute,value" or "attribute,value,value". The three-part form puts both
        // values into one text; the two-part form goes through CimeliaValueText for the
        // percentages. Any other length leaves the value label as it is.
        if (parts.size() == 3)
            UICommonMethod::SetLabel(ChildLabel(rowObj, "value"),
                                     Format(GameHelpers::Language(302102011), parts[1], parts[2]));
        else if (parts.size() == 2)
            UICommonMethod::SetLabel(ChildLabel(rowObj, "value"), CimeliaValueText(attr, parts[1]));
    }
    if (grid)
        grid->Reposition();
}

void CimeliaItem::RefNextAttribute() {
    UICommonMethod::SetActive(m_MaxValue.Get(), false);
    const CimeliaDef* row = curCimeliadef;
    if (!row || row->m_next_id == 0) {
        // At the top level the old rows are switched off rather than dropped, since m_nextListAtr
        // is kept for the next fill.
        UICommonMethod::SetActive(m_MaxValue.Get(), true);
        for (auto& next : m_nextListAtr)
            UICommonMethod::SetActive(next.Get(), false);
        return;
    }
    std::vector<std::string> lines;
    // Reads the attributes of the following row by its id; m_curListAtr is built from the current
    // one in the same way.
    UICimeliaDataMgr::GetListBaseAttribute(m_CimeliaType, row->m_next_id, lines);
    Engine::UI::Grid* grid = m_NextAttributeGrid.Get();
    GameHelpers::Constitute(m_nextListAtr, static_cast<int>(lines.size()), m_AttributeValue.Get(),
                            grid ? grid->transform() : nullptr, true);
    for (std::size_t i = 0; i < lines.size() && i < m_nextListAtr.size(); ++i) {
        Engine::SceneObject* rowObj = m_nextListAtr[i].Get();
        if (!rowObj)
            continue;
        const std::vector<std::string> parts = Split(lines[i], ',');
        const std::int32_t attr = static_cast<std::int32_t>(ToInt(parts[0]));
        std::string text;
        if (parts.size() == 3)
            text = Format(GameHelpers::Language(302102011), parts[1], parts[2]);
        else if (parts.size() == 2)
            text = CimeliaValueText(attr, parts[1]);
        // The next level may raise attributes the current one lacks, so its rows do not line up
        // with the current ones: each names its attribute.
        text =
            Format(GameHelpers::Language(302102012), GameHelpers::instance().GetAttributeStringByType(attr)) +
            " " + text;
        UICommonMethod::SetLabel(rowObj->GetComponent<Engine::UI::Label>(), Engine::Color{0, 1, 0, 1}, text);
    }
    if (grid)
        grid->Reposition();
}

void CimeliaItem::SetConsumeSlider() {
    const CimeliaDef* row = curCimeliadef;
    if (!row)
        return;
    // The cost is a list such as "7,20;8,1", of which the first entry is shown: item 7, count 20.
    // An empty cost still splits into one part and reads as item 0, count 0.
    const std::vector<std::string> parts =
        Split(Split(std::string(std::string_view(row->m_cost)), ';')[0], ',');
    const std::int32_t itemId = static_cast<std::int32_t>(ToInt(parts[0]));
    const std::int64_t count = parts.size() > 1 ? ToInt(parts[1]) : 0;
    const Item item(itemId);
    const std::int64_t own = UICimeliaDataMgr::instance().Own(m_CimeliaType);
    // 5 owned of 20 fills the slider to 0.25. The division is done in double because both counts
    // are 64-bit.
    if (row->m_next_id != 0) {
        UICommonMethod::SetLabel(m_ConsumLabel.Get(),
                                 Format(GameHelpers::Language(302102002), item.Name(), count));
        UICommonMethod::SetLabel(m_ConsumNum.Get(), Format(GameHelpers::Language(70127), own, count));
        // A level that costs nothing is paid in full.
        if (Engine::UI::ProgressBar* slider = m_ConsumSlider.Get())
            slider->set_value(
                count > 0 ? static_cast<float>(static_cast<double>(own) / static_cast<double>(count)) : 1.0f);
    } else {
        // At the last level there is no cost to show, so a fixed text replaces the count and the
        // slider is full.
        UICommonMethod::SetLabel(m_ConsumLabel.Get(), GameHelpers::Language(302102010));
        UICommonMethod::SetLabel(m_ConsumNum.Get(),
                                 Format(GameHelpers::Language(70127), own, GameHelpers::Language(302102010)));
        if (Engine::UI::ProgressBar* slider = m_ConsumSlider.Get())
            slider->set_value(1.0f);
    }
}

void CimeliaItem::LevelUpOnClick() {
    UICimeliaDataMgr& mgr = UICimeliaDataMgr::instance();
    // One request at a time: the flag is set once a request has been sent, and Init clears it.
    if (mgr.m_bLevelUpWaiting) {
        DebugHelper::Log(DebugTypeEnum::OtherLog, "cmd_c2gs_cimelia_level_up 发了还没回来", false);
        return;
    }
    const std::int64_t now = TimeUtility::NowUtcMilliseconds();
    // Both sides are in milliseconds. The absolute difference also covers a clock that was set
    // back, and a click exactly at the limit is still refused.
    if (std::llabs(now - mgr.m_LvUpCDTime) <= GameHelpers::GetConstInt(eConstDefine::CimeliaLvUpCDTime)) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(21125000));
        return;
    }
    // Stamped before the material check, so a click that ends in the hint starts the cooldown as
    // well.
    mgr.m_LvUpCDTime = now;
    const CimeliaDef* row = curCimeliadef;
    if (!row)
        return;
    const std::int64_t count = UICimeliaDataMgr::CostCount(*row);
    if (mgr.Own(m_CimeliaType) < count) {
        // Captured by value below, because the hint's button runs long after this method has
        // returned.
        const std::int32_t material = UICimeliaDataMgr::CimeliaId(m_CimeliaType);
        if (UICommonHint* hint =
                UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal))
            hint->SetHint(
                HintType::Both | HintType::Text, Format(GameHelpers::Language(900220), Item(material).Name()),
                GameHelpers::Language(70002), [] { CloseHint(); }, GameHelpers::Language(901091),
                [material] {
                    // The hint is closed before the item tips open, so the two do not overlap.
                    CloseHint();
                    if (UIGoodsTips* tips = UIManager::instance().OpenUI<UIGoodsTips>(ePanelShowStyle::Nomal,
                                                                                      EUICameraType::Normal))
                        tips->ShowGoodsTips(eShowGoodTipsType::SHOW_COMPER, std::make_shared<Item>(material),
                                            true);
                });
        return;
    }
    // The id is noted before sending, so the manager already knows which row is being raised when
    // the answer arrives.
    mgr.set_CurLvUpId(row->m_id);
    ProtoNetWorkMessage::c2gs_cimelia_level_up request;
    request.set_id(row->m_id);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_cimelia_level_up);
    mgr.DicLvUpDataTime[m_CimeliaType] = GameHelpers::DTServerTime();
    // Set last, on the one path that sends; an early return above must not leave the page waiting
    // for an answer.
    mgr.m_bLevelUpWaiting = true;
}

void CimeliaItem::RefLvUpData(eCimeliaType type) {
    UICimeliaDataMgr& mgr = UICimeliaDataMgr::instance();
    // The row is replaced and redrawn before anything else, because PlayEffect reads the level
    // from curCimeliadef to find the star.
    if (const CimeliaDef* row = mgr.CurRow(type)) {
        curCimeliadef = row;
        RefLvUp();
    }
    UIEM::instance().OnEvent(UIEventEnum::CimeliaTypeNameBtnRef, m_CimeliaType);
    PlayEffect();
    // Goes before the event below, whose handler in UICimeliaWindow reads the red flags from the
    // manager.
    mgr.RefCimeliaLvUpRed(m_CimeliaType);
    UIEM::instance().OnEvent(UIEventEnum::CimeliaTypeBtnRedRef, m_CimeliaType);
}

void CimeliaItem::IntroBtnOnClick() {
    UIEM::instance().OnEvent(UIEventEnum::CimeliaIntro, m_CimeliaType);
}

void CimeliaItem::PreviewBtnOnClick() {
    UIEM::instance().OnEvent(UIEventEnum::CimeliaPreview, m_CimeliaType);
}

void CimeliaItem::PlayEffect() {
    ParticleSystemBase* effect = EffectManager::instance().Play<ParticleSystemBase>("ui_shengxing", 1);
    if (!effect)
        return;
    m_StarEffect = Engine::Ref<Engine::SceneObject>(effect->sceneObject());
    Engine::UI::Grid* grid = m_StarGrid.Get();
    const std::int32_t stepsStar = UICimeliaDataMgr::instance().m_StepsStar;
    const std::int32_t level = curCimeliadef ? curCimeliadef->m_level : 0;
    // Picks the star just reached: level 13 gives child 3 and level 20 gives child 10. Child 0 is
    // skipped as the template, in line with SetStars.
    const int at = stepsStar > 0 && level % stepsStar != 0 ? level % stepsStar : 10;
    Engine::Transform* star = grid ? grid->transform()->GetChild(at) : nullptr;
    Engine::Transform* t = effect->sceneObject()->transform();
    // Parent first, then position and scale, so that both are relative to the star. Without a star
    // the effect keeps its parent and is still removed after a second.
    if (star)
        t->SetParent(star, false);
    t->set_localPosition({0, -4, 0});
    t->set_localScale({1, 1, 1});
    effect->AutoRemoveByTime(1.0f);
}

void CimeliaItem::OnUpdate() {
    if (!loop)
        return;
    std::string path;
    // Step answers true only when a period has elapsed, so the texture is not set again on every
    // frame.
    if (m_picture.Step(Engine::Time::unscaledDelta(), time, m_CimeliaType, currentLevel, path))
        m_picture.Show(m_Tex.Get(), path);
}

/*
 * Runs the escort window: UICarriage loads the layout and raises OpenCarriage, and Carriage, which
 * subscribes to that event, fills in costs, prizes and the selection. The player's choice and the
 * double-hour flag are static, so they outlive a window, and the confirmation callback can read
 * the choice without holding a Carriage. The flag has to be refreshed before prize rows are picked
 * or an escort is started, because both branch on it. The count of escorts left takes its own
 * path, from the request made on enable or from UpdateVipCarriage.
 */
#include "pvp/UICarriage.h"

#include "config/ActivityDefManager.h"
#include "config/CellSplit.h"
#include "config/TableHelper.h"
#include "config/tables/Activities.h"
#include "config/tables/Instances.h"
#include "core/DebugHelper.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/WidgetSet.h"
#include "items/model/Prop.h"
#include "items/model/PropData.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"

const Engine::ClassInfo<UICarriage> UICarriage::s_class = Engine::ClassInfo<UICarriage>("UICarriage");
const Engine::ClassInfo<Carriage> Carriage::s_class = Engine::ClassInfo<Carriage>("Carriage");

namespace {

using UICommon::UICommonMethod;
// Text ids for GameHelpers::Language: two panel texts set in OnStart, and the question
// EscortCarriage asks outside the double hours.
constexpr int kDesc = 301900002;
constexpr int kRules = 301900003;
constexpr int kAskOutsideDouble = 1011581;

using HintWindow::CloseHint;

using WidgetSet::SetText;

// Accepts null, so a caller can pass an unresolved reference. The position is relative to the
// current parent.
void MoveTo(Engine::SceneObject* o, Engine::Vector3 p) {
    if (o)
        o->transform()->set_localPosition(p);
}

}  // namespace

// --- UICarriage ---

void UICarriage::OnStart() {
    // Carriage hears OpenCarriage only once its OnCreate has subscribed, so the event from Show
    // can come too early on the first opening. Raising it again after the load fills the window
    // then; a failed load raises nothing.
    LoadLayout(Name, Name, [](bool ok, Engine::SceneObject*) {
        if (ok)
            UIEM::instance().OnEvent(UIEventEnum::OpenCarriage);
    });
}

void UICarriage::Show() {
    UIPanelBase::Show();
    UIEM::instance().OnEvent(UIEventEnum::OpenCarriage);
}

void UICarriage::Hide() {
    UIPanelBase::Hide();
}

void UICarriage::SetCommand(const std::string& command) {
    // The choice is stored before the event goes out because Carriage::Show reads it to place the
    // selection. Any other command keeps the earlier choice and still refreshes the window.
    if (command == "0")
        Carriage::chooseCarriageType = yabiao_Type::yabiao_Normal;
    else if (command == "1")
        Carriage::chooseCarriageType = yabiao_Type::yabiao_Senior;
    UIEM::instance().OnEvent(UIEventEnum::OpenCarriage);
}

// --- Carriage ---

void Carriage::OnCreate() {
    UIEventManager& ui = UIEM::instance();
    // These two subscriptions must stay matched by the removals in OnDestroy, with the same event,
    // object and method.
    ui.AddEvent(UIEventEnum::OpenCarriage, this, &Carriage::Show);
    ui.AddEvent(UIEventEnum::UpdateVipCarriage, this, &Carriage::SetTimes);
    Engine::SceneObject* root = sceneObject();
    // Paths start at this object and must match the node names in the layout.
    const auto label = [root](std::string_view path) {
        return Engine::Ref<Engine::UI::Label>(UICommonMethod::FindComponent<Engine::UI::Label>(root, path));
    };
    const auto object = [root](std::string_view path) {
        return Engine::Ref<Engine::SceneObject>(UICommonMethod::FindGameObject(root, path));
    };
    mCloseBtn = object("PanelFrame/BtnClose");
    mLeftCount = label("Carriage/LeftCount");
    mDesc = label("Carriage/Desc");
    mCarriage1 = object("Carriage/CarriageGrid/Carriage1");
    mUseLab1 = label("Carriage/CarriageGrid/Carriage1/Use");
    mNumLab1 = label("Carriage/CarriageGrid/Carriage1/Number");
    mCarriage2 = object("Carriage/CarriageGrid/Carriage2");
    mUseLab2 = label("Carriage/CarriageGrid/Carriage2/Use");
    mNumLab2 = label("Carriage/CarriageGrid/Carriage2/Number");
    mSelect = object("Carriage/CarriageGrid/Select");
    mEscortCarriageBtn = object("Carriage/Btn");
    mRuleBtn = object("Carriage/RuleBtn");
    mRulePanel = object("RulePanel");
    mRulePanelLabel = label("RulePanel/RuleLabeList/Lab1");
    mRuleCloseBtn = object("RulePanel/Button");
    m_CarriageGrid1 =
        UICommonMethod::FindComponent<Engine::UI::Grid>(root, "Carriage/CarriageGrid/Carriage1/RewardGrid");
    m_CarriageGrid2 =
        UICommonMethod::FindComponent<Engine::UI::Grid>(root, "Carriage/CarriageGrid/Carriage2/RewardGrid");
    // Each list starts with the one tile the layout provides, which GetReward later copies when a
    // row has more prizes. If the tile is not found the list stays empty and GetReward shows no
    // prizes for that slot.
    m_CarriageProp1.clear();
    m_CarriageProp2.clear();
    if (Prop* p =
            UICommonMethod::FindComponent<Prop>(root, "Carriage/CarriageGrid/Carriage1/RewardGrid/Reward"))
        m_CarriageProp1.emplace_back(p);
    if (Prop* p =
            UICommonMethod::FindComponent<Prop>(root, "Carriage/CarriageGrid/Carriage2/RewardGrid/Reward"))
        m_CarriageProp2.emplace_back(p);
    m_number = label("Carriage/Number");
}

void Carriage::OnEnable() {
    // The reply can arrive after the window has gone, so the callback holds a Ref and tests it
    // instead of capturing this.
    Engine::Ref<Carriage> self(this);
    CarriageManager::instance().RequestCarriageInfo([self](std::int32_t times) {
        if (Carriage* c = self.Get())
            c->SetTimes(times);
    });
}

void Carriage::OnStart() {
    UICommonMethod::SetUiEventListenerClick(mCloseBtn.Get(), [](Engine::SceneObject*) {
        UIManager::instance().CloseUI<UICarriage>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    });
    UICommonMethod::SetUiEventListenerClick(
        mCarriage1.Get(), [this](Engine::SceneObject*) { SetSelectCarriage(yabiao_Type::yabiao_Normal); });
    UICommonMethod::SetUiEventListenerClick(
        mCarriage2.Get(), [this](Engine::SceneObject*) { SetSelectCarriage(yabiao_Type::yabiao_Senior); });
    UICommonMethod::SetUiEventListenerClick(mEscortCarriageBtn.Get(),
                                            [this](Engine::SceneObject*) { EscortCarriage(); });
    UICommonMethod::SetUiEventListenerClick(
        mRuleBtn.Get(), [this](Engine::SceneObject*) { UICommonMethod::SetActive(mRulePanel.Get(), true); });
    UICommonMethod::SetUiEventListenerClick(mRuleCloseBtn.Get(), [this](Engine::SceneObject*) {
        UICommonMethod::SetActive(mRulePanel.Get(), false);
    });
    // Restores the static choice, so a window opened again starts on the kind picked last.
    SetSelectCarriage(chooseCarriageType);
    SetText(mDesc, GameHelpers::Language(kDesc));
    SetText(mRulePanelLabel, GameHelpers::Language(kRules));
}

void Carriage::OnDestroy() {
    // During shutdown the event manager may already be gone, and then there is nothing to
    // unsubscribe from.
    if (!UIEM::HasInstance())
        return;
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::OpenCarriage, this, &Carriage::Show);
    ui.RemoveEvent(UIEventEnum::UpdateVipCarriage, this, &Carriage::SetTimes);
}

void Carriage::Show() {
    // The members are bound by reference, so the table copies no Ref and is meant for this call
    // only.
    const struct {
        const Engine::Ref<Engine::SceneObject>& slot;
        const Engine::Ref<Engine::UI::Label>& use;
        const Engine::Ref<Engine::UI::Label>& num;
    } slots[] = {{mCarriage1, mUseLab1, mNumLab1}, {mCarriage2, mUseLab2, mNumLab2}};
    for (const auto& s : slots) {
        const Engine::SceneObject* o = s.slot.Get();
        std::int32_t kind = 0;
        // The slot's kind is its name from the ninth character on: "Carriage1", "Carriage2".
        if (!o || o->name().size() <= 8 ||
            !TableHelper::TryParseInt32(std::string_view(o->name()).substr(8), kind))
            continue;
        std::string name, num;
        CarriageManager::GetUseName(kind, name, num);
        SetText(s.use, name);
        SetText(s.num, num);
    }
    // The check has to come first, since the flag picks the reward rows: 1 and 2 for the two slots
    // at ordinary times, 3 and 4 in the double hours.
    CheckIsDouble();
    GetReward(isOpenDobule ? 3 : 1, m_CarriageProp1, m_CarriageGrid1.Get());
    GetReward(isOpenDobule ? 4 : 2, m_CarriageProp2, m_CarriageGrid2.Get());
    SetSelectCarriage(chooseCarriageType);
}

// Takes the number of escorts already used, not the number left. With a total of 3 and 1 used the
// label reads 2/3 in green; at 3 used it reads 0/3 in red, and a negative remainder is red too.
void Carriage::SetTimes(std::int32_t times) {
    const std::int32_t total = CarriageManager::EscortsTotal();
    const std::int32_t left = total - times;
    SetText(mLeftCount,
            (left < 1 ? "[ff0000]" : "[00ff00]") + std::to_string(left) + "/" + std::to_string(total));
}

void Carriage::SetSelectCarriage(yabiao_Type type) {
    chooseCarriageType = type;
    Engine::SceneObject* select = mSelect.Get();
    Engine::SceneObject* parent = type == yabiao_Type::yabiao_Normal   ? mCarriage1.Get()
                                  : type == yabiao_Type::yabiao_Senior ? mCarriage2.Get()
                                                                       : nullptr;
    // Reparent before zeroing the position: the zero is local, so it puts the marker at the origin
    // of the chosen slot. A type that is neither kind leaves the marker under its present parent.
    if (select && parent)
        select->transform()->SetParent(parent->transform(), false);
    MoveTo(select, {0, 0, 0});
    UpdateNumberByType(chooseCarriageType);
}

void Carriage::UpdateNumberByType(yabiao_Type type) {
    std::string name, num;
    // The enum's number goes to the same lookup that Show feeds with the digit from the slot's
    // name, so the two numberings have to agree.
    CarriageManager::GetUseName(static_cast<int>(type), name, num);
    SetText(m_number, num + name);
}

bool Carriage::InDoubleHours(std::string_view times, int hour, int minute) {
    // Both windows must be present: with fewer than two the answer is false, and entries past the
    // second are ignored.
    const std::vector<std::string> windows = TableHelper::NormalDecode(times);
    if (windows.size() < 2)
        return false;
    // Times are compared as minutes since midnight. For the window "12,0,13,30" the bounds are 720
    // and 810, so 13:30 still counts and 13:31 does not.
    const int now = hour * 60 + minute;
    for (std::size_t w = 0; w < 2; ++w) {
        const std::vector<std::string_view> parts = SplitCell(windows[w], ',');
        // A window without exactly four numbers is skipped, and the other one can still match.
        if (parts.size() != 4)
            continue;
        std::int32_t n[4] = {0, 0, 0, 0};
        bool numbers = true;
        for (std::size_t i = 0; i < 4; ++i)
            numbers = numbers && TableHelper::TryParseInt32(parts[i], n[i]);
        if (!numbers)
            continue;
        if (now >= n[0] * 60 + n[1] && now <= n[2] * 60 + n[3])
            return true;
    }
    return false;
}

void Carriage::CheckIsDouble() {
    _def = ActivityDefManagerInstance::instance().GetDataByID(kActivityId);
    // Cleared first, so a missing activity row, an empty time text or an empty window list all
    // count as outside the double hours.
    isOpenDobule = false;
    if (!_def) {
        DebugHelper::LogError(DebugTypeEnum::UI,
                              "未找到活动id为： " + std::to_string(kActivityId) + "的活动");
    } else if (!GameHelpers::Language(_def->m_time).empty() && !_def->m_times.empty()) {
        const DateTime now = GameHelpers::DTServerTime();
        isOpenDobule = InDoubleHours(_def->m_times.view(), now.Hour(), now.Minute());
    }
    // The manager's copy is what the NPC dialogue reads for its prize rows.
    CarriageManager::instance().isOpenDobule = isOpenDobule;
}

// Fills one slot's tiles from a reward row, reusing tiles from earlier calls and adding copies
// when they run out. The list is the caller's member, so the copies stay for the next call. A
// missing row gives no prizes, and entries with fewer than two numbers are dropped.
void Carriage::GetReward(int type, std::vector<Engine::Ref<Prop>>& propList, Engine::UI::Grid* grid) {
    std::vector<PropData> prizes;
    if (const Convoy_rewardDef* row = Convoy_rewardDefManagerInstance::instance().GetDataByID(type))
        for (const auto& pair : TableHelper::GetListIntArray(row->m_reward.view()))
            if (pair.size() >= 2)
                prizes.emplace_back(pair[0], pair[1], false);
    // Tiles from the second on are reset before filling, so a shorter row leaves no old prizes
    // behind: after three prizes, a row of two leaves the third tile reset.
    for (std::size_t i = 1; i < propList.size(); ++i)
        if (Prop* p = propList[i].Get())
            p->Reset();
    Prop* first = propList.empty() ? nullptr : propList[0].Get();
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        // The list grows by one just when the index reaches its size, so the access below stays in
        // range. One tile and three prizes make two copies.
        if (i >= propList.size()) {
            if (!first)
                break;
            Prop* copy = UICommonMethod::CreateNewComponent(first);
            if (!copy)
                break;
            // The copy joins the first tile's parent so that the grid lays them out together.
            copy->transform()->SetParent(first->transform()->parent(), false);
            propList.emplace_back(copy);
        }
        if (Prop* p = propList[i].Get())
            p->Set(prizes[i]);
    }
    if (grid)
        grid->set_repositionNow(true);
}

void Carriage::EscortCarriage() {
    // Checked again at the press, because the window may have stayed open across the start or end
    // of a double hour.
    CheckIsDouble();
    if (isOpenDobule) {
        CarriageManager::instance().RequestEscortCarriage(chooseCarriageType);
        return;
    }
    UICommonHint* hint =
        UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    // Outside the double hours the request waits for consent: the first callback only closes the
    // hint, the second closes it and sends.
    hint->SetHint(
        HintType::Both | HintType::Text, GameHelpers::Language(kAskOutsideDouble),
        GameHelpers::Language(70002), [] { CloseHint(); }, GameHelpers::Language(70001),
        [] {
            CloseHint();
            // Reads the static choice at the moment of the press and captures nothing, so the
            // callback does not depend on this Carriage still existing.
            CarriageManager::instance().RequestEscortCarriage(Carriage::chooseCarriageType);
        });
}

/*
 * Shows what founding a guild costs and sends the request once the name and the costs pass.
 * OnCreate splits the cost setting into needItem and m_needGoldNumber, which the other methods
 * read, so it has to run first. Refresh redraws both cost labels when the panel is enabled and on
 * the item event; Create looks the item and gold up again before sending. The itemConst found by
 * Refresh also supplies the item name for Create's buying prompt.
 */
#include "login/CreateInterFace.h"

#include <algorithm>

#include "config/ItemDefManager.h"
#include "config/KeywordDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/GlobalTunables.h"
#include "core/GameGlobalData.h"
#include "core/TrackEventManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UIHelper.h"
#include "items/model/Item.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "net/MapServer.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "protocol/block_29xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<CreateInterFace> CreateInterFace::s_class =
    Engine::ClassInfo<CreateInterFace>("CreateInterFace")
        .Field("m_itemName", &CreateInterFace::m_itemName)
        .Field("m_gold", &CreateInterFace::m_gold)
        .Field("m_name", &CreateInterFace::m_name)
        .Field("m_createButton", &CreateInterFace::m_createButton)
        .Method("Create", &CreateInterFace::Create)
        .Method("Cancal", &CreateInterFace::Cancal);

namespace {

// "消耗{0}*{1}" and the name field's hint.
constexpr int kCostsText = 302102002;
constexpr int kNameHint = 1011540;

// Commas and semicolons separate alike, and empty parts are kept so that positions hold:
// "3001,1;5000" gives "3001", "1", "5000". Empty text gives one empty part, not an empty list.
std::vector<std::string> SplitCost(const std::string& text) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (c == ',' || c == ';') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    return parts;
}

// The button closes the hint with the same show style and camera type it was opened with; keep the
// two calls in step.
void HintOk(int textId) {
    UICommonHint* hint =
        UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    hint->SetHint(
        HintType::Center | HintType::Text, GameHelpers::Language(textId), GameHelpers::Language(70001),
        [] { UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal); });
}

}  // namespace

void CreateInterFace::OnCreate() {
    const GlobalVariableDef* global = GameHelpers::globalVariable();
    needItem = SplitCost(global ? global->m_guildItem : std::string());
    m_needGoldNumber = 0;
    // Only the three-part form names a gold cost; a malformed number counts as none.
    if (needItem.size() == 3 && !TableHelper::TryParseInt32(needItem[2], m_needGoldNumber))
        m_needGoldNumber = 0;
    // The item label depends on what the bag holds, so this event redraws it while the panel stays
    // open.
    UIEM::instance().AddEvent(UIEventEnum::ItemWoMaHaoJiao, this, &CreateInterFace::Refresh);
    m_subscribed = true;
    // The empty name field says what goes in it.
    if (Engine::UI::Label* name = m_name.Get(); name && name->transform()->parent())
        if (auto* field = name->transform()->parent()->sceneObject()->GetComponent<Engine::UI::InputField>())
            field->set_defaultText(GameHelpers::Language(kNameHint));
}

void CreateInterFace::OnEnable() {
    Refresh();
}

void CreateInterFace::OnDestroy() {
    // HasInstance keeps teardown from making a new event manager just to unsubscribe from it.
    if (m_subscribed && UIEM::HasInstance())
        UIEM::instance().RemoveEvent(UIEventEnum::ItemWoMaHaoJiao, this, &CreateInterFace::Refresh);
    m_subscribed = false;
}

// Zero means that no item is named: the first part is missing or isn't a number. Refresh relies on
// this to skip the item label.
std::int32_t CreateInterFace::CostItemId() const {
    std::int32_t id = 0;
    if (needItem.empty() || !TableHelper::TryParseInt32(needItem[0], id))
        return 0;
    return id;
}

void CreateInterFace::Refresh() {
    // Without a valid item id the item label keeps its text, but the gold label below is still
    // updated.
    if (const std::int32_t id = CostItemId(); id != 0) {
        itemConst = ItemDefManagerInstance::instance().GetDataByID(id);
        listConst = GameGlobalData::instance().playerData().m_items.GetPackageIDItem(id);
        if (Engine::UI::Label* label = m_itemName.Get()) {
            // What the founding takes, with its count: a bare item name read as a heading.
            const std::string count = needItem.size() > 1 ? needItem[1] : std::string("1");
            const std::string name = itemConst ? itemConst->m_name : std::string();
            label->set_text(Format(GameHelpers::Language(kCostsText),
                                   listConst.empty() ? "[ff0000]" + name + "[-]" : name, count));
        }
    }
    if (Engine::UI::Label* label = m_gold.Get()) {
        // Having exactly the asked amount is enough. With 500 asked and 300 owned the text is " X
        // [ff0000]500"; the colour needs no closing tag because the number ends the text.
        const bool enough = UIHelper::GetGold() >= m_needGoldNumber;
        label->set_text((enough ? " X " : " X [ff0000]") + std::to_string(m_needGoldNumber));
    }
}

// The checks run in a fixed order and the first to fail ends the call: forbidden words, the item,
// the gold, then an empty name. A player who lacks the item is therefore sent to buy it before
// hearing that the name is missing.
void CreateInterFace::Create() {
    std::string name = m_name ? m_name->text() : std::string();
    // Spaces go from the whole name, not just its ends, so a forbidden word typed with gaps is
    // still found: "a b c" is checked, and sent, as "abc".
    std::erase(name, ' ');
    for (const auto& [key, row] : KeywordDefManagerInstance::instance().data()) {
        (void)key;
        // An empty key has to be skipped, since find matches empty text at position 0 and would
        // refuse every name.
        if (!row.m_key.empty() && name.find(row.m_key) != std::string::npos) {
            HintOk(10166);
            return;
        }
    }
    const std::int32_t itemId = CostItemId();
    // Looked up afresh, because the bag may have changed since the last Refresh.
    listConst = GameGlobalData::instance().playerData().m_items.GetPackageIDItem(itemId);
    if (listConst.empty()) {
        const std::string itemName = itemConst ? itemConst->m_name : std::string();
        UIHelper::QuickToBuy(itemId, Format(GameHelpers::Language(1011650), itemName), 1, 0);
        return;
    }
    if (UIHelper::GetGold() < m_needGoldNumber) {
        UIHelper::ShowNoGold();
        return;
    }
    if (name.empty()) {
        HintOk(70138);
        return;
    }
    ProtoNetWorkMessage::c2gs_create_league request;
    request.set_name(name);
    // Nothing is deducted here; the labels change only when Refresh runs again.
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_create_league);
    TrackEM::instance().OnEvent(TrackEventEnum::AssetChange, GameHelpers::Language(1011174), std::int32_t{1},
                                static_cast<float>(m_needGoldNumber), AssetType::Gold);
}

// Only hides the panel. Activating it again runs OnEnable, which brings the costs up to date.
void CreateInterFace::Cancal() {
    sceneObject()->set_active(false);
}

/*
 * Turns chat messages from the server into stored chat lines, floating notices, marquee entries or
 * dialogs. Player chat goes straight to SMSManager and arrow calls to AcrossCloudArrowManager. A
 * system notice takes the longer path: GetArgs collects its arguments, a config row supplies the
 * format and repeat count, Fill merges the two, and display_type picks the output. Nothing is
 * displayed until the text is complete, so a notice that cannot be built is logged or dropped
 * rather than shown half filled.
 */
#include "social/ChatProcessers.h"

#include "config/ItemDefManager.h"
#include "config/tables/GuildTeamChat.h"
#include "core/Finder.h"
#include "core/GameGlobalData.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "platform/Log.h"
#include "social/AcrossCloudArrowManager.h"
#include "social/SMSManager.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/MarqueeData.h"
#include "ui/hud/UIMarquee.h"
#include "ui/widgets/UICommonHint.h"
#include "world/scene/MapData.h"

// The list names every handler class of the header, including the two whose process() is empty.
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_chat);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_chat_private_to_recver);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_chat_private_to_sender);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_chat_system);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_chat_rescue);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_voice_chat_consume_horn);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_arrow_msg);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_respond_arrow);

namespace NetWorkMessage {

namespace {

void Notice(const std::string& text) {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, text);
}

// The button's callback closes the hint with the same show style and camera type it was opened
// with. If the window does not open, the text is dropped.
void OneButtonDialog(const std::string& text) {
    if (UICommonHint* hint =
            UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        hint->SetHint(HintType::Center | HintType::Text, text, GameHelpers::Language(70001), [] {
            UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        });
}

}  // namespace

void Processergs2c_chat::process() {
    SMSManager::instance().Add(*m_ProtoObj);
}

void Processergs2c_chat_private_to_recver::process() {
    SMSManager::instance().Add(*m_ProtoObj);
}

// Only code 0 stores the whisper. Codes -1 and -2 show a notice instead, so a refused whisper
// never appears as sent, and other codes are ignored.
void Processergs2c_chat_private_to_sender::process() {
    switch (m_ProtoObj->ret_code()) {
        case 0:
            SMSManager::instance().Add(*m_ProtoObj);
            break;
        case -1:
            Notice(GameHelpers::Language(301402003));
            break;
        case -2:
            Notice(GameHelpers::Language(301402004));
            break;
        default:
            break;
    }
}

// An item id goes out through itemId and takes no place among the texts. Arguments of language id
// 5, item 77 and the string "x" give two texts, so "x" is {1} and not {2}. If several items are
// sent the last one wins, and itemId is 0 when there is none.
std::vector<std::string> Processergs2c_chat_system::GetArgs(const ProtoNetWorkMessage::gs2c_chat_system& msg,
                                                            int& itemId) {
    std::vector<std::string> texts;
    itemId = 0;
    for (const ProtoNetWorkMessage::chat_system& arg : msg.args()) {
        if (arg.language_id() != 0)
            texts.push_back(GameHelpers::Language(arg.language_id()));
        else if (arg.item_data_id() != 0)
            itemId = arg.item_data_id();
        else
            texts.push_back(arg.common_str());
    }
    return texts;
}

// Scans once from left to right, so braces inside an inserted argument are not expanded again.
// "{0} got {1:N}" with "Ann" and "5" gives "Ann got 5", because whatever follows the colon is
// ignored. Doubled braces become one, and a brace pair that holds no number is copied as it
// stands.
bool Processergs2c_chat_system::Fill(const std::string& format, const std::vector<std::string>& args,
                                     std::string& out) {
    std::string text;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            text += c;
            ++i;
            continue;
        }
        if (c != '{') {
            text += c;
            continue;
        }
        const std::size_t close = format.find('}', i);
        if (close == std::string::npos) {
            text += c;
            continue;
        }
        std::string_view inside = std::string_view(format).substr(i + 1, close - i - 1);
        inside = inside.substr(0, inside.find(':'));
        std::size_t index = 0;
        // At most five digits are accepted, which keeps index at 99999 or below and rules out
        // overflow.
        bool digits = !inside.empty() && inside.size() < 6;
        for (char d : inside) {
            if (d < '0' || d > '9') {
                digits = false;
                break;
            }
            index = index * 10 + static_cast<std::size_t>(d - '0');
        }
        if (!digits) {
            text += c;
            continue;
        }
        if (index >= args.size())
            return false;
        text += args[index];
        i = close;
    }
    // Assigned only here, which is what leaves the caller's string unchanged on failure.
    out = std::move(text);
    return true;
}

void Processergs2c_chat_system::process() {
    const auto& msg = *m_ProtoObj;
    std::string t;
    int n = 1;
    int itemId = 0;
    std::vector<std::string> args = GetArgs(msg, itemId);
    if (msg.code() != 0) {
        // Done before the row lookup, so the map-change flag is cleared even if this code has no
        // row and no text is shown.
        if (msg.code() == 13)
            GameGlobalData::instance().mapData().set_m_isChangingMap(false);
        const System_stringDef* row = System_stringDefManagerInstance::instance().GetDataByID(msg.code());
        if (!row)
            return;
        std::string f = GameHelpers::Language(row->m_languageID);
        n = row->m_times;
        // The quality colour is appended after the message's own texts: with two texts it becomes
        // {2}. The link is wrapped around the format before Fill runs, so the arguments end up
        // inside it.
        if (msg.code() == 1031 || msg.code() == 1032) {
            const ItemDef* item = ItemDefManagerInstance::instance().GetDataByID(itemId);
            args.push_back(GameHelpers::GetQualityColor(item ? item->m_quality : 5));
            f = Format("[url=-1,{0}]{1}[/url]", itemId, f);
        }
        if (!Fill(f, args, t)) {
            Engine::Log::Error("gs2c_chat_system: notice " + std::to_string(msg.code()) +
                               " asks for more arguments than it carries; not shown");
            return;
        }
    } else {
        if (args.empty()) {
            Engine::Log::Error("gs2c_chat_system: a plain notice (code 0) carries no text; not shown");
            return;
        }
        t = args.front();
    }
    SMSManager& store = SMSManager::instance();
    UIManager& ui = UIManager::instance();
    switch (msg.display_type()) {
        case 1:
            Notice(t);
            break;
        case 2:
            // With n at 3 this queues three marquee entries but stores one chat line; display type
            // 3 stores a chat line for each repeat.
            for (int i = 0; i < n; ++i)
                MarqueeData::instance().Push(t);
            if (!ui.GetUI<UIMarquee>())
                ui.OpenUI<UIMarquee>(ePanelShowStyle::Nomal, EUICameraType::Normal);
            store.Add(ChatChannel_Type::System, t, SMS_SystemType::SYSTEM);
            UIEM::instance().OnEvent(UIEventEnum::BLL_UI_MarqueeFlush);
            break;
        case 3:
            for (int i = 0; i < n; ++i) {
                MarqueeData::instance().PushOther(t);
                if (!ui.GetUI<UIMarqueeOther>())
                    ui.OpenUI<UIMarqueeOther>(ePanelShowStyle::Nomal, EUICameraType::Normal);
                store.Add(ChatChannel_Type::System, t, SMS_SystemType::SYSTEM);
                UIEM::instance().OnEvent(UIEventEnum::BLL_UI_MarqueeOtherFlush);
            }
            break;
        case 4:
            store.Add(ChatChannel_Type::System, t, SMS_SystemType::SYSTEM);
            break;
        case 5:
            OneButtonDialog(t);
            break;
        default:
            break;
    }
}

void Processergs2c_arrow_msg::process() {
    AcrossCloudArrowManager::instance().Add(*m_ProtoObj);
}

void Processergs2c_respond_arrow::process() {
    if (m_ProtoObj->ret_code() == 1)
        OneButtonDialog(GameHelpers::Language(300002008));
    else if (m_ProtoObj->ret_code() == 2)
        OneButtonDialog(GameHelpers::Language(300002009));
}

}  // namespace NetWorkMessage

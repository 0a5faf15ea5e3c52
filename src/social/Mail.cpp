/*
 * Shows the mailbox as rows with the selected mail's detail, and sends the player's open, take and
 * delete requests. Show starts Rebuild, which fills the rows from MailManager one per frame and
 * then selects the first. A row click travels through the event hub to MailOnClick, which shows an
 * opened mail at once and sends a request for an unopened one, whose detail follows with the
 * MailOpen event. MailAdd and MailDelete build the rows again. The take and delete buttons change
 * nothing locally: they only send a message.
 */
#include "social/Mail.h"

#include <cmath>

#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Prop.h"
#include "net/MapServer.h"
#include "platform/BoxCollider.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "protocol/GameCode.h"
#include "protocol/block_24xxx.pb.h"
#include "social/MailManager.h"
#include "ui/framework/UIEventManager.h"

using UICommon::UICommonMethod;

// Ties each name to a member, so renaming one means changing both. m_data and m_time are left out,
// as Init sets them at run time.
const Engine::ClassInfo<MailItem> MailItem::s_class = Engine::ClassInfo<MailItem>("MailItem")
                                                          .Field("m_mailState", &MailItem::m_mailState)
                                                          .Field("m_attachment", &MailItem::m_attachment)
                                                          .Field("m_mailName", &MailItem::m_mailName)
                                                          .Field("m_sender", &MailItem::m_sender)
                                                          .Field("m_date", &MailItem::m_date)
                                                          .Field("m_Disabled", &MailItem::m_Disabled)
                                                          .Field("m_button", &MailItem::m_button)
                                                          .Field("m_box", &MailItem::m_box)
                                                          .Method("ButtonOnClick", &MailItem::ButtonOnClick);

const Engine::ClassInfo<Mail> Mail::s_class = Engine::ClassInfo<Mail>("Mail")
                                                  .Field("m_panel", &Mail::m_panel)
                                                  .Field("m_mailNumber", &Mail::m_mailNumber)
                                                  .Field("m_mailLabel", &Mail::m_mailLabel)
                                                  .Field("m_button", &Mail::m_button)
                                                  .Field("m_buttonLabel", &Mail::m_buttonLabel)
                                                  .Field("m_MailObject", &Mail::m_MailObject)
                                                  .Field("m_grid", &Mail::m_grid)
                                                  .Field("m_information", &Mail::m_information)
                                                  .Field("m_mailName", &Mail::m_mailName)
                                                  .Field("m_attachment", &Mail::m_attachment)
                                                  .Field("m_attachmentText", &Mail::m_attachmentText)
                                                  .Field("m_receive", &Mail::m_receive)
                                                  .Field("m_receiveText", &Mail::m_receiveText)
                                                  .Field("m_title", &Mail::m_title)
                                                  .Field("m_delete", &Mail::m_delete)
                                                  .Field("m_deleteText", &Mail::m_deleteText)
                                                  .Field("m_None", &Mail::m_None)
                                                  .Field("m_line1", &Mail::m_line1)
                                                  .Field("m_list", &Mail::m_list)
                                                  .Field("m_propListGrid", &Mail::m_propListGrid)
                                                  .Field("m_items", &Mail::m_items)
                                                  .Method("ReceiveOnClick", &Mail::ReceiveOnClick)
                                                  .Method("ReceivesOnClick", &Mail::ReceivesOnClick)
                                                  .Method("DeleteOnClick", &Mail::DeleteOnClick);

namespace {

void SendTake(const std::vector<std::int64_t>& ids) {
    ProtoNetWorkMessage::c2gs_get_mail_items request;
    for (std::int64_t id : ids)
        request.add_mail_ids(id);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_mail_items);
}

// op is 1 when MailOnClick meets an unopened mail and 2 from DeleteOnClick.
void SendOp(int op, std::int64_t id) {
    ProtoNetWorkMessage::c2gs_mail_op request;
    request.set_op_type(op);
    request.set_mail_id(id);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_mail_op);
}

// Rounds up, so a started unit counts whole: 90000 seconds by 86400 is about 1.04 and gives 2. The
// float divisor keeps the fraction that integer division would drop.
int CeilDiv(std::int64_t d, float by) {
    return static_cast<int>(std::ceil(static_cast<float>(d) / by));
}

}  // namespace

// --- one row ---

void MailItem::Init(std::shared_ptr<MailItemData> data) {
    m_data = std::move(data);
    if (m_data) {
        if (Engine::UI::Sprite* icon = m_mailState.Get()) {
            UICommonMethod::SetSprite(icon, m_data->isOpen() ? Mail_OpenIcon : Mail_CloseIcon);
            icon->MakePixelPerfect();
        }
        UICommonMethod::SetActive(m_attachment.Get(), !m_data->attachment().empty());
        // Escaped so that markup typed into a title or sender name shows as text and does not
        // style the label.
        UICommonMethod::SetLabel(m_mailName.Get(), Engine::UI::EscapeMarkup(m_data->data().title()));
        UICommonMethod::SetLabel(m_sender.Get(), Engine::UI::EscapeMarkup(m_data->data().send_name()));
        UICommonMethod::SetLabel(m_date.Get(), ExpireTime());
    }
    Normal();
    UICommonMethod::SetActive(sceneObject(), true);
    m_time = Engine::Time::realTime();
}

// Turns the row into a hidden spare: with no data, GetMailItem passes it over and the buttons of
// the page send nothing for it.
void MailItem::Reset() {
    UICommonMethod::SetActive(sceneObject(), false);
    m_data.reset();
}

void MailItem::Normal() {
    if (Engine::UI::Button* b = m_button.Get())
        b->set_isEnabled(true);
    UICommonMethod::SetActive(m_Disabled.Get(), false);
}

// Marks the selected row. Its button is off as well, so it can't be pressed again until Normal
// turns it back on.
void MailItem::Disabled() {
    if (Engine::UI::Button* b = m_button.Get())
        b->set_isEnabled(false);
    UICommonMethod::SetActive(m_Disabled.Get(), true);
}

void MailItem::OpenMail() {
    if (m_data)
        UICommonMethod::SetSprite(m_mailState.Get(), m_data->isOpen() ? Mail_OpenIcon : Mail_CloseIcon);
}

// Picks the largest unit that fits, days, hours or minutes, and rounds it up: 90000 gives 2 days,
// 7200 gives 2 hours, 30 gives 1 minute. Just under a border the smaller unit reaches its full
// count, so 86399 gives 24 hours. Zero and below give 0 minutes, never a negative time.
std::string MailItem::ExpireText(std::int64_t d) {
    if (d >= 86400)
        return Format(GameHelpers::Language(80039), CeilDiv(d, 86400.f));
    if (d >= 3600)
        return Format(GameHelpers::Language(80038), CeilDiv(d, 3600.f));
    if (d > 0)
        return Format(GameHelpers::Language(80037), CeilDiv(d, 60.f));
    return Format(GameHelpers::Language(80037), 0);
}

std::string MailItem::ExpireTime() const {
    if (!m_data)
        return {};
    return ExpireText(m_data->data().expire_time() - GameHelpers::serverTime());
}

void MailItem::ButtonOnClick() {
    UIEM::instance().OnEvent<MailItem*>(UIEventEnum::MailClick, this);
}

void MailItem::OnUpdate() {
    if (Engine::Time::realTime() - m_time < 1.f)
        return;
    if (m_data)
        UICommonMethod::SetLabel(m_date.Get(), ExpireTime());
    // Steps by a full second and not to the present time, so the remainder carries over: set at
    // 10.0 and updated at 11.3, the next change is due at 12.0. After a long pause it catches up
    // one second per update.
    m_time += 1.f;
}

// --- the page ---

void Mail::OnCreate() {
    UICommonMethod::SetLabel(m_mailLabel.Get(), GameHelpers::Language(80042));
    UICommonMethod::SetLabel(m_buttonLabel.Get(), GameHelpers::Language(80043));
    UICommonMethod::SetLabel(m_receiveText.Get(), GameHelpers::Language(80044));
    UICommonMethod::SetLabel(m_deleteText.Get(), GameHelpers::Language(80045));
    // Taken before any scrolling moves the panel, since CorrectScroll measures from this place and
    // springs back to it.
    if (Engine::UI::Panel* panel = m_panel.Get())
        m_panelHome = panel->transform()->localPosition();
    // The handlers stay registered while the page is hidden, hence the Shown checks in AddMail and
    // DeleteMail. OnDestroy must remove the same four pairs.
    UIEventManager& hub = UIEM::instance();
    hub.AddEvent(UIEventEnum::MailAdd, this, &Mail::AddMail);
    hub.AddEvent(UIEventEnum::MailOpen, this, &Mail::OpenMail);
    hub.AddEvent(UIEventEnum::MailDelete, this, &Mail::DeleteMail);
    hub.AddEvent(UIEventEnum::MailClick, this, &Mail::MailOnClick);
}

void Mail::OnDestroy() {
    UIEventManager& hub = UIEM::instance();
    hub.RemoveEvent(UIEventEnum::MailAdd, this, &Mail::AddMail);
    hub.RemoveEvent(UIEventEnum::MailOpen, this, &Mail::OpenMail);
    hub.RemoveEvent(UIEventEnum::MailDelete, this, &Mail::DeleteMail);
    hub.RemoveEvent(UIEventEnum::MailClick, this, &Mail::MailOnClick);
}

bool Mail::Shown() const {
    return sceneObject() && sceneObject()->activeInHierarchy();
}

void Mail::Show() {
    if (Engine::UI::Panel* panel = m_panel.Get())
        if (auto* scroll = panel->sceneObject()->GetComponent<Engine::UI::ScrollView>())
            scroll->ResetPosition();
    ShowMailPanel();
    UICommonMethod::SetLabel(m_title.Get(), GameHelpers::Language(80019));
    UICommonMethod::SetActive(m_line1.Get(), false);
}

void Mail::Hide() {
    // The row itself stays, so its selection mark is taken off before the reference is dropped.
    if (MailItem* row = m_item.Get()) {
        row->Normal();
        m_item = {};
    }
    UICommonMethod::SetActive(sceneObject(), false);
    UICommonMethod::SetActive(m_line1.Get(), true);
}

void Mail::ShowMailPanel() {
    UICommonMethod::SetActive(sceneObject(), true);
    // Hidden until Rebuild has filled and placed the rows, so the player sees no half-filled list.
    UICommonMethod::SetActive(m_MailObject.Get(), false);
    StartRoutine(Rebuild());
}

// Spreads the work over frames: it waits one frame after the rows are made, then fills one row per
// frame, so twenty rows take some twenty frames before the list appears.
Engine::Routine Mail::Rebuild() {
    MailManager& mails = MailManager::instance();
    UICommonMethod::SetLabel(m_mailNumber.Get(), std::to_string(mails.Count()));
    bool anyAttachment = false;
    for (const auto& mail : mails.data())
        anyAttachment = anyAttachment || !mail->attachment().empty();
    if (Engine::UI::Button* b = m_button.Get())
        UICommonMethod::SetActive(b->sceneObject(), anyAttachment);
    UICommonMethod::SetActive(m_information.Get(), false);
    GameHelpers::Constitute(m_items, static_cast<int>(mails.Count()), false);
    co_await Engine::NextFrame{};
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (MailItem* row = m_items[i].Get()) {
            // The mailbox may change while the rows are laid out: each row reads it afresh.
            const auto& data = MailManager::instance().data();
            // Rows past the end of the mailbox become spares: with five rows and a mailbox that
            // has shrunk to three, rows 3 and 4 are reset.
            if (i < data.size())
                row->Init(data[i]);
            else
                row->Reset();
        }
        co_await Engine::NextFrame{};
    }
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->Reposition();
    UICommonMethod::SetActive(m_MailObject.Get(), true);
    // Selecting the first row goes the same way as a click, so an unopened first mail sends its
    // request here.
    if (MailManager::instance().Count() > 0 && !m_items.empty())
        MailOnClick(m_items[0].Get());
}

void Mail::MailOnClick(MailItem* row) {
    // The old row is released before the new one is marked. In the other order, a call that names
    // the selected row again would leave it enabled.
    if (MailItem* previous = m_item.Get())
        previous->Normal();
    m_item = Engine::Ref<MailItem>(row);
    if (!row)
        return;
    row->Disabled();
    if (!row->data())
        return;
    if (row->data()->isOpen())
        MailInformation();
    else
        SendOp(1, row->data()->mailId());
}

void Mail::OpenMail(std::int64_t mailId) {
    MailItem* row = m_item.Get();
    // The answer may come after the player has picked another mail; only the one selected now may
    // fill the detail.
    if (!row || !row->data() || row->data()->mailId() != mailId)
        return;
    row->OpenMail();
    MailInformation();
}

void Mail::MailInformation() {
    MailItem* row = m_item.Get();
    if (!row || !row->data())
        return;
    const MailItemData& mail = *row->data();
    UICommonMethod::SetLabel(m_mailName.Get(), Engine::UI::EscapeMarkup(mail.data().title()));
    UICommonMethod::SetLabel(m_attachmentText.Get(), Engine::UI::EscapeMarkup(mail.data().content()));
    const auto& items = mail.attachment();
    if (!items.empty()) {
        UICommonMethod::SetActive(m_attachment.Get(), true);
        for (std::size_t i = 0; i < m_list.size(); ++i)
            if (Prop* slot = m_list[i].Get()) {
                // Slots past the last item are emptied, or they would keep items of the mail seen
                // before: two items in four slots set 0 and 1 and reset 2 and 3. Items beyond the
                // last slot are not shown.
                if (i < items.size())
                    slot->Set(items[i]);
                else
                    slot->Reset();
            }
    } else {
        UICommonMethod::SetActive(m_attachment.Get(), false);
    }
    // Take and delete exclude each other: a mail that still has attachments offers no delete
    // button.
    UICommonMethod::SetActive(m_receive.Get(), !items.empty());
    UICommonMethod::SetActive(m_delete.Get(), items.empty());
    UICommonMethod::SetActive(m_information.Get(), true);
    if (Engine::UI::Grid* grid = m_propListGrid.Get())
        grid->Reposition();
}

void Mail::ReceiveOnClick() {
    if (MailItem* row = m_item.Get())
        if (row->data())
            SendTake({row->data()->mailId()});
}

void Mail::ReceivesOnClick() {
    std::vector<std::int64_t> ids;
    const auto& data = MailManager::instance().data();
    // Goes from the back of the mailbox to the front: with mails 11, 12 and 13, where 12 has no
    // attachment, the request holds 13, then 11.
    for (auto it = data.rbegin(); it != data.rend(); ++it)
        if (!(*it)->attachment().empty())
            ids.push_back((*it)->mailId());
    if (!ids.empty())
        SendTake(ids);
}

void Mail::DeleteOnClick() {
    if (MailItem* row = m_item.Get())
        if (row->data())
            SendOp(2, row->data()->mailId());
}

MailItem* Mail::GetMailItem(std::int64_t mailId) const {
    // 0 stands for no mail; AddMail and DeleteMail pass it when there is no selection to keep.
    if (mailId == 0)
        return nullptr;
    for (const auto& r : m_items)
        if (MailItem* row = r.Get())
            if (row->data() && row->data()->mailId() == mailId)
                return row;
    return nullptr;
}

void Mail::AddMail() {
    if (!Shown())
        return;
    MailItem* row = m_item.Get();
    // The id is kept, not the row, because the rebuild can put another mail into the same row.
    const std::int64_t keep = row && row->data() ? row->data()->mailId() : 0;
    ShowMailPanel();
    if (MailItem* again = GetMailItem(keep))
        MailOnClick(again);
}

void Mail::DeleteMail(std::int64_t mailId) {
    (void)mailId;
    if (!Shown())
        return;
    MailItem* row = m_item.Get();
    // A mail marked as deleted is not kept, even if it is still the selected one.
    const std::int64_t keep = row && row->data() && !row->data()->isDelete() ? row->data()->mailId() : 0;
    ShowMailPanel();
    CorrectScroll();
    if (MailItem* again = GetMailItem(keep))
        MailOnClick(again);
}

void Mail::CorrectScroll() {
    if (m_items.empty())
        return;
    MailItem* last = m_items.back().Get();
    Engine::UI::Panel* panel = m_panel.Get();
    if (!last || !panel)
        return;
    auto* spring = panel->sceneObject()->GetComponent<Engine::UI::SpringPanel>();
    if (!spring)
        return;
    const float y = last->transform()->localPosition().y;
    const float h = last->collider() ? last->collider()->size().y : 0.f;
    const float H = panel->baseClipRegion().w;
    // Rows run downwards, so y is negative and h - y is the length of the list. over is the part
    // that does not fit in 98% of the view height: with y -900, h 100 and H 600 it is 1000 - 588 =
    // 412.
    const float over = h - y - 0.98f * H;
    const Engine::Vector3 home = m_panelHome;
    if (over > 0) {
        // Acts only when the panel has moved at least as far as the last row lies below the start.
        // With y -900, an offset of 950 springs to home.y + 412, while an offset of 500 is left
        // alone.
        if (-y - (panel->transform()->localPosition().y - home.y) <= 0)
            Engine::UI::SpringPanel::Begin(panel->sceneObject(), {home.x, home.y + over, home.z},
                                           spring->strength());
    } else {
        // The whole list fits, so it goes back to where the layout put it: with y -300 in the same
        // view, over is 400 - 588 = -188.
        Engine::UI::SpringPanel::Begin(panel->sceneObject(), home, spring->strength());
    }
}

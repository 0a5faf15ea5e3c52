/*
 * Pairs a mail page with the rows it lists. The page keeps the selection and fills the detail,
 * while each row holds a shared pointer to its mail and reports clicks through the event hub. A
 * row without a mail is hidden by Reset and stays in the list as a spare.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/BoxCollider.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "ui/framework/PanelBase.h"

// Names are enough here, as the members below hold these types through Ref or shared_ptr.
class MailItemData;
class Prop;
namespace Engine {
namespace UI {
class Button;
class Grid;
class Label;
class Panel;
class Sprite;
}  // namespace UI
}  // namespace Engine

// One row of the mail page: read icon, attachment mark, title, sender and the time left.
class MailItem : public Engine::Behaviour {
public:
    static constexpr const char* Mail_OpenIcon = "Mail_Spr_2";
    static constexpr const char* Mail_CloseIcon = "Mail_Spr_1";

    Engine::Ref<Engine::UI::Sprite> m_mailState;
    Engine::Ref<Engine::SceneObject> m_attachment;
    Engine::Ref<Engine::UI::Label> m_mailName;
    Engine::Ref<Engine::UI::Label> m_sender;
    Engine::Ref<Engine::UI::Label> m_date;
    // Shown while the row is the selected one.
    Engine::Ref<Engine::SceneObject> m_Disabled;
    Engine::Ref<Engine::UI::Button> m_button;
    // Its height tells Mail::CorrectScroll where the last row ends; without it the height counts
    // as 0.
    Engine::Ref<Engine::BoxCollider> m_box;
    // Null in a spare row, so users of data() must test it.
    std::shared_ptr<MailItemData> m_data;
    // Real time, in seconds, up to which the time-left text has been counted.
    float m_time = 0;

    const std::shared_ptr<MailItemData>& data() const { return m_data; }
    Engine::BoxCollider* collider() const { return m_box.Get(); }

    void Init(std::shared_ptr<MailItemData> data);
    void Reset();
    void Normal();
    void Disabled();
    void OpenMail();
    std::string ExpireTime() const;
    // The time-left text of `d` seconds.
    static std::string ExpireText(std::int64_t d);
    void ButtonOnClick();

protected:
    void OnUpdate() override;

private:
    static const Engine::ClassInfo<MailItem> s_class;
};

// The mail page of the social window: the rows of the mailbox and the selected mail's detail.
class Mail : public PanelBase {
public:
    Engine::Ref<Engine::UI::Panel> m_panel;
    Engine::Ref<Engine::UI::Label> m_mailNumber;
    Engine::Ref<Engine::UI::Label> m_mailLabel;
    // Hidden when no mail in the box has an attachment.
    Engine::Ref<Engine::UI::Button> m_button;
    Engine::Ref<Engine::UI::Label> m_buttonLabel;
    Engine::Ref<Engine::SceneObject> m_MailObject;
    Engine::Ref<Engine::UI::Grid> m_grid;
    Engine::Ref<Engine::SceneObject> m_information;
    Engine::Ref<Engine::UI::Label> m_mailName;
    Engine::Ref<Engine::SceneObject> m_attachment;
    Engine::Ref<Engine::UI::Label> m_attachmentText;
    // Shown for a mail with attachments; m_delete is shown for one without.
    Engine::Ref<Engine::SceneObject> m_receive;
    Engine::Ref<Engine::UI::Label> m_receiveText;
    Engine::Ref<Engine::UI::Label> m_title;
    Engine::Ref<Engine::SceneObject> m_delete;
    Engine::Ref<Engine::UI::Label> m_deleteText;
    Engine::Ref<Engine::SceneObject> m_None;
    Engine::Ref<Engine::SceneObject> m_line1;
    std::vector<Engine::Ref<Prop>> m_list;
    Engine::Ref<Engine::UI::Grid> m_propListGrid;
    // Row i shows mail i of MailManager's list once Rebuild has reached it.
    std::vector<Engine::Ref<MailItem>> m_items;
    // The selected row; empty after Hide or when nothing is chosen.
    Engine::Ref<MailItem> m_item;

    void Show() override;
    void Hide() override;
    void AddMail();
    void OpenMail(std::int64_t mailId);
    void DeleteMail(std::int64_t mailId);
    void MailOnClick(MailItem* row);
    void ReceiveOnClick();
    void ReceivesOnClick();
    void DeleteOnClick();
    MailItem* GetMailItem(std::int64_t mailId) const;
    void MailInformation();
    void ShowMailPanel();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    // Waits between rows, so other events can come in while it is under way.
    Engine::Routine Rebuild();
    bool Shown() const;
    void CorrectScroll();
    // Where the layout places the row panel: its springs aim there, not at the parent's origin.
    Engine::Vector3 m_panelHome{};
    static const Engine::ClassInfo<Mail> s_class;
};

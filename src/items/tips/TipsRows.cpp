/*
 * Turns attribute lines into label rows and settles the scroll area around them. FillBase takes
 * the lines in map order, gets a row for each from RowAt, which grows the caller's own list by
 * cloning, and splits the text over the row's two labels. It only turns rows on, so rows left from
 * a longer fill stay visible unless HideAll ran before.
 */
#include "items/tips/TipsRows.h"

#include "helpers/Format.h"
#include "helpers/UICommonMethod.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"

namespace TipsRows {

namespace {

// Splits at the first colon only: "a:1:2" gives "a" and "1:2". A line without one becomes the
// name, with an empty value.
std::pair<std::string, std::string> SplitLine(const std::string& line) {
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos)
        return {line, std::string()};
    return {line.substr(0, colon), line.substr(colon + 1)};
}

}  // namespace

Engine::UI::Label* NameLabel(Engine::SceneObject* row) {
    return row ? row->GetComponent<Engine::UI::Label>() : nullptr;
}

Engine::UI::Label* ValueLabel(Engine::SceneObject* row) {
    return UICommon::UICommonMethod::FindComponent<Engine::UI::Label>(row, "value");
}

void HideAll(const std::vector<Engine::Ref<Engine::SceneObject>>& rows) {
    for (const auto& row : rows)
        if (Engine::SceneObject* o = row.Get())
            o->set_active(false);
}

Engine::SceneObject* RowAt(std::vector<Engine::Ref<Engine::SceneObject>>& rows, std::size_t i) {
    while (rows.size() <= i) {
        Engine::SceneObject* last = rows.empty() ? nullptr : rows.back().Get();
        // The last row is the template, so the list must start with at least one live row.
        if (!last)
            return nullptr;
        Engine::SceneObject* clone = UICommon::UICommonMethod::CreateNewObj(last);
        if (!clone)
            return nullptr;
        Engine::Vector3 p = last->transform()->localPosition();
        p.y -= 30;
        clone->transform()->set_localPosition(p);
        rows.emplace_back(clone);
    }
    return rows[i].Get();
}

void FillBase(std::vector<Engine::Ref<Engine::SceneObject>>& rows, const TextMap& lines,
              const TextMap& strong) {
    std::size_t i = 0;
    for (const auto& [id, line] : lines) {
        Engine::SceneObject* row = RowAt(rows, i++);
        if (!row)
            return;
        auto [name, value] = SplitLine(line);
        if (Engine::UI::Label* l = NameLabel(row))
            l->set_text(name + ":");
        // With "a:10" and a strong "a:5" the value reads "10", then a coloured "+ (5)". Strong
        // entries whose id is not in lines are never shown.
        if (const std::string* extra = strong.Find(id))
            value += Format(" [5AB4FF]+ ({0})[-]", SplitLine(*extra).second);
        if (Engine::UI::Label* l = ValueLabel(row))
            l->set_text(value);
        row->set_active(true);
    }
}

void SwitchOff(Engine::UI::ScrollView* scroll, Engine::UI::Panel* panel) {
    if (scroll)
        scroll->set_enabled(false);
    if (panel)
        panel->set_enabled(false);
}

Engine::Routine ResetPos(Engine::Ref<Engine::UI::ScrollView> scroll, Engine::Ref<Engine::UI::Panel> panel,
                         Engine::Ref<Engine::UI::Table> table) {
    if (Engine::UI::ScrollView* s = scroll.Get())
        s->ResetPosition();
    if (Engine::UI::Table* t = table.Get())
        t->Reposition();
    // The widgets are fetched again after each wait, since the view may be gone by then.
    co_await Engine::NextFrame{};
    if (Engine::UI::ScrollView* s = scroll.Get())
        s->set_enabled(true);
    if (Engine::UI::Panel* p = panel.Get())
        p->set_enabled(true);
    co_await Engine::NextFrame{};
    if (Engine::UI::ScrollView* s = scroll.Get())
        s->ResetPosition();
    if (Engine::UI::Table* t = table.Get())
        t->set_repositionNow(true);
}

}  // namespace TipsRows

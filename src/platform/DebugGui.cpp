/*
 * Keeps the one installed GUI and implements the headless one, which turns each pass into a list
 * of recorded controls. Input queued by PressButton and its siblings waits in m_pending, becomes
 * m_active in BeginFrame, and is consumed by the first control drawn with the same kind and
 * target. Draw calls pass the InFrame gate, take their input if they can have any, and append a
 * record to m_frame. EndFrame publishes that list as m_lastFrame, which Find and Texts read.
 * m_window and m_groups track the nesting while a pass runs.
 */
#include "platform/DebugGui.h"

#include <algorithm>
#include <exception>

#include "platform/Log.h"

namespace Engine {

const char* ToString(GuiControlKind kind) {
    switch (kind) {
        case GuiControlKind::Window:
            return "Window";
        case GuiControlKind::Label:
            return "Label";
        case GuiControlKind::Button:
            return "Button";
        case GuiControlKind::Toggle:
            return "Toggle";
        case GuiControlKind::TextField:
            return "TextField";
        case GuiControlKind::BeginHorizontal:
            return "BeginHorizontal";
        case GuiControlKind::EndHorizontal:
            return "EndHorizontal";
        case GuiControlKind::BeginScrollView:
            return "BeginScrollView";
        case GuiControlKind::EndScrollView:
            return "EndScrollView";
    }
    // Reached only by a value outside the enumerators; with no default above, compilers that check
    // enum switches can report a kind left without a case.
    return "Unknown";
}

namespace {

// A function-local static is built on first use, so the slot is ready even when another file's
// static initializer asks for the GUI.
std::unique_ptr<DebugGui>& Slot() {
    static std::unique_ptr<DebugGui> slot;
    return slot;
}

}  // namespace

// The reference holds only until Install or Reset replaces the GUI, so ask again instead of
// keeping it.
DebugGui& DebugGui::Instance() {
    auto& slot = Slot();
    if (!slot)
        slot = std::make_unique<HeadlessDebugGui>();
    return *slot;
}

// Destroys the GUI installed before. Installing null empties the slot, and the next Instance()
// then makes a headless GUI.
void DebugGui::Install(std::unique_ptr<DebugGui> gui) {
    Slot() = std::move(gui);
}

void DebugGui::Reset() {
    Slot().reset();
}

// ---- HeadlessDebugGui ----

void HeadlessDebugGui::BeginFrame() {
    if (m_inFrame) {
        Log::Warning("DebugGui: a pass began before the last one ended");
        // Publishes the unfinished pass and reports its unused input before the lines below
        // overwrite both.
        EndFrame();
    }
    m_inFrame = true;
    m_warnedOutside = false;
    m_window = -1;
    m_frame.clear();
    // Input queued while this pass runs lands in m_pending again and so waits for the next pass.
    m_active = std::move(m_pending);
    m_pending.clear();
}

void HeadlessDebugGui::EndFrame() {
    if (!m_inFrame)
        return;
    // Empties the group stack, so the next pass starts at depth 0.
    CloseGroups(0, "the pass");
    // What is left here was taken by no control. Two presses of "OK" with one "OK" button drawn
    // leave the second press here.
    for (const auto& input : m_active) {
        Log::Warning(std::string("DebugGui: input for ") + ToString(input.kind) +
                     (input.target.empty() ? std::string() : " \"" + input.target + "\"") +
                     " found no such control in the pass");
    }
    m_active.clear();
    // Replaces the old records, so pointers from Find() and references into LastFrame() end here.
    m_lastFrame = std::move(m_frame);
    m_frame.clear();
    m_inFrame = false;
}

// Gate of the draw calls: false tells the caller to return its input unchanged. Only the first
// stray control after a BeginFrame is logged, which keeps a misplaced window from flooding the
// log.
bool HeadlessDebugGui::InFrame(const char* control) {
    if (m_inFrame)
        return true;
    if (!m_warnedOutside) {
        m_warnedOutside = true;
        Log::Error(std::string("DebugGui: ") + control + " drawn outside a GUI pass is ignored");
    }
    return false;
}

// The returned reference points into m_frame and lasts only until the next Record, which may
// reallocate the vector; callers set their extra field at once.
GuiControl& HeadlessDebugGui::Record(GuiControlKind kind, std::string_view text,
                                     const std::optional<GuiRect>& rect) {
    GuiControl control;
    control.kind = kind;
    control.text = std::string(text);
    control.rect = rect;
    control.window = m_window;
    control.depth = static_cast<int>(m_groups.size());
    m_frame.push_back(std::move(control));
    return m_frame.back();
}

// Removes the oldest matching input, so one press answers one control even if several share its
// text.
std::optional<HeadlessDebugGui::Input> HeadlessDebugGui::Take(GuiControlKind kind, std::string_view target) {
    auto it = std::find_if(m_active.begin(), m_active.end(),
                           [&](const Input& input) { return input.kind == kind && input.target == target; });
    if (it == m_active.end())
        return std::nullopt;
    Input input = std::move(*it);
    m_active.erase(it);
    return input;
}

// Drops groups from the stack without recording their ends: with 3 open and keep 1, it logs 2 and
// leaves 1.
void HeadlessDebugGui::CloseGroups(std::size_t keep, const char* where) {
    if (m_groups.size() <= keep)
        return;
    Log::Error("DebugGui: " + std::to_string(m_groups.size() - keep) +
               " row(s) or scroll view(s) left open at the end of " + where);
    m_groups.resize(keep);
}

GuiRect HeadlessDebugGui::DrawWindow(int id, const GuiRect& rect, std::string_view title,
                                     const std::function<void(int)>& content) {
    if (!InFrame("a window"))
        return rect;
    if (m_window != -1) {
        Log::Error("DebugGui: window " + std::to_string(id) + " drawn inside window " +
                   std::to_string(m_window) + " is ignored");
        return rect;
    }
    // Recorded before m_window is set, so the window's own record says -1. The id must be filled
    // in before the content runs, since its records may move this one.
    auto& control = Record(GuiControlKind::Window, title, rect);
    control.id = std::to_string(id);
    m_window = id;
    // Groups already open around the window are counted here, so only those the content leaves
    // open are closed afterwards.
    auto groups = m_groups.size();
    if (content) {
        // A failing content is logged and goes no further, so the clean-up below still runs and
        // the pass continues; controls drawn before the failure stay recorded.
        try {
            content(id);
        } catch (const std::exception& e) {
            Log::Error("DebugGui: the content of window " + std::to_string(id) + " failed: " + e.what());
        } catch (...) {
            Log::Error("DebugGui: the content of window " + std::to_string(id) + " failed");
        }
    }
    CloseGroups(groups, "a window");
    m_window = -1;
    return rect;
}

void HeadlessDebugGui::DrawLabel(const std::optional<GuiRect>& rect, std::string_view text) {
    if (!InFrame("a label"))
        return;
    Record(GuiControlKind::Label, text, rect);
}

bool HeadlessDebugGui::DrawButton(const std::optional<GuiRect>& rect, std::string_view text) {
    if (!InFrame("a button"))
        return false;
    bool pressed = Take(GuiControlKind::Button, text).has_value();
    Record(GuiControlKind::Button, text, rect).value = pressed;
    return pressed;
}

// A click flips the value the caller passed in. No state is kept here, so the caller must store
// the answer for the next pass.
bool HeadlessDebugGui::DrawToggle(const std::optional<GuiRect>& rect, bool value, std::string_view text) {
    if (!InFrame("a toggle"))
        return value;
    if (Take(GuiControlKind::Toggle, text))
        value = !value;
    Record(GuiControlKind::Toggle, text, rect).value = value;
    return value;
}

std::string HeadlessDebugGui::DrawTextField(std::string_view id, std::string_view text) {
    if (!InFrame("a text field"))
        return std::string(text);
    std::string result(text);
    // Matched by field id, since the text changes as the user types. The typed text replaces the
    // whole content; it is not appended.
    if (auto input = Take(GuiControlKind::TextField, id))
        result = std::move(input->text);
    Record(GuiControlKind::TextField, result, std::nullopt).id = std::string(id);
    return result;
}

void HeadlessDebugGui::BeginHorizontal() {
    if (!InFrame("a row"))
        return;
    Record(GuiControlKind::BeginHorizontal, {}, std::nullopt);
    m_groups.push_back(GuiControlKind::BeginHorizontal);
}

void HeadlessDebugGui::EndHorizontal() {
    if (!InFrame("a row's end"))
        return;
    // Only the innermost group can be closed: a row's end inside a scroll view still open is
    // refused.
    if (m_groups.empty() || m_groups.back() != GuiControlKind::BeginHorizontal) {
        Log::Error("DebugGui: the end of a row that is not open is ignored");
        return;
    }
    // Popped before recording, so the end gets the same depth as its begin, which was recorded
    // before its push.
    m_groups.pop_back();
    Record(GuiControlKind::EndHorizontal, {}, std::nullopt);
}

GuiVector2 HeadlessDebugGui::BeginScrollView(GuiVector2 position) {
    if (!InFrame("a scroll view"))
        return position;
    // Scroll views have no name, so the target is empty and the first view drawn takes the oldest
    // scroll.
    if (auto input = Take(GuiControlKind::BeginScrollView, {}))
        position = input->scroll;
    Record(GuiControlKind::BeginScrollView, {}, std::nullopt).scroll = position;
    m_groups.push_back(GuiControlKind::BeginScrollView);
    return position;
}

void HeadlessDebugGui::EndScrollView() {
    if (!InFrame("a scroll view's end"))
        return;
    if (m_groups.empty() || m_groups.back() != GuiControlKind::BeginScrollView) {
        Log::Error("DebugGui: the end of a scroll view that is not open is ignored");
        return;
    }
    m_groups.pop_back();
    Record(GuiControlKind::EndScrollView, {}, std::nullopt);
}

// During a pass this still searches the previous one, as m_frame is not published yet.
const GuiControl* HeadlessDebugGui::Find(GuiControlKind kind, std::string_view text) const {
    auto it = std::find_if(m_lastFrame.begin(), m_lastFrame.end(),
                           [&](const GuiControl& c) { return c.kind == kind && c.text == text; });
    return it == m_lastFrame.end() ? nullptr : &*it;
}

std::vector<std::string> HeadlessDebugGui::Texts(GuiControlKind kind) const {
    std::vector<std::string> texts;
    for (const auto& control : m_lastFrame) {
        if (control.kind == kind)
            texts.push_back(control.text);
    }
    return texts;
}

void HeadlessDebugGui::PressButton(std::string_view text) {
    m_pending.push_back({GuiControlKind::Button, std::string(text), {}, {}});
}

void HeadlessDebugGui::ClickToggle(std::string_view text) {
    m_pending.push_back({GuiControlKind::Toggle, std::string(text), {}, {}});
}

void HeadlessDebugGui::TypeText(std::string_view fieldId, std::string_view text) {
    m_pending.push_back({GuiControlKind::TextField, std::string(fieldId), std::string(text), {}});
}

void HeadlessDebugGui::ScrollTo(GuiVector2 position) {
    m_pending.push_back({GuiControlKind::BeginScrollView, {}, {}, position});
}

}  // namespace Engine

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct GuiRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool operator==(const GuiRect&) const = default;
};

struct GuiVector2 {
    float x = 0.0f;
    float y = 0.0f;
    bool operator==(const GuiVector2&) const = default;
};

// The immediate-mode GUI of the debug windows: controls are drawn anew in every GUI pass,
// and a control's answer (a button pressed, a toggle's new state, a field's new text) is the
// user's input since the last pass. The frame loop brackets each pass with BeginFrame and
// EndFrame; controls drawn outside a pass are ignored (logged).
//
// Controls without a rectangle are placed by the layout, in rows (BeginHorizontal) or down
// a scroll view. Instance() answers the installed GUI, a HeadlessDebugGui until another is
// installed. Main thread only.
class DebugGui {
public:
    virtual ~DebugGui() = default;

    virtual void BeginFrame() = 0;
    virtual void EndFrame() = 0;

    // Draws a window and its content (content(id) runs at once); answers where the window
    // is now, which is `rect` unless the user moved it.
    GuiRect Window(int id, const GuiRect& rect, std::string_view title,
                   const std::function<void(int)>& content) {
        return DrawWindow(id, rect, title, content);
    }
    void Label(std::string_view text) { DrawLabel(std::nullopt, text); }
    void Label(const GuiRect& rect, std::string_view text) { DrawLabel(rect, text); }
    // True in the pass after the user pressed it.
    bool Button(std::string_view text) { return DrawButton(std::nullopt, text); }
    bool Button(const GuiRect& rect, std::string_view text) { return DrawButton(rect, text); }
    // The toggle's state after this pass's input.
    bool Toggle(bool value, std::string_view text) { return DrawToggle(std::nullopt, value, text); }
    bool Toggle(const GuiRect& rect, bool value, std::string_view text) {
        return DrawToggle(rect, value, text);
    }
    // The field's text after this pass's input; `id` tells fields apart.
    std::string TextField(std::string_view id, std::string_view text) { return DrawTextField(id, text); }

    virtual void BeginHorizontal() = 0;
    virtual void EndHorizontal() = 0;
    // Answers the scroll position after this pass's input.
    virtual GuiVector2 BeginScrollView(GuiVector2 position) = 0;
    virtual void EndScrollView() = 0;

    static DebugGui& Instance();
    static void Install(std::unique_ptr<DebugGui> gui);
    static void Reset();

protected:
    virtual GuiRect DrawWindow(int id, const GuiRect& rect, std::string_view title,
                               const std::function<void(int)>& content) = 0;
    virtual void DrawLabel(const std::optional<GuiRect>& rect, std::string_view text) = 0;
    virtual bool DrawButton(const std::optional<GuiRect>& rect, std::string_view text) = 0;
    virtual bool DrawToggle(const std::optional<GuiRect>& rect, bool value, std::string_view text) = 0;
    virtual std::string DrawTextField(std::string_view id, std::string_view text) = 0;
};

enum class GuiControlKind {
    Window,
    Label,
    Button,
    Toggle,
    TextField,
    BeginHorizontal,
    EndHorizontal,
    BeginScrollView,
    EndScrollView,
};

const char* ToString(GuiControlKind kind);

// One control as it was drawn.
struct GuiControl {
    GuiControlKind kind = GuiControlKind::Label;
    // Label and button text, toggle label, window title, or a field's text after the pass.
    std::string text;
    // The field id of a text field.
    std::string id;
    std::optional<GuiRect> rect;
    // A toggle's state after the pass; a button's answer.
    bool value = false;
    // The id of the window the control was drawn in; -1 outside every window.
    int window = -1;
    // How many rows and scroll views were open around it.
    int depth = 0;
    // A scroll view's position after the pass.
    GuiVector2 scroll;
};

// The GUI of this headless engine: it draws nothing and records every control of the last
// finished pass. Input is given ahead: a press, click, typed text or scroll takes effect in
// the next pass, on the first matching control drawn there; one that finds no control there
// lapses with a warning.
class HeadlessDebugGui : public DebugGui {
public:
    void BeginFrame() override;
    void EndFrame() override;
    void BeginHorizontal() override;
    void EndHorizontal() override;
    GuiVector2 BeginScrollView(GuiVector2 position) override;
    void EndScrollView() override;

    const std::vector<GuiControl>& LastFrame() const { return m_lastFrame; }
    // The first control of that kind and text in the last pass, or none.
    const GuiControl* Find(GuiControlKind kind, std::string_view text) const;
    bool Drawn(GuiControlKind kind, std::string_view text) const { return Find(kind, text) != nullptr; }
    // The texts of every control of that kind in the last pass, in drawing order.
    std::vector<std::string> Texts(GuiControlKind kind) const;

    void PressButton(std::string_view text);
    void ClickToggle(std::string_view text);
    void TypeText(std::string_view fieldId, std::string_view text);
    void ScrollTo(GuiVector2 position);

protected:
    GuiRect DrawWindow(int id, const GuiRect& rect, std::string_view title,
                       const std::function<void(int)>& content) override;
    void DrawLabel(const std::optional<GuiRect>& rect, std::string_view text) override;
    bool DrawButton(const std::optional<GuiRect>& rect, std::string_view text) override;
    bool DrawToggle(const std::optional<GuiRect>& rect, bool value, std::string_view text) override;
    std::string DrawTextField(std::string_view id, std::string_view text) override;

private:
    struct Input {
        GuiControlKind kind;
        std::string target;  // button or toggle text, field id; empty for a scroll
        std::string text;
        GuiVector2 scroll;
    };

    bool InFrame(const char* control);
    GuiControl& Record(GuiControlKind kind, std::string_view text, const std::optional<GuiRect>& rect);
    // Takes the pass's input for that control, if any.
    std::optional<Input> Take(GuiControlKind kind, std::string_view target);
    void CloseGroups(std::size_t keep, const char* where);

    bool m_inFrame = false;
    bool m_warnedOutside = false;
    int m_window = -1;
    std::vector<GuiControlKind> m_groups;
    std::vector<GuiControl> m_frame;
    std::vector<GuiControl> m_lastFrame;
    std::vector<Input> m_pending;
    std::vector<Input> m_active;
};

}  // namespace Engine

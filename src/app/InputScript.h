#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
struct Vector2;
}  // namespace Engine

// Scripted player input for runs of the whole client (--input-script FILE). One command a line,
// run in order; "#" starts a comment:
//   wait SECONDS           let this much unscaled time pass
//   settle SECONDS         as wait, on the real clock: what the server sends meanwhile arrives (in
//                          a run of frames back to back a wait passes sooner than the server acts)
//   answered SECONDS       as settle, and on until the game server has answered all the client
//                          sent (an echo comes back behind the answers and the pushes of its next
//                          tick), however long past SECONDS that takes (a loaded machine), up to
//                          kAnswerLimit s more; in a run of frames back to back the real clock
//                          holds only until the answer is in, the rest passes as a wait does
//   waitfor PATH [SECONDS] until the object at PATH (names from the top, blanks allowed, as the UI dump
//                          writes them) is active; 120 s by default. A name of the path may end in
//                          [N]: the N-th (from 1) of the siblings of that name, in their order (the
//                          copies of a list's template share one name); so in every command's PATH
//   waitgone PATH [SECONDS] until the object at PATH is gone or inactive; 120 s by default
//   waittext TEXT [SECONDS] until a shown label of the UI holds TEXT (mark-up included, blanks
//                          allowed); 120 s by default
//   waittextgone TEXT [S]  until no shown label holds TEXT (a notice that fades); 120 s by default
//   waitstill PATH [S]     until the object at PATH shows and no tween that runs once moves it, one
//                          above it or what it holds (a window sliding in); 120 s by default
//   tap PATH [SECONDS]     waitfor, then a touch down and up on the object through the pointer
//                          path, as a finger would (only when nothing covers it there)
//   tapat PATH DX DY       as tap (120 s limit), at (DX, DY) in the widget's own units from its
//                          centre (a link in a label's text); a parent's collider taking the touch
//                          there counts
//   tapunit NAME [SECONDS] a touch on a world unit, as a finger would: NAME is its scene path or the
//                          name over its head; waits (120 s by default) until the centre of its
//                          collider is on the main camera's screen and no window or other unit takes
//                          the touch there
//   move X Y               hold the joystick at (X, Y) (each in -1 to 1): the move is raised every
//                          frame, as the joystick raises it, until the next stop
//   stop                   let go of the joystick (one stop raised)
//   type TEXT              the rest of the line typed into the selected text field, as the keyboard
//                          would; with no field selected the script ends
//   quit                   end the run
//   frames N               let N frames pass, then log how long they took and the longest of them
//                          (the pace a player sees)
//   dump FILE              write the UI tree as JSON to FILE now, as --ui-dump does at the end
//   picture FILE           draw a PNG of the screen now, as --screenshot does at the end (only in a
//                          run that draws: with --screenshot, --screenshot-every or --window)
//   tapif PATH [S]         tap the widget if it shows within S seconds (default 1), else go on (a
//                          part that may or may not be open, as a folding bar)
//   tapeach PATH [S]       tap, one after another, each shown control below PATH that takes taps
//                          and carries a caption (a text, or a sprite's caption, of its own or
//                          of what it holds), S game seconds apart (0.6 by default) and until the
//                          server has answered what it sent; log what followed each ("input
//                          script: tapeach: ... opens / sends / changes ...") or that nothing did
//                          ("input script: tapeach: nothing follows a tap on PATH"): no window,
//                          page, text, mark, toggle or request. A window the tap opened is closed
//                          again before the next tap; a tap that closes PATH ends it. What changes
//                          by itself while nothing is tapped (a clock, a glow) counts for no tap
// A wait that runs out logs an error and ends the script (the run goes on). A wait's limit is
// seconds of the machine's clock, a pause's (wait, settle, answered) the game's: the two differ
// only in a test run that speeds the game's clock (the setting clockRate).
class InputScript : public Engine::Behaviour {
public:
    struct Command {
        enum class Kind {
            Wait,
            Settle,
            Answered,
            WaitFor,
            WaitGone,
            WaitText,
            WaitTextGone,
            WaitStill,
            Tap,
            Move,
            Stop,
            Quit,
            Type,
            TapAt,
            TapUnit,
            TapIf,
            Frames,
            Dump,
            Picture,
            Drag,
            Hold,
            TapEach
        } kind = Kind::Wait;
        std::string path;  // the text, for a waittext or a type
        float seconds = 0;
        float x = 0, y = 0;
        float hold = 0;  // how long a hold keeps its finger down, in game seconds
        int line = 0;
        int frames = 0;
    };
    static constexpr float kDefaultTimeout = 120;
    // How long past its pause an answered command waits for the server's answer (the machine's
    // clock), and the game time it lets pass after an answer that came that late.
    static constexpr float kAnswerLimit = 30;
    static constexpr float kAfterLateAnswer = 0.25f;

    // False with the reason (file and line) when the text has a command it does not know.
    static bool Parse(const std::string& text, std::vector<Command>& out, std::string& error);
    static bool Load(const std::string& file, std::vector<Command>& out, std::string& error);

    // The shown object at the path; a name ending in [N] is the N-th of its siblings of that name.
    static Engine::SceneObject* FindPath(const std::string& path);
    // The object at the path, else the unit (with an enabled collider) shown under that name.
    static Engine::SceneObject* FindUnit(const std::string& pathOrName);
    // Where a finger touches the unit: its collider's centre through the main camera. False, with
    // the reason, when it has no enabled collider, stands off the screen, or a window or another
    // unit takes the touch there.
    static bool UnitScreenPoint(Engine::SceneObject* unit, Engine::Vector2& point, std::string& why);

    void SetCommands(std::vector<Command> commands);
    // What draws a picture into a file for the picture command; false when it cannot.
    static void SetPictureTaker(std::function<bool(const std::string&)> take);
    // The run's frame count (--frames; 0 for none), which the quit line names beside its frame.
    void SetFrameBound(std::int64_t frames) noexcept { m_frameBound = frames; }
    bool finished() const noexcept { return m_next >= m_commands.size(); }
    // The line of the command under way; 0 once the script has ended.
    int line() const noexcept { return finished() ? 0 : m_commands[m_next].line; }
    int taps() const noexcept { return m_taps; }

protected:
    void OnUpdate() override;

private:
    static const Engine::ClassInfo<InputScript> s_class;
    void Next();
    void Answered(const Command& c, float waited);
    void TapEach(const Command& c, float now);

    std::vector<Command> m_commands;
    std::size_t m_next = 0;
    std::int64_t m_frameBound = 0;
    float m_started = -1;  // real time the current command began
    // A frames command: frames seen, when it began, the last frame and the longest, on the wall
    // clock (seconds).
    int m_framesSeen = 0;
    double m_framesStart = 0;
    double m_lastFrame = 0;
    double m_longestFrame = 0;
    Engine::Ref<Engine::SceneObject> m_pressed;
    // A drag under way: the frames moved so far, where it began.
    int m_dragged = -1;
    float m_dragFromX = 0, m_dragFromY = 0;
    // A hold under way: the game time its finger went down.
    float m_heldSince = -1;
    int m_finger = 100;
    int m_taps = 0;
    bool m_holding = false;
    bool m_backToBack = false;  // an answered command's run: frames back to back
    bool m_answerLate = false;  // the pause was over before the server's answer
    float m_answeredAt = -1;    // when that late answer was in (game time)
    float m_stickX = 0, m_stickY = 0;
    // A tapeach under way (InputScript.cpp).
    struct EachTap;
    std::shared_ptr<EachTap> m_each;
};

#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "ScriptedRoad.h"
#include "WalkManifest.h"
#include "WalkToMend.h"
#include "support/LayoutControls.h"
#include "support/LayoutFit.h"
#include "support/LayoutGeometry.h"
#include "support/LayoutStates.h"
#include "support/LayoutWalk.h"

// The walk's judge: every rule of support/Layout*.h over each page a walk dumps, each fault reduced
// to what stays from one run to the next, so that the to-mend list (WalkToMend.h) can name it.
// WalkRunTest.cpp walks the windows of the main view, WalkFromWindowsRunTest.cpp the windows and
// dialogs a tap in another window opens.
namespace walk {

namespace fs = std::filesystem;

inline const std::string kCenter = kUiAnchors + "Anchor(Center)/";

// The rule of a control after whose tap nothing follows (WalkTapsRunTest.cpp).
inline constexpr const char* kDoesNothing = "does nothing";

// The notices of what the role gained as it entered the world ("获得 [..]白虎一阶[-] x1") float up
// over whatever opens first and fade: a walk lets them go before it opens its first window.
// They come from the server, on the real clock.
inline const std::string kLoginNoticesGone = "settle 2\nwaittextgone 获得 [ 30\n";

// What a page's tap asked of the server comes back on the real clock: each page is taken once a
// moment of it has passed and the server has answered all the client sent, however long a loaded
// machine makes that (frames back to back pass a page's pauses sooner, and the moment too once
// the server's echo is back; frames wait on the real clock only while an answer is owed).
inline const std::string kPageSettles = "answered 1\n";

inline std::string Root(const std::string& layout) {
    return kCenter + layout + "/" + layout + "(Clone)/";
}

inline std::string Plain(const std::string& path) {
    return layout_geometry::Marks::Plain(path);
}

// A manifest's path less the copies' numbers ("Row(Clone)[2]": the second row), as the dump
// writes it.
inline std::string Unnumbered(std::string path) {
    static const std::regex number(R"(\[[0-9]+\](/|$))");
    return std::regex_replace(path, number, "$1");
}

// A fault reduced to what stays from one run to the next: the layout, the page, the rule and the
// widget (its path less copies' marks, no rectangles).
struct Found {
    std::string layout, page, rule, widget, text;
};

// A fault of a widget that every page of its window shows is one fault: the page it is found on
// first goes with it, as where to look.
inline std::string Key(const std::string& layout, const std::string& rule, const std::string& widget) {
    return layout + " | " + rule + " | " + widget;
}

// The widget a fault names first: the path after the fault's screen and its lead words.
inline std::string WidgetOf(const std::string& fault) {
    std::size_t at = fault.find(": ");
    std::string rest = at == std::string::npos ? fault : fault.substr(at + 2);
    for (const char* lead : {"the figure ", "the model at ", "the HUD's ", "caption ", "labels ", "label ",
                             "cell ", "a tap on the middle of ", "control ", "the dialog's face ",
                             "the window's face ", "no background of its own under ", "the toggle ",
                             "the dimmer ", "the list ", "the state ", "the cards ", "the wait "})
        if (rest.rfind(lead, 0) == 0) {
            rest = rest.substr(std::string(lead).size());
            break;
        }
    rest = rest.substr(0, rest.find(" ("));
    rest = rest.substr(0, rest.find(' '));
    // Copies of one row are one widget; so are the rows a list numbers.
    rest = Plain(rest);
    return std::regex_replace(rest, std::regex("(Row|Line|Item|Cell|Box_)[0-9]+"), "$1");
}

// Every rule of support/Layout*.h that reads one page, for the window's class: rule and fault.
inline std::vector<std::pair<std::string, std::string>> Faults(const nlohmann::json& taken,
                                                               const std::string& cls,
                                                               const layout_geometry::Marks& marks,
                                                               const std::set<std::string>& floating) {
    // What a sub-panel covers, a player does not see; nor the page behind a wait.
    const nlohmann::json dump = layout_walk::BehindAWait(layout_walk::AsSeen(taken));
    std::vector<std::pair<std::string, std::string>> out;
    using Rule = std::vector<std::string> (*)(const nlohmann::json&, const layout_geometry::Marks&,
                                              const layout_geometry::Parts&, const std::string&);
    const std::pair<const char*, Rule> rules[] = {
        {"inside", &layout_fit::CaptionsOffTheirButtons},
        {"inside", &layout_fit::RowLabelsOffTheirRows},
        {"inside", &layout_fit::CellsOffTheirClip},
        {"cut by its clip", &layout_walk::TextsCutByTheirClip},
        {"inside", &layout_walk::OutsideTheirPanel},
        {"inside", &layout_walk::ParkedOffTheScreen},
        {"over and under", &layout_fit::LabelsOverOtherWindows},
        {"over and under", &layout_walk::HudOverWindows},
        {"drawn beneath", &layout_walk::DrawnBeneath},
        {"over and under", &layout_walk::OverASubPanel},
        {"over and under", &layout_walk::CutByASubPanel},
        {"over and under", &layout_walk::CutByAWindowOverIt},
        {"words", &layout_walk::FiguresWithoutWords},
        {"words", &layout_walk::RawIdsAndUnfilled},
        {"contrast", &layout_walk::LowContrast},
        {"contrast", &layout_walk::DimmedCaptions},
        {"drawn beneath", &layout_walk::HiddenUnderASprite},
        {"drawn beneath", &layout_walk::WallsOverTheirWindow},
        {"drawn beneath", &layout_walk::DimmedByTheirOwnDimmer},
        {"words", &layout_walk::EmptyWhereAWordBelongs},
        {"words", &layout_walk::CaptionlessButtonSprites},
        {"drawn beneath", &layout_walk::MarksOverCaptions},
        {"over and under", &layout_walk::DotsOverOtherControls},
        {"model", &layout_walk::ModelsAsSeen},
        {"small text", &layout_walk::TextsTooSmall},
        {"contrast", &layout_walk::ShadedTexts},
        {"drawn beneath", &layout_walk::StatesOverTheirCell},
        {"words", &layout_walk::CardsWithOneTitle},
        {"words", &layout_walk::BrokenInABracket},
        {"two states", &layout_states::ControlsOverControls},
        {"tap taken", &layout_states::TapsTakenByAnother},
        {"words", &layout_states::TwoControlsSayTheSame},
        {"chosen caption", &layout_states::ChosenWithoutItsCaption},
    };
    for (const auto& [rule, check] : rules)
        for (const std::string& f : check(dump, marks, {}, cls))
            out.emplace_back(rule, f);
    for (const std::string& f : layout_walk::ModalWaits(taken, marks, {}, cls))
        out.emplace_back("modal wait", f);
    for (const std::string& f : layout_walk::TapsThroughASubPanel(taken, marks, {}, cls))
        out.emplace_back("tap taken", f);
    for (const std::string& f : layout_walk::ListsLeftBlank(taken, marks, {}, cls))
        out.emplace_back("words", f);
    const std::vector<std::string> covered = layout_walk::CoveredByTheirTaker(dump);
    for (const std::string& f : layout_geometry::Check(dump, marks, {}, cls)) {
        if (std::any_of(covered.begin(), covered.end(),
                        [&](const std::string& c) { return f.find(c) != std::string::npos; }))
            continue;
        out.emplace_back(f.find("overlap") != std::string::npos    ? "text over text"
                         : f.find("a tap on") != std::string::npos ? "tap taken"
                                                                   : "inside",
                         f);
    }
    const layout_geometry::controls::Scene scene(dump, {});
    for (const std::string& f : layout_geometry::BareControls(scene, marks, cls))
        out.emplace_back("words", f);
    for (const std::string& f : layout_geometry::ButtonsInTheirGroundsColour(scene, marks, cls))
        out.emplace_back("colour", f);
    for (const std::string& f : layout_geometry::WindowsWithoutBackground(scene, marks, {}, floating, cls))
        out.emplace_back("background", f);
    return out;
}

// One run's pages judged: every fault, by the window's class so that the rules keep to it.
class Judge {
public:
    explicit Judge(const std::string& screen) : m_screen(screen) {
        const fs::path layouts = fs::path(ORRIN_SOURCE_DIR) / "data" / "UI";
        m_marks = layout_geometry::Marks::Load(layouts);
        m_floating = layout_geometry::FloatingLayouts(layouts);
        m_tabFields = layout_states::TabFields(layouts);
    }

    // `anchor`: the screen anchor the window opens under (the chat opens at the left edge).
    void Page(const nlohmann::json& dump, const Window& w, const std::string& page,
              const std::string& anchor = kCenter) {
        const nlohmann::json* object = DumpEntry(dump, anchor + w.layout);
        const std::string cls = object ? object->value("window", std::string()) : std::string();
        if (cls.empty()) {
            Add(w.layout, page, "opens", "", "the window is not shown");
            return;
        }
        for (const auto& [rule, f] : Faults(dump, cls, m_marks, m_floating))
            Add(w.layout, page, rule, rule == "background" ? "" : WidgetOf(f), f);
        // The message stack over the page reads each line once: a repeat renews the shown one.
        std::map<std::string, int> lines;
        for (const auto& o : dump.at("objects"))
            if (o.value("path", "").find("/UIMessage/") != std::string::npos &&
                o.value("activeInHierarchy", false) && o.value("alpha", 1.0) > 0.01 &&
                !o.value("label", std::string()).empty() && ++lines[o.value("label", std::string())] == 2)
                Add("UIMessage", page, "words", "UIMessageNode",
                    "the message stack at " + m_screen + " over " + w.layout + " shows \"" +
                        o.value("label", std::string()) + "\" twice");
        // One page at a time, the one the tab chose.
        const std::string root = anchor + w.layout + "/" + CloneOf(w.layout) + "/";
        std::vector<std::string> pages;
        int chosen = -1;
        for (const Tab& t : w.tabs)
            if (*t.page &&
                std::find(pages.begin(), pages.end(),
                          anchor + w.layout + "/" + CloneOf(w.layout) + "/" + t.page) == pages.end())
                pages.push_back(anchor + w.layout + "/" + CloneOf(w.layout) + "/" + t.page);
        for (std::size_t k = 0; k < w.tabs.size(); ++k) {
            const Tab& t = w.tabs[k];
            // A tab that writes its lock on itself: there while locked, its tap's hint besides it.
            if (page == t.tap && *t.marked) {
                const std::string tab = root + Unnumbered(t.tap);
                for (const std::string& f :
                     layout_walk::LockOnTheTab(dump, w.layout, tab, t.marked, *t.locked))
                    Add(w.layout, page, "one page", t.tap, f);
                if (*t.locked && !*t.page)
                    for (const std::string& f :
                         layout_walk::LockedTabHint(dump, w.layout, t.tap, t.locked, tab))
                        Add(w.layout, page, "one page", t.tap, f);
            }
            if (page != t.tap || !*t.page)
                continue;
            // A locked tab leaves the page before it: the last open tab's with a page of its own
            // (none: the page the window opened on, whichever).
            const char* shows = t.page;
            if (*t.locked) {
                shows = "";
                for (std::size_t b = k; b-- > 0;)
                    if (!*w.tabs[b].locked && *w.tabs[b].page &&
                        (!*w.tabs[b].opens || std::string(w.tabs[b].opens) == kChosen)) {
                        shows = w.tabs[b].page;
                        break;
                    }
                for (const std::string& f : layout_walk::LockedTabHint(
                         dump, w.layout, t.tap, t.locked, *t.marked ? root + Unnumbered(t.tap) : ""))
                    Add(w.layout, page, "one page", f.substr(f.find(": ") + 2), f);
            }
            if (*shows)
                chosen =
                    static_cast<int>(std::find(pages.begin(), pages.end(), root + shows) - pages.begin());
        }
        if (!pages.empty())
            for (const std::string& f : layout_walk::PagesShown(dump, w.layout, pages, chosen))
                Add(w.layout, page, "one page", f.substr(f.find(": ") + 2), f);
        // The page shown reads: something of its own at an opacity a player sees.
        if (chosen >= 0 && static_cast<std::size_t>(chosen) < pages.size())
            for (const std::string& f :
                 layout_walk::PageReads(dump, w.layout, pages[static_cast<std::size_t>(chosen)]))
                Add(w.layout, page, "one page", pages[static_cast<std::size_t>(chosen)].substr(root.size()),
                    f);
        // And it draws more than its heading, on every tab's page, the manifest naming it or not.
        Beyond(dump, w, page, root,
               chosen >= 0 && static_cast<std::size_t>(chosen) < pages.size()
                   ? pages[static_cast<std::size_t>(chosen)]
                   : std::string());
        // Tabs the manifest does not name.
        std::set<std::string> named;
        for (const Tab& t : w.tabs)
            named.insert(Plain(Unnumbered(t.tap)));
        Tabs(dump, w, page, root, named);
        static const std::regex tabby("(^|/)(Tabs|LeftTab|LeftTabs|TabList)/|(^|/)Tab[0-9]*$");
        for (const auto& o : dump.at("objects")) {
            const std::string p = o.value("path", "");
            if (p.rfind(root, 0) != 0 || !o.value("hears", false) || !o.value("activeInHierarchy", false) ||
                !o.contains("hit"))
                continue;
            const std::string shown = Plain(p.substr(root.size()));
            if (std::regex_search(shown, tabby) && !named.count(shown) &&
                shown.find("/Pages/") == std::string::npos &&
                m_unnamedTabs.insert(std::string(w.layout) + " " + shown).second)
                ADD_FAILURE() << w.layout << " at " << m_screen << ": the tab " << shown
                              << " is not named in the walk's manifest";
        }
    }

    // A page a tab (or the window's opening) shows, `shown` where the manifest names it, else the
    // window less its tabs and its close: more than the heading's line draws.
    void Beyond(const nlohmann::json& dump, const Window& w, const std::string& page, const std::string& root,
                const std::string& shown) {
        if (w.tabs.empty())
            return;
        const auto tab = std::find_if(w.tabs.begin(), w.tabs.end(), [&](const Tab& t) {
            return page.empty() ? std::string(t.opens) == kChosen : page == t.tap;
        });
        if (page.empty() ? false : tab == w.tabs.end())
            return;
        if (tab != w.tabs.end() && (*tab->locked || (*tab->opens && std::string(tab->opens) != kChosen)))
            return;
        std::vector<std::string> besides;
        if (*w.close)
            besides.push_back(root + w.close);
        for (const Tab& t : w.tabs)
            besides.push_back(root + Unnumbered(t.tap));
        for (const layout_states::TabGroup& g :
             layout_states::TabGroups(dump, root.substr(0, root.size() - 1)))
            besides.insert(besides.end(), g.members.begin(), g.members.end());
        const std::string scope = !shown.empty() ? shown : root.substr(0, root.size() - 1);
        const nlohmann::json* face = DumpEntry(dump, root.substr(0, root.size() - 1));
        if (!face || !face->contains("rect"))
            return;
        for (const std::string& f : layout_walk::PageBeyondItsHeading(
                 dump, w.layout, scope, besides, layout_geometry::ReadBox(face->at("rect"))))
            Add(w.layout, page, "one page",
                scope == root.substr(0, root.size() - 1) ? "" : scope.substr(root.size()), f);
    }

    // The window's tab groups found by what they do: each tab of them is named in the manifest (and
    // so walked), each group marks one tab, the one tapped; a tab's page shows something other than
    // what its group's other tabs showed on this visit of the window.
    void Tabs(const nlohmann::json& dump, const Window& w, const std::string& page, const std::string& root,
              const std::set<std::string>& named) {
        const std::string base = root.substr(0, root.size() - 1);
        const auto groups = layout_states::TabGroups(dump, base);
        std::vector<std::string> tabs;
        for (const layout_states::TabGroup& g : groups)
            tabs.insert(tabs.end(), g.members.begin(), g.members.end());
        const std::string own = CloneOf(w.layout).substr(0, CloneOf(w.layout).size() - 7);
        if (const auto fields = m_tabFields.find(own); fields != m_tabFields.end())
            for (const auto& field : fields->second)
                if (const auto found = layout_states::FieldTabs(dump, base, field); found.size() >= 2)
                    tabs.insert(tabs.end(), found.begin(), found.end());
        for (const std::string& m : tabs) {
            const std::string shown = Plain(m.substr(root.size()));
            if (!named.count(shown))
                Add(w.layout, page, "one page", shown,
                    std::string(w.layout) + " at " + m_screen + ": the tab " + shown +
                        " is not walked: the walk's manifest does not name it");
        }
        for (const std::string& f : layout_states::TabMarks(dump, base, w.layout)) {
            // Named by its first tab.
            const std::size_t at = f.find(": the tabs ") + 11;
            Add(w.layout, page, "one page", WidgetOf(": " + f.substr(at, f.find_first_of(", ", at) - at)), f);
        }
        // The page a window opens on is its chosen tab's, where the manifest names one.
        std::string as = page;
        if (page.empty()) {
            m_looks.erase(w.layout);
            for (const Tab& t : w.tabs)
                if (std::string(t.opens) == kChosen)
                    as = t.tap;
            if (as.empty())
                return;
        }
        const auto tab =
            std::find_if(w.tabs.begin(), w.tabs.end(), [&](const Tab& t) { return as == t.tap; });
        if (tab == w.tabs.end() || *tab->locked || (*tab->opens && std::string(tab->opens) != kChosen))
            return;
        const std::string parent =
            Plain(as.substr(0, as.rfind('/') == std::string::npos ? 0 : as.rfind('/')));
        std::vector<std::string> besides;
        for (const Tab& t : w.tabs) {
            const std::string p = t.tap;
            if (Plain(p.substr(0, p.rfind('/') == std::string::npos ? 0 : p.rfind('/'))) == parent)
                besides.push_back(root + Unnumbered(p));
        }
        for (const layout_states::TabGroup& g : groups) {
            // A tab copied from a template is named by it: any copy places the group.
            const auto at = std::find_if(g.members.begin(), g.members.end(),
                                         [&](const std::string& m) { return Plain(m) == Plain(root + as); });
            if (at == g.members.end())
                continue;
            besides.insert(besides.end(), g.members.begin(), g.members.end());
            const std::size_t k = static_cast<std::size_t>(at - g.members.begin());
            if (g.told && *at == root + as && std::count(g.marked.begin(), g.marked.end(), true) == 1 &&
                !g.marked[k])
                Add(w.layout, page, "one page", as,
                    std::string(w.layout) + " at " + m_screen + ": the tab " + as +
                        " is tapped, and another of its group is marked as chosen");
        }
        const std::string look = layout_states::PageLook(dump, base, besides);
        auto& seen = m_looks[w.layout][parent];
        for (const auto& [other, was] : seen)
            if (was == look && other != as) {
                Add(w.layout, page, "one page", as,
                    std::string(w.layout) + " at " + m_screen + ": the tab " + as + " shows what the tab " +
                        other + " showed");
                break;
            }
        seen.emplace_back(as, look);
    }

    // A dialog over the window that opened it (full paths of both): above it, in a face of its
    // own colour, with a frame.
    void Dialog(const nlohmann::json& dump, const std::string& layout, const std::string& dialog,
                const std::string& parent, const std::string& page) {
        for (const std::string& f : layout_walk::DialogFaces(dump, m_marks, dialog, parent))
            Add(layout, page, "over and under", WidgetOf(f), f);
    }

    void Complaints(const Window& w, const std::string& page, const std::vector<std::string>& lines) {
        for (const std::string& line : lines)
            Add(w.layout, page, "warning", std::regex_replace(line.substr(0, 90), std::regex("[0-9]+"), "#"),
                line);
    }

    void Add(const std::string& layout, const std::string& page, const std::string& rule,
             const std::string& widget, const std::string& text) {
        // A dialog inside a window walked on its own: only what lies in the dialog is its fault,
        // kept under the dialog's own name.
        if (!m_within.empty() && layout == m_withinLayout) {
            // Widgets are named less the copies' marks; so is the part they lie in.
            const std::string within = Plain(m_within);
            if (widget.rfind(within + "/", 0) != 0 && widget != within && rule != "over and under")
                return;
            return AddAs(layout + "/" + m_within, page, rule, widget, text);
        }
        AddAs(layout, page, rule, widget, text);
    }
    // Faults of `layout` outside `part` (a path below its root) are left to the walk of the window
    // itself; "" ends it.
    void Within(const std::string& layout, const std::string& part) {
        m_withinLayout = layout;
        m_within = part;
    }
    void AddAs(const std::string& layout, const std::string& page, const std::string& rule,
               const std::string& widget, const std::string& text) {
        const std::string key = Key(layout, rule, widget);
        if (m_found.emplace(key, text).second) {
            m_order.push_back(key);
            m_page[key] = page;
        }
    }
    // A window whose object holds a layout of another name (the refining window holds "UIShenLian").
    void Holds(const std::string& object, const std::string& layout) { m_holds[object] = layout; }
    std::string CloneOf(const std::string& object) const {
        const auto it = m_holds.find(object);
        return (it == m_holds.end() ? object : it->second) + "(Clone)";
    }
    const std::map<std::string, std::string>& found() const { return m_found; }
    const std::vector<std::string>& order() const { return m_order; }
    const std::string& PageOf(const std::string& key) const { return m_page.at(key); }

private:
    std::string m_screen;
    layout_geometry::Marks m_marks;
    std::set<std::string> m_floating;
    std::map<std::string, std::vector<std::vector<std::string>>> m_tabFields;
    std::map<std::string, std::string> m_found;
    std::vector<std::string> m_order;
    std::map<std::string, std::string> m_page;
    std::set<std::string> m_unnamedTabs;
    // Of each window's visit, per tabs' parent: what each tab tapped showed.
    std::map<std::string, std::map<std::string, std::vector<std::pair<std::string, std::string>>>> m_looks;
    std::string m_withinLayout, m_within;
    std::map<std::string, std::string> m_holds;
};

// A walk's screen, as its test's parameter.
struct Screen {
    int width, height;
};

inline void PrintTo(const Screen& r, std::ostream* os) {
    *os << r.width << "x" << r.height;
}

inline std::string SizeOf(const Screen& r) {
    return std::to_string(r.width) + "x" + std::to_string(r.height);
}

// What the client printed from one page's tap (`tap`, its line in the output) to the next page's
// (`next`, empty for the last); `from` moves past the page's tap so that a tap repeated later is
// found in its own place.
inline std::vector<std::string> ComplaintsOfPage(const std::string& output, const std::string& tap,
                                                 const std::string& next, std::size_t& from) {
    const std::size_t begin = output.find("input script: " + tap, from);
    if (begin == std::string::npos)
        return {};
    const std::size_t end =
        next.empty() ? std::string::npos : output.find("input script: " + next, begin + 1);
    from = begin + 1;
    return ComplaintsSince(output.substr(begin, end == std::string::npos ? end : end - begin));
}

// The to-mend list's verdict over one run at one screen: a fault the list does not name fails, and
// so does an entry of the run's layouts that the run did not find (it is mended: strike it).
// WALK_FAULTS=1 prints each new fault as a to-mend entry and each known one.
class Verdict {
public:
    // `layouts`: the names (a layout, or a layout and its state) whose entries the run answers
    // for; the wide-screen anchors are judged by their own test, only where `anchors` is set, and
    // the controls that do nothing by the walk's taps, only where `taps` is.
    Verdict(std::string size, const std::set<std::string>& layouts, bool anchors = false, bool taps = false)
        : m_size(std::move(size)), m_print(std::getenv("WALK_FAULTS") != nullptr) {
        for (const ToMend& m : kToMend) {
            const std::string screens = m.screens;
            if (layouts.count(m.layout) && (std::string(m.rule) == "anchors") == anchors &&
                (std::string(m.rule) == kDoesNothing) == taps &&
                (screens == "both" || screens == m_size || screens == kUnsteady))
                // An entry found in some runs and not in others (a list filled a moment later) is
                // let pass either way.
                m_toMend[Key(m.layout, m.rule, m.widget)] = screens == kUnsteady;
        }
    }

    // One fault, by its key (see Key).
    void Found(const std::string& key, const std::string& page, const std::string& text) {
        if (const auto it = m_toMend.find(key); it != m_toMend.end()) {
            it->second = true;
            if (m_print)
                std::cout << "KNOWN " << m_size << " " << text << "\n";
            return;
        }
        if (m_print) {
            std::vector<std::string> part;
            for (std::size_t at = 0;;) {
                const std::size_t bar = key.find(" | ", at);
                part.push_back(key.substr(at, bar == std::string::npos ? bar : bar - at));
                if (bar == std::string::npos)
                    break;
                at = bar + 3;
            }
            part.resize(3);
            std::cout << "TOMEND " << m_size << " {\"" << part[0] << "\", \"" << page << "\", \"" << part[1]
                      << "\", \"" << std::regex_replace(part[2], std::regex("\""), "\\\"") << "\", \""
                      << m_size << "\"},\n";
        }
        ADD_FAILURE() << text;
    }

    // Every fault a judge found; `as` names the layout a fault is kept under (a window walked in a
    // state of its own goes with its state's name).
    void Of(const Judge& judge, const std::function<std::string(const std::string&)>& as = {}) {
        for (const std::string& found : judge.order()) {
            const std::string layout = found.substr(0, found.find(" | "));
            const std::string key = as ? as(layout) + found.substr(layout.size()) : found;
            Found(key, judge.PageOf(found), judge.found().at(found));
        }
    }

    // Fails on every entry of the list the run did not find.
    void Give() const {
        for (const auto& [key, failed] : m_toMend)
            if (!failed)
                ADD_FAILURE() << "mended, strike it from the to-mend list: " << key << " (at " << m_size
                              << ")";
    }

private:
    std::string m_size;
    bool m_print;
    std::map<std::string, bool> m_toMend;
};

// Each layout a walk judges is named walked in the manifest: `judged` holds each layout with the
// road that judges it.
inline void ExpectNamedWalked(const std::vector<std::pair<std::string, std::string>>& judged) {
    std::map<std::string, std::string> roads;
    for (const Named& n : kNamed)
        roads[n.file] = n.road;
    for (const auto& [layout, by] : judged) {
        const auto it = roads.find(layout);
        if (it == roads.end()) {
            ADD_FAILURE() << layout << " is not in the manifest's named layouts";
            continue;
        }
        EXPECT_EQ(it->second.rfind("walked: ", 0), 0u)
            << layout << " is walked by " << by << " but named \"" << it->second << "\"";
    }
}

}  // namespace walk

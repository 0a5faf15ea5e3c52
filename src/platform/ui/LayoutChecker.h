#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::UI {

struct LayoutProblem {
    std::string file;        // relative to the folder checked
    std::string objectPath;  // names from the layout's root object
    std::string what;

    std::string ToString() const { return file + ": " + objectPath + ": " + what; }
};

// Checks every layout (an XML file whose root is <Object> or <Scene>) under a folder without
// building it: each component must be a registered class that can be made, each attribute and
// field element a field of it (or "enabled" on a behaviour), each value readable as its field's
// type, each reference path an object of the layout, and each bound method ("Path:Method")
// registered on a component of that object. Other XML files are data and are skipped.
std::vector<LayoutProblem> CheckLayouts(const std::filesystem::path& folder);
// One layout's text; `file` names it in the problems.
std::vector<LayoutProblem> CheckLayout(std::string_view file, std::string_view xml);

}  // namespace Engine::UI

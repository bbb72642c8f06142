/*
 * Reads a form text with readDfm and checks its names against the classes the project's units
 * declare: the form class must be declared, then every named child component and every OnXxx
 * handler must be a member of that class or of an ancestor found in the map. Names are looked up
 * in lower case.
 */
#include "workbench/check/form_text_check.h"

#include <fmt/format.h>

#include <set>

#include "base/text_case.h"
#include "codegen/forms/dfm_reader.h"

namespace wf {

namespace {

// The members of a class and all its ancestors that the units declare.
std::set<std::string> membersOf(std::string cls, const std::map<std::string, PascalClass>& classes) {
    std::set<std::string> members;
    std::set<std::string> seen;
    // seen stops a loop in the parent chain; the walk also ends at the first ancestor the units do
    // not declare, such as a library base class.
    while (!cls.empty() && seen.insert(cls).second) {
        const auto it = classes.find(cls);
        if (it == classes.end()) break;
        members.insert(it->second.members.begin(), it->second.members.end());
        cls = it->second.parent;
    }
    return members;
}

void checkObject(const DfmObject& object, const std::set<std::string>& members, const std::string& file,
                 bool root, std::vector<CheckMessage>& out) {
    // The root is the form itself, and unnamed objects have nothing to declare.
    if (!root && !object.name.empty() && !members.count(lowerAscii(object.name)))
        out.push_back({file, object.line, fmt::format("组件 {} 在单元中没有声明.", object.name)});
    for (const DfmProperty& p : object.properties) {
        // Only assignments like OnClick = Button1Click count: names of three or more characters
        // starting "on" in any case, with an identifier value.
        if (p.name.size() < 3 || lowerAscii(p.name.substr(0, 2)) != "on" || p.value.kind != DfmValue::Identifier)
            continue;
        if (!members.count(lowerAscii(p.value.text)))
            out.push_back({file, p.line, fmt::format("事件处理 {} ({}.{}) 在单元中没有声明.", p.value.text,
                                                     object.name, p.name)});
    }
    for (const DfmObject& child : object.children) checkObject(child, members, file, false, out);
}

}  // namespace

std::vector<CheckMessage> checkFormText(const std::string& file, std::string_view utf8Text,
                                        const std::map<std::string, PascalClass>& classes) {
    std::vector<CheckMessage> out;
    DfmObject root;
    try {
        root = readDfm(utf8Text);
    } catch (const DfmError& e) {
        // A text that does not read gives only this message, at the line where reading failed.
        out.push_back({file, e.line(), e.what()});
        return out;
    }
    if (!classes.count(lowerAscii(root.className))) {
        out.push_back({file, root.line, fmt::format("窗体类 {} 在单元中没有声明.", root.className)});
        return out;
    }
    checkObject(root, membersOf(lowerAscii(root.className), classes), file, true, out);
    return out;
}

}  // namespace wf

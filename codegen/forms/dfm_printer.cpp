/*
 * Writes a DfmObject tree back out as form text. printObject writes the heading, an optional name,
 * the class and an optional child position. It then writes the properties one level deeper through
 * printDfmValue, then the children recursively, and closes with end. Multi-line values put their
 * inner lines one level below the property's level.
 */
#include "codegen/forms/dfm_printer.h"

#include "codegen/writer/pascal_text.h"

namespace wf {

namespace {

constexpr std::size_t kBinaryLineDigits = 64;

// Two blanks per level; the root object is level 0.
std::string indent(int level) { return std::string(static_cast<std::size_t>(level) * 2, ' '); }

void printProperties(const std::vector<DfmProperty>& properties, int level, std::string& out) {
    for (const auto& prop : properties)
        out += indent(level) + prop.name + " = " + printDfmValue(prop.value, level) + "\r\n";
}

void printObject(const DfmObject& object, int level, std::string& out) {
    // Indexed by object.heading, so the heading values must stay in the order Object, Inherited,
    // Inline.
    static const char* const headings[] = {"object ", "inherited ", "inline "};
    out += indent(level) + headings[object.heading];
    // An unnamed object prints only its class, e.g. "inherited TPanel".
    if (!object.name.empty()) out += object.name + ": ";
    out += object.className;
    if (object.childPos) out += " [" + std::to_string(*object.childPos) + "]";
    out += "\r\n";
    printProperties(object.properties, level + 1, out);
    for (const auto& child : object.children) printObject(child, level + 1, out);
    out += indent(level) + "end\r\n";
}

}  // namespace

std::string printDfmValue(const DfmValue& value, int level) {
    switch (value.kind) {
    case DfmValue::Integer:
    case DfmValue::Float:
    case DfmValue::Identifier:
        // These kinds keep their exact source text, so signs, hex prefixes and type letters print
        // as they were read.
        return value.text;
    case DfmValue::String:
        return pascalQuoted(value.text);
    case DfmValue::Set: {
        std::string out = "[";
        for (std::size_t i = 0; i < value.setItems.size(); ++i)
            out += (i ? ", " : "") + value.setItems[i];
        return out + "]";
    }
    case DfmValue::List: {
        std::string out = "(";
        for (const auto& item : value.listItems)
            out += "\r\n" + indent(level + 1) + printDfmValue(item, level + 1);
        return out + ")";
    }
    case DfmValue::Binary: {
        std::string out = "{";
        // Digits go out 64 per line, each on a new line one level deeper, with the closing brace
        // right after the last digit.
        for (std::size_t i = 0; i < value.text.size(); i += kBinaryLineDigits)
            out += "\r\n" + indent(level + 1) + value.text.substr(i, kBinaryLineDigits);
        return out + "}";
    }
    case DfmValue::Collection: {
        std::string out = "<";
        for (const auto& item : value.collection) {
            // Each item opens on its own line one level deeper, and its properties go one level
            // further in.
            out += "\r\n" + indent(level + 1) + "item\r\n";
            printProperties(item.properties, level + 2, out);
            out += indent(level + 1) + "end";
        }
        return out + ">";
    }
    }
    return {};
}

std::string printDfm(const DfmObject& root) {
    std::string out;
    printObject(root, 0, out);
    return out;
}

}  // namespace wf

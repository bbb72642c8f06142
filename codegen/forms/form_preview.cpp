/*
 * Turns form text into a component tree for preview, repairing the text until it reads.
 * CreateFormFromText forces the heading to the target class, strips lines that would run code or
 * show windows, then loops over reading attempts. Each attempt reads a copy of the lines through
 * readIntoForm, which starts from the base form tree of freshInstance and uses InstanceReader to
 * add "object" children and merge "inherited" ones. Each reading error names a property, class or
 * duplicate component, and the matching repair deletes a line or block before the next round. Base
 * forms come from embedded form files, merged recursively over the ancestor their unit declares.
 */
#include "codegen/forms/form_preview.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "base/gb2312.h"
#include "base/text_case.h"
#include "codegen/forms/dfm_reader.h"
#include "codegen/writer/text_util.h"
#include "resources/embedded_files.h"

namespace wf {

namespace {

// Every repair deletes lines, so the loop ends; this bounds it on very long texts.
constexpr int kMaxRepairRounds = 50;
// Base forms derive from one another a few levels deep at most; this bounds a cycle.
constexpr int kMaxBaseDepth = 8;

bool startsWithText(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && sameText(text.substr(0, prefix.size()), prefix);
}

// A plain scan without case, starting at from. An empty needle gives npos rather than 0. Example:
// findText("a Inherited b", "inherited ") is 2.
std::size_t findText(std::string_view text, std::string_view what, std::size_t from = 0) {
    if (what.empty() || text.size() < what.size()) return std::string_view::npos;
    for (std::size_t i = from; i + what.size() <= text.size(); ++i)
        if (sameText(text.substr(i, what.size()), what)) return i;
    return std::string_view::npos;
}

// Drops only spaces and tabs, so "TfrmX = class(TBase)" becomes "TfrmX=class(TBase)" and the
// "=class(" searches match whatever the spacing.
std::string removeBlanks(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\t') out += c;
    return out;
}

// A tab and a space each count as one, so deleteBlock matches block ends by this count, not by
// visual column.
std::size_t indentOf(const std::string& line) {
    std::size_t n = 0;
    while (n < line.size() && (line[n] == ' ' || line[n] == '\t')) ++n;
    return n;
}

// ---- reading text into an instance ----

class InstanceReader {
public:
    // With a registry, unknown classes and properties throw. With null, the text is read without
    // those two checks.
    InstanceReader(const PreviewClassRegistry* registry) : registry_(registry) {}

    // names_ is filled from the components the instance already owns, so a text object that reuses
    // a base component's name is caught as a duplicate. The root's properties replace base
    // properties of the same name, and its children are read under the form root.
    void read(const DfmObject& text, DfmObject& form) {
        collectNames(form);
        checkProperties(text.name, text);
        form.name = text.name;
        form.heading = DfmObject::Object;
        mergeProperties(text, form);
        for (const DfmObject& child : text.children) readChild(child, form, form);
    }

private:
    const PreviewClassRegistry* registry_;  // null: base form text, taken as it stands
    std::set<std::string> names_;           // lower case: every component the instance owns

    void collectNames(const DfmObject& o) {
        for (const DfmObject& c : o.children) {
            if (!c.name.empty()) names_.insert(lowerAscii(c.name));
            collectNames(c);
        }
    }

    // The first unknown property throws with "owner.property" in the message, which is the shape
    // repairFromMessage parses to find the line to delete.
    void checkProperties(const std::string& owner, const DfmObject& o) const {
        if (!registry_) return;
        for (const DfmProperty& p : o.properties)
            if (!previewKnowsProperty(p.name))
                throw PreviewReadError("Error reading " + owner + "." + p.name + ": Property " + p.name +
                                       " does not exist");
    }

    // Matching is without case. A property already present is overwritten in place, keeping its
    // position; a new one is appended.
    static void mergeProperties(const DfmObject& from, DfmObject& into) {
        for (const DfmProperty& p : from.properties) {
            auto same = std::find_if(into.properties.begin(), into.properties.end(),
                                     [&](const DfmProperty& q) { return sameText(q.name, p.name); });
            if (same != into.properties.end())
                *same = p;
            else
                into.properties.push_back(p);
        }
    }

    // Depth first: each child is tested, then its subtree, before the next sibling, so the first
    // match in that order wins.
    static DfmObject* findOwned(DfmObject& o, const std::string& name) {
        for (DfmObject& c : o.children) {
            if (sameText(c.name, name)) return &c;
            if (DfmObject* inner = findOwned(c, name)) return inner;
        }
        return nullptr;
    }

    // Inherited or inline children first look for an owned component of that name anywhere in the
    // form and merge into it in place. An inherited child with no such component throws. An inline
    // child without one falls through and is built like a new object. New objects need a known
    // class and a name not yet owned; unnamed objects may repeat.
    void readChild(const DfmObject& text, DfmObject& parent, DfmObject& form) {
        if (text.heading != DfmObject::Object) {
            if (DfmObject* existing = findOwned(form, text.name)) {
                checkProperties(text.name, text);
                mergeProperties(text, *existing);
                for (const DfmObject& child : text.children) readChild(child, *existing, form);
                return;
            }
            if (text.heading == DfmObject::Inherited)
                throw PreviewReadError("Ancestor for '" + text.name + "' not found");
        }
        if (registry_ && !registry_->knows(text.className))
            throw PreviewReadError("Class " + text.className + " not found");
        if (!text.name.empty() && !names_.insert(lowerAscii(text.name)).second)
            throw PreviewReadError("A component named " + text.name + " already exists");
        checkProperties(text.name, text);
        DfmObject built;
        built.name = text.name;
        built.className = text.className;
        built.properties = text.properties;
        built.line = text.line;
        for (const DfmObject& child : text.children) readChild(child, built, form);
        // built is appended only after all its children have read, so a throw inside leaves parent
        // without it.
        parent.children.push_back(std::move(built));
    }
};

// Starts from the base form tree when the lookup yields one, else from an empty root. The root is
// then named "AForm" and given the requested class.
DfmObject freshInstance(const std::string& formClass, const BaseFormLookup& bases) {
    DfmObject form;
    if (bases)
        if (std::optional<DfmObject> base = bases(formClass)) form = std::move(*base);
    form.heading = DfmObject::Object;
    form.name = "AForm";
    form.className = formClass;
    return form;
}

// ---- repairs on the lines of the text ----

// Deletes the block that starts at line i: up to and including the next line indented like it.
void deleteBlock(std::vector<std::string>& lines, std::size_t i) {
    // The block ends at the next line with the same indent (its "end"); with none, the erase runs
    // to the last line. Example: "  object A: TX", "    Left = 1", "  end" at i=0 erases all
    // three.
    const std::size_t indent = indentOf(lines[i]);
    std::size_t j = i + 1;
    while (j < lines.size() && indentOf(lines[j]) != indent) ++j;
    const std::size_t end = std::min(j + 1, lines.size());
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i), lines.begin() + static_cast<std::ptrdiff_t>(end));
}

void removeUnsafeLines(std::vector<std::string>& lines, std::vector<std::string>& repairs) {
    // Walks backwards so that erasing line i leaves the indices of unvisited lines unchanged. Any
    // trimmed line starting with "On" in any case goes, which takes event handler assignments.
    for (std::size_t i = lines.size(); i-- > 0;) {
        const std::string t = trimmed(lines[i]);
        if (sameText(t, "Visible = True") || sameText(t, "Active = True") || sameText(t, "FormStyle = fsMDIChild") ||
            startsWithText(t, "On")) {
            repairs.push_back("removed: " + t);
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void normaliseInherited(std::vector<std::string>& lines, bool plainForm) {
    for (std::size_t i = 1; i < lines.size();) {
        const std::string t = trimmed(lines[i]);
        if (!startsWithText(t, "inherited ") && !startsWithText(t, "inline ")) {
            ++i;
            continue;
        }
        if (plainForm) {
            // "inherited " is 10 characters; every occurrence on the line is replaced, e.g. "
            // inherited Panel1: TPanel" becomes "  object Panel1: TPanel".
            for (std::size_t at; (at = findText(lines[i], "inherited ")) != std::string::npos;)
                lines[i].replace(at, 10, "object ");
            ++i;
        } else {
            deleteBlock(lines, i);
        }
    }
}

// The text between two phrases of a message, or empty.
std::string between(const std::string& text, std::string_view from, std::string_view to) {
    // Uses the first from and the first to after it, with case, unlike findText.
    std::size_t a = text.find(from);
    if (a == std::string::npos) return {};
    a += from.size();
    std::size_t b = text.find(to, a);
    if (b == std::string::npos) return {};
    return text.substr(a, b - a);
}

// Example: "Error reading Panel1.Caption: Property Caption does not exist" gives component
// "Panel1" (up to the first dot) and property "Caption" (dot to colon). Searching from the first
// heading that starts with that component, the first later line starting with the property is
// removed. Only one line goes per call.
bool repairFromMessage(std::vector<std::string>& lines, const std::string& message, std::vector<std::string>& repairs) {
    if (message.find("Error reading ") != std::string::npos) {
        const std::string component = between(message, "Error reading ", ".");
        const std::size_t dot = message.find('.', message.find("Error reading "));
        const std::size_t colon = message.find(':', dot);
        if (component.empty() || dot == std::string::npos || colon == std::string::npos) return false;
        const std::string property = message.substr(dot + 1, colon - dot - 1);
        if (property.empty()) return false;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string t = trimmed(lines[i]);
            if (!startsWithText(t, "object " + component) && !startsWithText(t, "inherited " + component) &&
                !startsWithText(t, "inline " + component))
                continue;
            for (std::size_t j = i + 1; j < lines.size(); ++j) {
                if (startsWithText(trimmed(lines[j]), property)) {
                    repairs.push_back("removed: " + trimmed(lines[j]));
                    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(j));
                    return true;
                }
            }
        }
        return false;
    }
    // Any other message must read "Class X not found". Then every block after the heading whose
    // heading line contains X is deleted; other messages give an empty name and no repair.
    const std::string className = between(message, "Class ", " not found");
    if (className.empty()) return false;
    bool repaired = false;
    for (std::size_t i = 0; i < lines.size();) {
        const std::string t = trimmed(lines[i]);
        const bool heading = t.find("object ") != std::string::npos || startsWithText(t, "inherited ") ||
                             startsWithText(t, "inline ");
        if (i > 0 && heading && t.find(className) != std::string::npos) {
            repairs.push_back("removed the block of " + t);
            deleteBlock(lines, i);
            repaired = true;
        } else {
            ++i;
        }
    }
    return repaired;
}

// Deletes the last block declaring a component of that name as a new object.
bool removeDeclaration(std::vector<std::string>& lines, const std::string& name) {
    for (std::size_t i = lines.size(); i-- > 1;) {
        const std::string t = trimmed(lines[i]);
        if (!startsWithText(t, "object ")) continue;
        const std::string declared = trimmed(t.substr(7, t.find(':') == std::string::npos ? std::string::npos : t.find(':') - 7));
        if (declared == name) {
            deleteBlock(lines, i);
            return true;
        }
    }
    return false;
}

// The ancestor a unit declares for a class: "TfrmX = class(TAncestor)".
std::string ancestorInUnit(std::string_view unitText, const std::string& className) {
    // The packed text before "=class(" must equal the class without case. The ancestor runs to the
    // first comma or closing parenthesis, so "TfrmX = class(TfrmBase, IFoo)" yields "TfrmBase".
    for (const std::string& line : splitLines(unitText)) {
        const std::string packed = removeBlanks(line);
        const std::size_t at = findText(packed, "=class(");
        if (at == std::string::npos || !sameText(packed.substr(0, at), className)) continue;
        const std::size_t open = at + 7;
        const std::size_t close = packed.find_first_of(",)", open);
        if (close != std::string::npos) return packed.substr(open, close - open);
    }
    return {};
}

// The depth check ends a cycle of ancestors. A file is matched on its heading alone: the first
// line, taken from at most 400 characters, with blanks removed and the text after its last colon
// compared to the class. The first match decides; a parse failure gives nothing, without trying
// other files.
std::optional<DfmObject> embeddedBaseFormAt(const std::string& className, int depth) {
    if (depth > kMaxBaseDepth) return std::nullopt;
    for (const EmbeddedFile& file : embeddedFiles()) {
        if (file.type != "DFM") continue;
        const std::string text = gbToUtf8(file.bytes);
        const std::vector<std::string> lines = splitLines(text.substr(0, std::min<std::size_t>(text.size(), 400)));
        if (lines.empty()) continue;
        const std::string head = removeBlanks(lines.front());
        const std::size_t colon = head.rfind(':');
        if (colon == std::string::npos || !sameText(head.substr(colon + 1), className)) continue;
        DfmObject parsed;
        try {
            parsed = readDfm(text);
        } catch (const DfmError&) {
            return std::nullopt;
        }
        DfmObject form;
        if (parsed.heading != DfmObject::Object) {
            // A non-object heading pulls in the ancestor named by the embedded unit file found by
            // this file's name. With no unit or no ancestor, the text is read over an empty tree.
            std::optional<std::string_view> unit = findEmbeddedFile("PAS", file.name);
            const std::string ancestor = unit ? ancestorInUnit(gbToUtf8(*unit), className) : std::string();
            if (!ancestor.empty())
                if (std::optional<DfmObject> base = embeddedBaseFormAt(ancestor, depth + 1)) form = std::move(*base);
        }
        InstanceReader(nullptr).read(parsed, form);
        form.className = className;
        return form;
    }
    return std::nullopt;
}

}  // namespace

std::optional<DfmObject> embeddedBaseForm(const std::string& className) { return embeddedBaseFormAt(className, 0); }

// Parse errors are rethrown as PreviewReadError, so callers catch one type. The root always
// returns with formClass, whatever the text's heading names.
DfmObject readIntoForm(std::string_view text, const std::string& formClass, const PreviewClassRegistry& registry,
                       const BaseFormLookup& bases) {
    DfmObject parsed;
    try {
        parsed = readDfm(text);
    } catch (const DfmError& e) {
        throw PreviewReadError(e.what());
    }
    DfmObject form = freshInstance(formClass, bases);
    InstanceReader(&registry).read(parsed, form);
    form.className = formClass;
    return form;
}

// Three tries in order. First, the first class declaration in the unit, used only if registered;
// later declarations are not examined. Then any unit line deriving from one of the two generated
// base forms. Then the first form line holding "object " or "inherited ", where "object frmA:
// TfrmCustom" gives "TfrmCustom" when registered. Otherwise "TForm".
std::string SelectPreviewClass(const std::vector<std::string>& formLines, const std::vector<std::string>& unitLines,
                               const PreviewClassRegistry& registry) {
    for (const std::string& line : unitLines) {
        const std::string packed = removeBlanks(line);
        const std::size_t at = findText(packed, "=class(");
        if (at == std::string::npos) continue;
        const std::string declared = packed.substr(0, at);
        if (registry.knows(declared)) return declared;
        break;
    }
    for (const std::string& line : unitLines) {
        if (findText(line, "class(TfrmBrowseInputBase)") != std::string::npos) return "TfrmBrowseInputBase";
        if (findText(line, "class(TfrmInputBase)") != std::string::npos) return "TfrmInputBase";
    }
    for (const std::string& line : formLines) {
        if (line.find("object ") == std::string::npos && line.find("inherited ") == std::string::npos) continue;
        const std::string packed = removeBlanks(line);
        const std::size_t colon = packed.find(":T");
        if (colon != std::string::npos && registry.knows(packed.substr(colon + 1))) return packed.substr(colon + 1);
        break;
    }
    return "TForm";
}

PreviewOutcome CreateFormFromText(std::string_view text, const std::string& formClass, PreviewClassRegistry& registry,
                                  const BaseFormLookup& bases) {
    PreviewOutcome outcome;
    // Blank text yields neither a form nor an error file.
    if (trimmed(text).empty()) return outcome;
    std::vector<std::string> lines = splitLines(text);
    // Registered before reading so that the rewritten heading's own class passes the class check.
    registry.registerClass(formClass);
    const bool plainForm = sameText(formClass, "TForm");
    const bool inheritedMode = !plainForm && findText(lines.front(), "inherited ") != std::string::npos;

    std::string& head = lines.front();
    // Example: "inherited frmA: TfrmA" read as TfrmB becomes "object frmA: TfrmB". A heading
    // without ": " yields an empty outcome.
    if (std::size_t at = findText(head, "inherited "); at != std::string::npos) head.replace(at, 10, "object ");
    const std::size_t colon = head.find(": ");
    if (colon == std::string::npos) return outcome;
    head = head.substr(0, colon + 1) + " " + formClass;

    removeUnsafeLines(lines, outcome.repairs);

    // Repairs work on the text as written, so that a bad property inside an inherited block costs
    // that line, not the block; the normalised reading is of a copy.
    auto attempt = [&](bool normalise) -> std::optional<std::string> {
        std::vector<std::string> text = lines;
        if (normalise) normaliseInherited(text, plainForm);
        try {
            outcome.form = readIntoForm(joinLines(text), formClass, registry, bases);
            return std::nullopt;
        } catch (const PreviewReadError& e) {
            // Outside inherited mode a failed copy becomes the lines, so repairs act on normalised
            // text. In inherited mode the lines stay as written.
            if (!inheritedMode) lines = std::move(text);
            return std::string(e.what());
        }
    };

    // Each round first reads the text, normalised unless in inherited mode. In inherited mode, a
    // repair of that error starts the next round. Otherwise a normalised read follows, and its
    // error drives a duplicate-name removal or a repair from the message. A round that repairs
    // nothing writes the error file: the message, then the current lines.
    for (int round = 0; round < kMaxRepairRounds; ++round) {
        const std::optional<std::string> first = attempt(!inheritedMode);
        if (!first) return outcome;
        // Inherited text keeps its blocks while a repair of its own error helps.
        if (inheritedMode && repairFromMessage(lines, *first, outcome.repairs)) continue;
        std::optional<std::string> error = attempt(true);
        if (!error) return outcome;
        const std::string& message = *error;
        if (message.find("A component named ") != std::string::npos || message.find(" already exists") != std::string::npos) {
            // The form already owns a component of that name (its base form made it): the text's
            // second declaration goes, the rest of the text stays.
            const std::string name = between(message, "A component named ", " already exists");
            if (!name.empty() && removeDeclaration(lines, name)) {
                outcome.repairs.push_back("removed the second declaration of " + name);
                continue;
            }
        }
        if (repairFromMessage(lines, message, outcome.repairs)) continue;
        outcome.errorFile.push_back(message);
        outcome.errorFile.insert(outcome.errorFile.end(), lines.begin(), lines.end());
        return outcome;
    }
    // After the round limit the error file likewise holds a message, then the text as last
    // repaired.
    outcome.errorFile.push_back("The form text could not be repaired in " + std::to_string(kMaxRepairRounds) + " rounds");
    outcome.errorFile.insert(outcome.errorFile.end(), lines.begin(), lines.end());
    return outcome;
}

int previewErrorLine(const std::string& firstLine) {
    std::string last;
    std::string current;
    // The appended blank flushes the last item. Example: "Error at line, 42" gives items Error,
    // at, line, 42, so 42.
    for (char c : firstLine + " ") {
        if (c == ',' || c == ' ' || c == '\t') {
            if (!current.empty()) last = current;
            current.clear();
        } else {
            current += c;
        }
    }
    // At most nine digits, so the value fits a 32-bit int. A sign or any other character gives 0.
    if (last.empty() || last.size() > 9 || !std::all_of(last.begin(), last.end(), [](unsigned char c) { return std::isdigit(c); }))
        return 0;
    return std::stoi(last);
}

}  // namespace wf

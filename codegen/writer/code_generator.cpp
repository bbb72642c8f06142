/*
 * Turns a unit description into Pascal source text, line by line, on a TTextStream.
 * UnitWriter::Run fixes the order of output. First come the heading, interface uses, constants,
 * types, forward and full class declarations, variables and routine headings. Then come the
 * implementation parts, routine and method bodies, initialization, finalization and code snippets,
 * before "end.". Class declarations are built by TCodeGenerationVisitor, which sorts members into
 * one bucket per visibility and copies the buckets back in order. Snippets come last because they
 * are placed by line number in the text already written.
 */
#include "codegen/writer/code_generator.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "codegen/writer/text_util.h"

namespace wf {

namespace {

// A zero or negative count gives an empty string rather than a huge size_t length.
std::string spaces(int n) { return n > 0 ? std::string(static_cast<std::size_t>(n), ' ') : ""; }

// Indexed by method kind; a kind out of range gives an empty word.
const char* kindWord(std::uint8_t kind) {
    static const std::array<const char*, 6> words = {
        "constructor", "destructor", "procedure", "function", "class function", "class procedure"};
    return kind < words.size() ? words[kind] : "";
}

const char* modifierWord(std::uint8_t modifier) {
    // Index 0 means no modifier and leaves a leading space in the argument text.
    static const std::array<const char*, 5> words = {"", "in", "out", "const", "var"};
    return modifier < words.size() ? words[modifier] : "";
}

bool trailing(const TComments& c) { return c.HasLines() && c.Position == cpTrailing; }
bool above(const TComments& c) { return c.HasLines() && c.Position == cpAbove; }

// Heading of a class method, without directives: "    function Foo(A:Integer): Boolean;".
std::string methodHeading(const TClassMethod& m) {
    std::string params;
    if (!m.Params.empty()) {
        params = "(";
        // Each parameter is followed by ";" and the last one becomes ")", so
        // {"A:Integer","B:string"} gives "(A:Integer;B:string)".
        for (const auto& p : m.Params) params += p + ";";
        params.back() = ')';
    }
    std::string result;
    // A result type is written only for the two function kinds, and only when one is set.
    if ((m.Kind == mkFunction || m.Kind == mkClassFunction) && !m.ResultType.empty())
        result = ": " + m.ResultType;
    return fmt::format("    {} {}{}{};", kindWord(m.Kind), m.GetName(), params, result);
}

std::string argumentsText(const TArgumentList& args) {
    std::string text;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const TArgumentDef& a = args[i];
        if (a.TypeName.empty())
            text += fmt::format("{} {};", modifierWord(a.Modifier), a.GetName());
        else if (a.DefaultValue.empty())
            text += fmt::format("{} {}:{};", modifierWord(a.Modifier), a.GetName(), a.TypeName);
        else
            text += fmt::format("{} {}:{}={};", modifierWord(a.Modifier), a.GetName(), a.TypeName,
                                a.DefaultValue);
        // Only the very start of the text is checked, so only the first argument loses the space
        // an empty modifier leaves. Later arguments keep it, as in "; B:Integer".
        if (!text.empty() && text[0] == ' ') text.erase(0, 1);
    }
    // The final semicolon becomes the closing parenthesis, and callers add the opening one. For
    // example, var S:string followed by a plain N:Integer gives "var S:string; N:Integer)".
    if (!text.empty()) text.back() = ')';
    return text;
}

std::string procedureHeading(const TProcedureDef& p) {
    std::string line = "procedure " + p.GetName();
    // With arguments the result is, for example, "procedure P(var S:string);", since argumentsText
    // already closed the parenthesis.
    line += p.Args.empty() ? ";" : "(" + argumentsText(p.Args) + ";";
    if (p.Overload) line += " overload;";
    return line;
}

std::string functionHeading(const TFunctionDef& f) {
    std::string line = "function " + f.GetName();
    line += f.Args.empty() ? ": " + f.ResultType + ";"
                           : "(" + argumentsText(f.Args) + ": " + f.ResultType + ";";
    if (f.Overload) line += " overload;";
    return line;
}

// Renders the members of one class into four buckets, one per visibility.
class TCodeGenerationVisitor : public TClassMemberVisitor {
public:
    TCodeGenerationVisitor() {
        static const std::array<const char*, 4> headings = {"  private", "  protected", "  public",
                                                            "  published"};
        // Each bucket starts with its visibility word, so all four sections appear in every class,
        // empty or not.
        for (std::size_t i = 0; i < buckets_.size(); ++i) buckets_[i].WriteLine(headings[i]);
    }

    void VisitField(TClassField& f) override {
        TTextStream* out = bucket(f.Visibility);
        if (!out) return;
        const std::string line = f.TypeName.empty()
                                     ? fmt::format("    {};", f.GetName())
                                     : fmt::format("    {}: {};", f.GetName(), f.TypeName);
        if (trailing(f.Comments)) {
            // The comment starts at CommentColumn when the declaration is shorter. "    FName:
            // string;" is 18 wide, so column 40 pads 22 spaces. A declaration that reaches the
            // column gets four spaces instead.
            const int gap = f.CommentColumn - textWidth(line);
            out->WriteLine(line + (gap >= 1 ? spaces(gap) : spaces(4)) + f.Comments.Text());
        } else if (above(f.Comments)) {
            // An above comment is indented to CommentColumn, or by four spaces when the column is
            // zero.
            out->WriteLine((f.CommentColumn > 0 ? spaces(f.CommentColumn) : spaces(4)) +
                           f.Comments.Text());
            out->WriteLine(line);
        } else {
            out->WriteLine(line);
        }
    }

    void VisitMethod(TClassMethod& m) override {
        TTextStream* out = bucket(m.Visibility);
        if (!out) return;
        std::string line = methodHeading(m);
        static const std::array<std::pair<std::uint8_t, const char*>, 5> directives = {{
            {mdOverload, " overload;"}, {mdVirtual, " virtual;"}, {mdAbstract, " abstract;"},
            {mdOverride, " override;"}, {mdReintroduce, " reintroduce;"}}};
        // Directives always follow this fixed order, whichever bits are set: overload, virtual,
        // abstract, override, reintroduce.
        for (const auto& [bit, word] : directives)
            if (m.Directives & bit) line += word;
        out->WriteLine(line);
    }

    void VisitProperty(TClassProperty& p) override {
        TTextStream* out = bucket(p.Visibility);
        if (!out) return;
        for (const auto& line : p.Comments.Lines) out->WriteLine("    " + p.Comments.Prefix + line);
        const std::string& r = p.ReadAccessor;
        const std::string& w = p.WriteAccessor;
        // A property with neither accessor gets no declaration line.
        if (r.empty() && w.empty()) return;
        std::string line = "    property " + p.GetName();
        if (!p.TypeName.empty()) line += ": " + p.TypeName;
        if (p.Index >= 0) line += " index " + std::to_string(p.Index);
        if (!r.empty()) line += " read " + r;
        if (!w.empty()) line += " write " + w;
        out->WriteLine(line + ";");
    }

    void CopyTo(TTextStream& stream) const {
        for (const auto& b : buckets_) stream.Append(b.Text());
    }

private:
    TTextStream* bucket(std::uint8_t visibility) {
        // Visibilities past published have no bucket, and their members are not written.
        return visibility < buckets_.size() ? &buckets_[visibility] : nullptr;
    }
    std::array<TTextStream, 4> buckets_;
};

// Writes one unit; a fresh instance per Generate call keeps no state between runs.
class UnitWriter {
public:
    UnitWriter(const TUnitDef& unit, TTextStream& out) : u_(unit), out_(out) {}

    void Run() {
        for (int i = 0; i < static_cast<int>(u_.Comments.Lines.size()); ++i)
            W(u_.Comments.LineText(i));
        Heading();
        const bool isUnit = u_.Namespace.Kind == nkUnit;
        // Only units get the interface and implementation words; a program writes its declarations
        // without them.
        if (isUnit) Blank("interface");
        Uses(csInterface);
        Consts(csInterface);
        Types(csInterface);
        // Forward declarations are written only when there is more than one class, counting lazy
        // ones.
        if (classCount() > 1) ForwardDeclarations(csInterface);
        bool first = true;
        eachClass(csInterface, false, [&](const TClassDef& c) {
            if (!written(c, csInterface)) return;
            W("");
            // With two or more classes the forward declarations have already opened a type block;
            // a single class opens its own.
            if (first && classCount() < 2) W("type");
            first = false;
            ClassBlock(c);
        });
        Vars(csInterface);
        for (const auto& p : u_.Procedures)
            if (p->Section == csInterface) {
                W("");
                W(procedureHeading(*p));
            }
        for (const auto& f : u_.Functions)
            if (f->Section == csInterface) {
                W("");
                W(functionHeading(*f));
            }
        if (isUnit) Blank("implementation");
        Uses(csImplementation);
        Consts(csImplementation);
        Types(csImplementation);
        Vars(csImplementation);
        // Bodies of all routines follow here, whatever section declared them. RoutineBody skips
        // routines without body lines.
        for (const auto& p : u_.Procedures) RoutineBody(*p, procedureHeading(*p));
        for (const auto& f : u_.Functions) RoutineBody(*f, functionHeading(*f));
        ForwardDeclarations(csImplementation);
        eachClass(csImplementation, false, [&](const TClassDef& c) {
            if (!written(c, csImplementation)) return;
            W("");
            ClassBlock(c);
        });
        // Method bodies of implementation-section classes come before those of interface classes.
        MethodBodies(csImplementation);
        MethodBodies(csInterface);
        Section("initialization", u_.Initialization);
        Section("finalization", u_.Finalization);
        // This blank line is part of the text that snippet positions count in.
        W("");
        Snippets();
        W("end.");
    }

private:
    void W(const std::string& line) { out_.WriteLine(line); }
    void Blank(const std::string& line) {
        W("");
        W(line);
    }
    static bool written(const TClassDef& c, std::uint8_t section) {
        return c.Section == section && !c.RawName().empty();
    }

    // Counts lazy classes without making them.
    std::size_t classCount() const { return u_.Classes.size() + u_.LazyClasses.Count; }

    // Every class that may be in the section, the lazy ones made one at a time.
    template <class Visit>
    void eachClass(std::uint8_t section, bool withBodies, Visit visit) {
        // Regular classes are visited whatever their section, and callers filter by section. Lazy
        // classes are visited only when their shared section matches, and each pass makes them
        // anew.
        for (const auto& c : u_.Classes) visit(*c);
        const TLazyClasses& lazy = u_.LazyClasses;
        if (lazy.Section != section) return;
        for (std::size_t i = 0; i < lazy.Count; ++i) visit(*lazy.Make(i, withBodies));
    }

    void Heading() {
        const TNamespaceDef& ns = u_.Namespace;
        std::string heading;
        // Other namespace kinds get no heading line.
        if (ns.Kind == nkUnit) heading = "unit " + ns.GetName() + ";";
        else if (ns.Kind == nkProgram) heading = "program " + ns.GetName() + ";";
        else return;
        if (trailing(ns.Comments)) {
            W(padTo(heading, ns.CommentColumn) + ns.Comments.Text());
        } else if (above(ns.Comments)) {
            W(spaces(ns.CommentColumn) + ns.Comments.Text());
            W(heading);
        } else {
            W(heading);
        }
    }

    void Uses(std::uint8_t section) {
        bool first = true;
        for (const auto& imp : u_.Imports) {
            // A uses list without units would be "uses ;", which no compiler accepts.
            if (imp->Section != section || imp->Units.empty()) continue;
            if (first) Blank("uses");
            first = false;
            UsesList(*imp);
        }
    }

    void UsesList(const TImportDef& imp) {
        std::string buffer = "  ";
        for (const auto& stored : imp.Units) {
            std::string entry = stored;
            // In a program, a stored "Name=path" becomes "Name in path". The '=' needs text on
            // both sides; otherwise the entry is written as stored.
            if (u_.Namespace.Kind == nkProgram) {
                const auto eq = stored.find('=');
                if (eq != std::string::npos && eq > 0 && eq + 1 < stored.size())
                    entry = stored.substr(0, eq) + " in " + stored.substr(eq + 1);
            }
            // CommentColumn serves as the line width limit, measured with the stored text. With a
            // limit of 20, "  SysUtils," (11) plus "Classes" and a comma (8) makes 19, so they
            // share a line. Adding "Windows" would make 27, so it starts a new line.
            if (textWidth(buffer) + textWidth(stored) + 1 > imp.CommentColumn) {
                // A buffer holding only the initial two spaces is not written as a line.
                if (!trimmed(buffer).empty()) W(buffer);
                buffer = "  " + entry + ",";
            } else {
                buffer += entry + ",";
            }
        }
        // The last comma becomes the semicolon that closes the uses clause.
        if (!buffer.empty() && buffer.back() == ',') buffer.back() = ';';
        W(buffer);
    }

    // Constants and types share one layout: "  Name=Value;".
    void Definition(const TCodeObject& item, const std::string& value) {
        const std::string line = fmt::format("  {}={};", item.GetName(), value);
        if (trailing(item.Comments)) {
            W(padTo(line + item.Comments.Text(), item.CommentColumn));
        } else {
            if (above(item.Comments)) W("  " + item.Comments.Text());
            W(padTo(line, item.CommentColumn));
        }
    }

    void Consts(std::uint8_t section) {
        bool first = true;
        for (const auto& c : u_.Consts) {
            if (c->Section != section) continue;
            if (first) Blank("const");
            first = false;
            Definition(*c, c->Value);
        }
    }

    void Types(std::uint8_t section) {
        bool first = true;
        for (const auto& t : u_.Types) {
            if (t->Section != section) continue;
            if (first) Blank("type");
            first = false;
            Definition(*t, t->Definition);
        }
    }

    void Vars(std::uint8_t section) {
        bool first = true;
        for (const auto& v : u_.Vars) {
            if (v->Section != section) continue;
            if (first) Blank("var");
            first = false;
            // Variables render as "  Name:Type=Init;", with the type and the initial value each
            // optional.
            std::string line = v->TypeName.empty() ? "  " + v->GetName()
                                                    : "  " + v->GetName() + ":" + v->TypeName;
            line += v->InitialValue.empty() ? ";" : "=" + v->InitialValue + ";";
            if (trailing(v->Comments)) {
                W(padTo(line + v->Comments.Text(), v->CommentColumn));
            } else {
                if (above(v->Comments)) W("  " + v->Comments.Text());
                W(padTo(line, v->CommentColumn));
            }
        }
    }

    void ForwardDeclarations(std::uint8_t section) {
        bool first = true;
        const auto declare = [&](const std::string& name) {
            if (first) Blank("type");
            first = false;
            // Declares regular classes written in the section and every lazy class of that
            // section.
            W(fmt::format("  {}=class;", name));
        };
        for (const auto& c : u_.Classes)
            if (written(*c, section)) declare(c->GetName());
        const TLazyClasses& lazy = u_.LazyClasses;
        if (lazy.Section == section)
            for (std::size_t i = 0; i < lazy.Count; ++i) declare(lazy.Name(i));
    }

    void ClassBlock(const TClassDef& c) {
        // A class without an ancestor is declared as descending from TObject.
        W(fmt::format("  {}=class({})", c.GetName(), c.Ancestor.empty() ? "TObject" : c.Ancestor));
        TCodeGenerationVisitor visitor;
        // Fields, then methods, then properties: within one visibility bucket, members keep this
        // order.
        for (const auto& f : c.Fields) f->Accept(visitor);
        for (const auto& m : c.Methods) m->Accept(visitor);
        for (const auto& p : c.Properties) p->Accept(visitor);
        visitor.CopyTo(out_);
        W("  end;");
    }

    void RoutineBody(const TProcedureDef& p, const std::string& heading) {
        if (p.Body.empty()) return;
        W("");
        Banner(p.GetName());
        W(heading);
        // Routine comment lines follow the heading as // lines, before the body.
        for (const auto& line : p.Comments.Lines) W("//" + line);
        for (const auto& line : p.Body) W(line);
    }

    void Banner(const std::string& name) {
        W("{");
        W(bannerLine(name));
        W("}");
    }

    void MethodBodies(std::uint8_t section) {
        eachClass(section, true, [&](const TClassDef& c) {
            // eachClass passes regular classes of every section, so this check keeps only the
            // requested one. Lazy classes arrive made with their bodies.
            if (c.Section != section) return;
            const bool anyBody = std::any_of(c.Methods.begin(), c.Methods.end(),
                                             [](const auto& m) { return !m->Body.empty(); });
            // A class with no method body gets no banner.
            if (!anyBody) return;
            W("");
            Banner(c.GetName());
            for (const auto& m : c.Methods) MethodBody(c, *m);
        });
    }

    void MethodBody(const TClassDef& c, const TClassMethod& m) {
        const std::string word = std::string(kindWord(m.Kind)) + " ";
        // Qualifies the heading after its kind word, so "function Bar: Boolean;" becomes "function
        // TFoo.Bar: Boolean;". Directives are not repeated.
        const std::string h = replaceFirst(trimmed(methodHeading(m)), word, word + c.GetName() + ".");
        const auto body = [&](const std::string& first) {
            W("");
            W(first);
            for (const auto& line : m.Body) W(line);
        };
        if (trailing(m.Comments)) {
            // A method without a body keeps its trailing comment alone on an indented line; with a
            // body, the comment ends the heading line.
            if (m.Body.empty()) W("  " + m.Comments.Text());
            else body(h + m.Comments.Text());
        } else {
            // An above comment is written even for a method without a body.
            if (above(m.Comments)) W("  " + m.Comments.Text());
            if (!m.Body.empty()) body(h);
        }
    }

    void Section(const char* word, const TStrings& lines) {
        if (lines.empty()) return;
        Blank(word);
        // Each line is indented two spaces; an empty section writes nothing, not even its word.
        for (const auto& line : lines) W("  " + line);
    }

    void Snippets() {
        if (u_.CodeSnippets.empty()) return;
        // Snippets are placed by line number in the finished text, which a drained stream no
        // longer holds.
        if (out_.Drains()) throw std::logic_error("a unit with code snippets cannot be written to a drained stream");
        // The whole text so far is taken back as lines and the stream cleared. The lines are then
        // rewritten with the snippets inserted.
        std::vector<std::string> lines = splitLines(out_.Text());
        out_.Clear();
        for (const auto& s : u_.CodeSnippets) {
            if (s->Position > 0) {
                // A position past the end appends rather than reading beyond the text.
                const std::size_t at =
                    std::min(static_cast<std::size_t>(s->Position - 1), lines.size());
                lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), s->Lines.begin(),
                             s->Lines.end());
            } else if (trailing(s->Comments) && !s->Lines.empty()) {
                // The comment goes on the snippet's last line, padded to CommentColumn.
                lines.insert(lines.end(), s->Lines.begin(), s->Lines.end() - 1);
                lines.push_back(padTo(s->Lines.back(), s->CommentColumn) + s->Comments.Text());
            } else {
                if (above(s->Comments))
                    lines.push_back(spaces(s->CommentColumn) + s->Comments.Text());
                lines.insert(lines.end(), s->Lines.begin(), s->Lines.end());
            }
        }
        for (const auto& line : lines) W(line);
    }

    const TUnitDef& u_;
    TTextStream& out_;
};

}  // namespace

std::string bannerLine(const std::string& name) {
    const int n = (80 - textWidth(name) - 2) / 2;
    const std::string fill = spaces(n > 0 ? n : 0);
    std::string stars(fill.size(), '*');
    std::string line = stars + " " + name + " " + stars;
    if (textWidth(line) < 80) line += "*";
    return line;
}

void TCodeGenerator::Generate(const TUnitDef& unit, TTextStream& stream) {
    // Keeps the unit last generated, then writes it with a fresh UnitWriter.
    unit_ = &unit;
    UnitWriter(unit, stream).Run();
}

std::string generateUnitText(const TUnitDef& unit) {
    TTextStream stream;
    TCodeGenerator().Generate(unit, stream);
    return stream.Text();
}

}  // namespace wf

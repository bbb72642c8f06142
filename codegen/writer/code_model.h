#pragma once
// The code model: an in-memory tree describing one Object Pascal source file (a unit or a program)
// before TCodeGenerator turns it into text. It holds text, not parsed code: types, values, bodies
// and parameter lists are the strings that appear in the output (UTF-8 here, GB2312 on disk).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace wf {

// Section of a code object. Any other value is never written.
enum : std::uint8_t { csInterface = 1, csImplementation = 2 };
// Visibility of a class member.
enum : std::uint8_t { cvPrivate = 0, cvProtected = 1, cvPublic = 2, cvPublished = 3 };
// Kind of a class method.
enum : std::uint8_t {
    mkConstructor = 0, mkDestructor = 1, mkProcedure = 2, mkFunction = 3,
    mkClassFunction = 4, mkClassProcedure = 5
};
// Directive flags of a class method (a set, one bit each).
enum : std::uint8_t { mdOverload = 1, mdVirtual = 2, mdAbstract = 4, mdOverride = 8, mdReintroduce = 16 };
// Kind of a namespace; 1 produces no heading line.
enum : std::uint8_t { nkProgram = 0, nkNone = 1, nkUnit = 2 };
// Parameter modifier of a unit routine argument.
enum : std::uint8_t { pmNone = 0, pmIn = 1, pmOut = 2, pmConst = 3, pmVar = 4 };
// Position of a comment block.
enum : std::uint8_t { cpAbove = 0, cpTrailing = 1 };

using TStrings = std::vector<std::string>;

// A comment block. Text and LineText wrap the lines in Prefix/Suffix.
class TComments {
public:
    std::uint8_t Position = cpTrailing;
    TStrings Lines;
    std::string Prefix = "//";
    std::string Suffix;

    void Add(const std::string& line) { Lines.push_back(line); }
    bool HasLines() const { return !Lines.empty(); }
    // Prefix + all lines joined without separator + Suffix.
    std::string Text() const;
    // Prefix + Lines[index] + Suffix; an index outside the lines gives an empty text.
    std::string LineText(int index) const;
};

// Base of everything that can be written.
class TCodeObject {
public:
    TCodeObject() = default;
    TCodeObject(const TCodeObject&) = delete;
    TCodeObject& operator=(const TCodeObject&) = delete;
    virtual ~TCodeObject() = default;

    std::uint8_t Section = csInterface;
    TComments Comments;
    // Column of a trailing comment, indentation of a comment above some items, and for a uses
    // list the longest line.
    int CommentColumn = 80;

    virtual std::string GetName() const { return Name; }
    virtual void SetName(const std::string& name) { Name = name; }
    // The name as stored, without any prefix a subclass adds.
    const std::string& RawName() const { return Name; }

protected:
    std::string Name;
};

class TNamedCodeObject : public TCodeObject {};

// The unit/program heading.
class TNamespaceDef : public TNamedCodeObject {
public:
    std::uint8_t Kind = nkUnit;
};

// The entries of a uses list, a unit name or name=path each, with an index of their unit names
// without case, so that a long list (a program file's thousands of units) finds a unit at once.
class TUsesEntries {
public:
    TUsesEntries() = default;
    TUsesEntries(TStrings entries) { assign(std::move(entries)); }
    TUsesEntries& operator=(TStrings entries) {
        assign(std::move(entries));
        return *this;
    }
    void push_back(std::string entry);
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const std::string& operator[](std::size_t i) const { return entries_[i]; }
    TStrings::const_iterator begin() const { return entries_.begin(); }
    TStrings::const_iterator end() const { return entries_.end(); }
    bool operator==(const TStrings& other) const { return entries_ == other; }
    // The first entry whose unit name (before any "=") is unitName without case, or -1.
    int indexOf(std::string_view unitName) const;

private:
    void assign(TStrings entries);
    TStrings entries_;
    std::unordered_map<std::string, int> index_;  // upper-cased unit name -> first entry
};

// One uses list. Entries are a unit name or name=path (path of an "in" clause).
class TImportDef : public TCodeObject {
public:
    TUsesEntries Units;
    // Adds a unit; an entry already present (same unit name, any case) keeps its index. An empty
    // trimmed name adds nothing and returns -1.
    int Add(const std::string& name, const std::string& path = "");
    bool Contains(const std::string& name) const;
    int IndexOf(const std::string& name) const;
};

class TConstDef : public TNamedCodeObject {
public:
    std::string Value;
};

class TTypeDef : public TNamedCodeObject {
public:
    std::string Definition;
};

class TVarDef : public TNamedCodeObject {
public:
    std::string TypeName;
    std::string InitialValue;  // written after "=" when not empty
};

class TNamedObject {
public:
    virtual ~TNamedObject() = default;
    virtual std::string GetName() const { return Name; }
    virtual void SetName(const std::string& name) { Name = name; }

protected:
    std::string Name;
};

// One argument of a unit-level routine.
class TArgumentDef : public TNamedObject {
public:
    std::uint8_t Modifier = pmNone;
    std::string TypeName;
    std::string DefaultValue;
};

class TArgumentList {
public:
    TArgumentDef* AddArg(const std::string& name = "");
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    TArgumentDef& operator[](std::size_t i) const { return *items_[i]; }

private:
    std::vector<std::unique_ptr<TArgumentDef>> items_;
};

// A unit-level procedure; Body holds complete source lines.
class TProcedureDef : public TNamedCodeObject {
public:
    TArgumentList Args;
    TStrings Body;
    bool Overload = false;
};

class TFunctionDef : public TProcedureDef {
public:
    std::string ResultType;
};

class TClassMemberVisitor;

class TClassMember : public TCodeObject {
public:
    std::uint8_t Visibility = cvPrivate;
    virtual void Accept(TClassMemberVisitor& visitor);
};

class TClassField : public TClassMember {
public:
    std::string TypeName;
    std::string Prefix = "F";
    std::string GetName() const override { return Prefix + Name; }
    void Accept(TClassMemberVisitor& visitor) override;
};

class TClassMethod : public TClassMember {
public:
    TStrings Body;
    std::uint8_t Directives = 0;
    std::uint8_t Kind = mkConstructor;
    std::string ResultType;  // used for functions and class functions only
    std::function<void(TClassMethod&)> OnNameChanged;
    TStrings Params;         // preformatted parameter texts

    void SetName(const std::string& name) override;
    // Appends name[:type][=default] and returns the new count.
    int AddParam(const std::string& name, const std::string& typeName = "",
                 const std::string& defaultValue = "");
    void Accept(TClassMemberVisitor& visitor) override;
};

class TClassProperty : public TClassMember {
public:
    std::string TypeName;
    std::string ReadAccessor;   // left out when empty
    std::string WriteAccessor;  // left out when empty
    int Index = -1;             // the index specifier; left out when negative
    void Accept(TClassMemberVisitor& visitor) override;
};

class TClassMemberVisitor {
public:
    virtual ~TClassMemberVisitor() = default;
    virtual void VisitField(TClassField&) {}
    virtual void VisitMember(TClassMember&) {}
    virtual void VisitMethod(TClassMethod&) {}
    virtual void VisitProperty(TClassProperty&) {}
};

// An owning list of class members in insertion order.
template <class T>
class TOwningList {
public:
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    T& operator[](std::size_t i) const { return *items_[i]; }
    T* Append(std::unique_ptr<T> item) {
        items_.push_back(std::move(item));
        return items_.back().get();
    }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<std::unique_ptr<T>> items_;
};

// A class type; GetName is Prefix + Name, so a class named Customer is written TCustomer.
class TClassDef : public TNamedCodeObject {
public:
    TOwningList<TClassField> Fields;
    TOwningList<TClassMethod> Methods;
    TOwningList<TClassProperty> Properties;
    std::string Prefix = "T";
    std::string Ancestor = "TObject";

    std::string GetName() const override { return Prefix + Name; }
    TClassField* AddField();
    // The new method's name changes mark same-named methods as overloads of each other.
    TClassMethod* AddMethod();
    TClassProperty* AddProperty();

private:
    void CheckOverload(TClassMethod& changed);
};

// Free lines placed into the finished text: before line Position (1-based) when Position > 0,
// else at the end before "end.".
class TCodeSnippet : public TCodeObject {
public:
    TStrings Lines;
    int Position = -1;
};

// Routines appended with the same name as an earlier one are marked as overloads.
template <class T>
class TRoutineList : public TOwningList<T> {
public:
    T* Add(const std::string& name) {
        auto item = std::make_unique<T>();
        item->SetName(name);
        if (!name.empty())
            for (const auto& existing : *this)
                if (existing->GetName() == name) item->Overload = true;
        return this->Append(std::move(item));
    }
};

// Classes made one at a time while their unit is written, after TUnitDef::Classes, so that a unit
// of thousands of classes (an entity unit) is never held whole. All of them are in one section and
// have names. Make is asked for each class once for its declaration, when the method bodies may be
// left out, and once more with bodies, when only its methods are written.
struct TLazyClasses {
    std::size_t Count = 0;
    std::uint8_t Section = csInterface;
    std::function<std::string(std::size_t)> Name;  // what GetName() of the made class gives
    std::function<std::unique_ptr<TClassDef>(std::size_t, bool withBodies)> Make;
};

// The root of the model.
class TUnitDef {
public:
    TUnitDef() = default;
    TUnitDef(const TUnitDef&) = delete;
    TUnitDef& operator=(const TUnitDef&) = delete;

    TOwningList<TClassDef> Classes;
    TLazyClasses LazyClasses;
    TOwningList<TCodeSnippet> CodeSnippets;
    TComments Comments;  // header comment of the file
    TOwningList<TConstDef> Consts;
    TStrings Finalization;
    TRoutineList<TFunctionDef> Functions;
    TOwningList<TImportDef> Imports;
    TStrings Initialization;
    TNamespaceDef Namespace;
    TRoutineList<TProcedureDef> Procedures;
    TOwningList<TTypeDef> Types;
    TOwningList<TVarDef> Vars;

    TClassDef* AddClass();
    TCodeSnippet* AddCodeSnippet();
    TConstDef* AddConst();
    // Routines may be named on creation so that the overload check sees the name.
    TFunctionDef* AddFunction(const std::string& name = "");
    TImportDef* AddImport();
    TProcedureDef* AddProcedure(const std::string& name = "");
    TTypeDef* AddType();
    TVarDef* AddVar();
};

}  // namespace wf

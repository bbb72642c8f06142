/*
 * Maps arbitrary data names to Pascal identifiers in two steps: identifierCharacters rewrites the
 * characters, then a PascalIdentifierResolver adds "_" or "_n" until the result is free. A result
 * is free when this scope and every outer scope reached through outer_ lack it, when it is not a
 * reserved word, and, where the scope asks, when it is not an inherited entity member. Each result
 * is recorded in the scope that resolved it, and any result that differs from the input is
 * reported through warn_.
 */
#include "codegen/writer/pascal_identifier.h"

#include <array>
#include <cstdio>


namespace wf {

namespace {

// Reserved words of Delphi 7 and of Free Pascal in Delphi mode, upper-cased and sorted.
constexpr std::string_view kReserved[] = {
    "ABSOLUTE", "AND", "ARRAY", "AS", "ASM", "BEGIN", "CASE", "CLASS", "CONST", "CONSTRUCTOR",
    "DESTRUCTOR", "DISPINTERFACE", "DIV", "DO", "DOWNTO", "ELSE", "END", "EXCEPT", "EXPORTS",
    "FALSE", "FILE", "FINALIZATION", "FINALLY", "FOR", "FUNCTION", "GOTO", "IF", "IMPLEMENTATION",
    "IN", "INHERITED", "INITIALIZATION", "INLINE", "INTERFACE", "IS", "LABEL", "LIBRARY", "MOD",
    "NIL", "NOT", "OBJECT", "OF", "ON", "OPERATOR", "OR", "OUT", "PACKED", "PROCEDURE", "PROGRAM",
    "PROPERTY", "RAISE", "RECORD", "REINTRODUCE", "REPEAT", "RESOURCESTRING", "RESULT", "SELF",
    "SET", "SHL", "SHR", "STRING", "THEN", "THREADVAR", "TO", "TRUE", "TRY", "TYPE", "UNIT",
    "UNTIL", "USES", "VAR", "WHILE", "WITH", "XOR", "PRIVATE", "PROTECTED", "PUBLIC", "PUBLISHED",
    "AUTOMATED"};

// Members a generated entity class inherits, plus the members the generator itself declares.
constexpr std::string_view kInherited[] = {
    // TObject
    "Create", "Destroy", "Free", "ClassName", "ClassType", "ClassParent", "ClassInfo",
    "InstanceSize", "InheritsFrom", "MethodAddress", "MethodName", "FieldAddress",
    "GetInterface", "AfterConstruction", "BeforeDestruction", "Dispatch", "DefaultHandler",
    "NewInstance", "FreeInstance", "CleanupInstance", "InitInstance", "SafeCallException",
    "ClassNameIs", "Equals", "GetHashCode", "ToString", "FreeAndNil",
    // TPersistentObject fields and properties
    "OnAfterCancel", "OnBeforeCancel", "BizName", "ConnName", "LastError", "OnAfterDelete",
    "OnAfterSave", "OnBeforeDelete", "OnBeforeSave", "OnCheckValidError",
    "OnPersistentObjectStateChanged", "State", "TableName", "PersistOptions", "Sorted",
    "SetFalseAfterSort", "OnFillPersistentObjectListEvent", "PrimaryKeyMembers", "MemberCount",
    "OrderByCount", "RelationPersistentObjectCount", "WhereSqlCount", "CustomerWhereSql",
    "AllMemberVisible", "PrimaryKeyCount", "LazyloadCount", "MemberVisibleCount", "Members",
    "Items", "KeyFieldName", "ValueFieldName",
    // TPersistentObject operations
    "DoAfterCancel", "DoBeforeCancel", "DoCheckValid", "DoClearMemberValues", "EqualTo", "Undo",
    "ResetPhysicalOrder", "AddMember", "InsertMember", "AddRelationPersistentObject",
    "CheckValid", "ClearMemberValues", "ClearRelationPersistentObject",
    "ClearRelationPersistentObjectValues", "Clone", "CloneAllMembers", "CloneMember", "Delete",
    "Clear", "FillDataSet", "FillDataSetWithParam", "FillPersistentObjectList",
    "GetMemberByBizName", "GetMemberByPhysicalName", "GetMemberByIndex", "GetMemberByName",
    "LoadData", "New", "RemoveMember", "ExtractMember", "RemoveRelationPersistentObject",
    "Retrieve", "ReflectPhysicalSize", "Save", "SaveToFile", "LoadFromFile", "SaveToStream",
    "LoadFromStream", "DeleteWhereSql", "MemberIndexOf", "MemberIn", "GetMembers",
    "GetPKMembers", "AllMemberToArray", "HasPrimaryKey", "Modified", "AddWhereSql",
    "ClearWhereSql", "GetLastError", "ClearLastError", "RepairName", "SetLoadedState",
    "MemberChanged", "Assign", "Owner", "CreateObj", "Exception", "Format", "Trim", "Date",
    "Time", "Now", "Length", "Integer", "Boolean", "Variant", "Copy", "Low", "High"};

// Upper-case hexadecimal without padding, so 0xE9 gives "E9"; 16 bytes hold any 32-bit value and
// its terminator.
std::string hex(unsigned value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%X", value);
    return buf;
}

// Decodes one UTF-8 character at text[i], advancing i; invalid bytes count as themselves.
unsigned nextCodePoint(std::string_view text, std::size_t& i) {
    const auto b = static_cast<unsigned char>(text[i++]);
    // The lead byte sets how many continuation bytes follow and which of its low bits carry data.
    // A stray continuation byte (0x80 to 0xBF) takes the zero branch and comes back as its own
    // value. Example: "é" is C3 A9, so extra is 1 and cp is 0x03, then (0x03 << 6) | 0x29 gives
    // 0xE9.
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    unsigned cp = extra == 3 ? b & 0x07u : extra == 2 ? b & 0x0Fu : extra == 1 ? b & 0x1Fu : b;
    while (extra-- > 0 && i < text.size()) cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3Fu);
    return cp;
}

template <std::size_t N>
CaselessNameSet nameSet(const std::string_view (&words)[N]) {
    CaselessNameSet set;
    for (std::string_view w : words) set.emplace(w);
    return set;
}

}  // namespace

bool isPascalReservedWord(std::string_view word) {
    // Built once, on the first call, as a function-local static, and shared by every later call;
    // isInheritedEntityMember does the same with its own list.
    static const CaselessNameSet words = nameSet(kReserved);
    return words.count(word) > 0;
}

bool isInheritedEntityMember(std::string_view name) {
    static const CaselessNameSet words = nameSet(kInherited);
    return words.count(name) > 0;
}

std::string identifierCharacters(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    // Works per code point, not per byte, so a multi-byte character yields one "U" + hex run:
    // "café" gives "cafUE9", and "1st col" gives "1st_col", which the leading-digit rule below
    // turns into "_1st_col".
    for (std::size_t i = 0; i < name.size();) {
        const unsigned cp = nextCodePoint(name, i);
        if ((cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') || (cp >= '0' && cp <= '9') || cp == '_')
            out += static_cast<char>(cp);
        else if (cp < 128)
            out += '_';
        else
            out += "U" + hex(cp);
    }
    // The output is empty only for an empty input.
    if (out.empty() || (out[0] >= '0' && out[0] <= '9')) out.insert(0, "_");
    return out;
}

PascalIdentifierResolver::PascalIdentifierResolver(bool inheritedMembers, Warn warn)
    : inheritedMembers_(inheritedMembers), warn_(std::move(warn)) {}

void PascalIdentifierResolver::reserve(const std::string& name) { used_.insert(name); }

bool PascalIdentifierResolver::taken(std::string_view candidate) const {
    // A name used in any scope up the chain counts as taken, but the inherited-member check uses
    // only this scope's own inheritedMembers_ flag.
    for (const PascalIdentifierResolver* scope = this; scope; scope = scope->outer_)
        if (scope->used_.count(candidate) > 0) return true;
    return isPascalReservedWord(candidate) || (inheritedMembers_ && isInheritedEntityMember(candidate));
}

std::string PascalIdentifierResolver::resolve(const std::string& name) {
    return resolveWithCompanion(name, "");
}

std::string PascalIdentifierResolver::resolveWithCompanion(const std::string& name,
                                                           const std::string& prefix) {
    const std::string base = identifierCharacters(name);
    // With a prefix, a candidate clashes when either it or prefix + candidate is taken, so a
    // property and its "F" field can both be declared.
    const auto clash = [&](const std::string& c) {
        return taken(c) || (!prefix.empty() && taken(prefix + c));
    };
    std::string candidate = base;
    // The first retry is base + "_", then base + "_2", "_3" and so on. Example: resolving "Order"
    // three times in one scope gives "Order", then "Order_", then "Order_2". "Type" gives "Type_"
    // at once, since TYPE is reserved.
    if (clash(candidate)) {
        candidate = base + "_";
        for (int n = 2; clash(candidate); ++n) candidate = base + "_" + std::to_string(n);
    }
    // Both names are recorded, so later resolutions in this scope and in its inner scopes cannot
    // take either.
    used_.insert(candidate);
    if (!prefix.empty()) used_.insert(prefix + candidate);
    // Compares with the original text, so a character rewrite or a suffix is reported, and nothing
    // is reported when the name was usable as given.
    if (candidate != name && warn_)
        warn_("名称 \"" + name + "\" 不是可用的 Pascal 标识符, 已改为 " + candidate);
    return candidate;
}

}  // namespace wf

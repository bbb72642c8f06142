#pragma once
// Turns table and column names into Pascal identifiers. Generated code must compile for any schema
// a user can have, so names that are reserved words, clash with members the generated class
// inherits (TableName, Create, ...), hold punctuation, blanks or non-ASCII characters, or repeat
// an earlier name in the same scope are renamed, and each rename is reported.
#include <functional>
#include <unordered_set>
#include <string>
#include <string_view>

#include "base/text_case.h"

namespace wf {

// True for words that cannot name anything in Delphi or Free Pascal (Delphi mode).
bool isPascalReservedWord(std::string_view word);
// True for names a generated entity class inherits from TPersistentObject and TObject.
bool isInheritedEntityMember(std::string_view name);
// A valid identifier made from any text, without checking reserved words or clashes: blanks and
// punctuation become "_", other non-ASCII characters "U" + their hexadecimal code point, a leading
// digit gets "_" in front; an empty text becomes "_".
std::string identifierCharacters(std::string_view name);

using CaselessNameSet = std::unordered_set<std::string, CaselessHash, CaselessEqual>;

// One scope of names (the members of one class, the classes of one unit). Names compare without
// case, as Pascal does.
class PascalIdentifierResolver {
public:
    using Warn = std::function<void(const std::string&)>;
    // inheritedMembers: whether names inherited by an entity class are taken too.
    explicit PascalIdentifierResolver(bool inheritedMembers = false, Warn warn = {});

    // Reserves a name the generated code declares itself, so data names cannot take it.
    void reserve(const std::string& name);
    // The identifier for a data name; the same data name always resolves to one identifier only
    // when asked once, so callers keep the result.
    std::string resolve(const std::string& name);
    // Like resolve, but prefix + identifier must be free too and is taken as well (a property and
    // its field "F" + name live in one class).
    std::string resolveWithCompanion(const std::string& name, const std::string& prefix);
    bool isTaken(const std::string& candidate) const { return taken(candidate); }
    // A scope for names declared inside this one: the names of this scope stay taken there.
    // This scope must outlive the inner one.
    PascalIdentifierResolver innerScope(bool inheritedMembers) const {
        PascalIdentifierResolver inner(inheritedMembers, warn_);
        inner.outer_ = this;
        return inner;
    }

private:
    bool taken(std::string_view candidate) const;
    bool inheritedMembers_;
    Warn warn_;
    CaselessNameSet used_;
    const PascalIdentifierResolver* outer_ = nullptr;
};

}  // namespace wf

#pragma once
// Delphi form text (text DFM) as a tree: what the reader produces and the printer writes. Texts are
// UTF-8; string values hold their decoded characters, numbers and identifiers their source spelling.
#include <optional>
#include <string>
#include <vector>

namespace wf {

struct DfmProperty;

// One item of a collection value: item ... end.
struct DfmCollectionItem {
    std::vector<DfmProperty> properties;
    int line = 0;
};

struct DfmValue {
    enum Kind { Integer, Float, String, Identifier, Set, List, Binary, Collection };
    Kind kind = Identifier;
    // Integer and Float: the number as written ("-12", "$FF", "1.5"); String: the decoded text;
    // Identifier: the name (True, clBtnFace, qryOrders); Binary: the hexadecimal digits, upper case.
    std::string text;
    std::vector<std::string> setItems;       // Set
    std::vector<DfmValue> listItems;         // List
    std::vector<DfmCollectionItem> collection;  // Collection
    int line = 0;
};

struct DfmProperty {
    std::string name;  // dotted path, e.g. Font.Name
    DfmValue value;
    int line = 0;
};

struct DfmObject {
    enum Heading { Object, Inherited, Inline };
    Heading heading = Object;
    std::string name;       // empty for an unnamed object ("object TFoo")
    std::string className;
    std::optional<int> childPos;  // "[n]" after the class
    std::vector<DfmProperty> properties;
    std::vector<DfmObject> children;
    int line = 0;

    const DfmProperty* property(const std::string& name) const;  // compared without case
    const DfmObject* findChild(const std::string& name) const;   // searched at every depth
};

// The names of the object and of every nested object, in text order (unnamed ones left out).
std::vector<std::string> componentNames(const DfmObject& root);

}  // namespace wf

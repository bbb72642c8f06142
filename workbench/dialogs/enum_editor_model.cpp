/*
 * Keeps the enumeration names of the store and the item list of the chosen one. choose and discard
 * load from the store. The item operations edit items_ in memory and set modified_, and save
 * writes the list under current_ and clears the flag. Rename and delete act on the store at once,
 * and readTextFileLines lets a text file replace the list.
 */
#include "workbench/dialogs/enum_editor_model.h"

#include <algorithm>

#include "base/file_io.h"
#include "base/gb2312.h"
#include "base/text_case.h"
#include "schema/stores/enum_persist.h"

namespace wf {

namespace {

bool containsText(const std::vector<std::string>& list, const std::string& text) {
    return std::any_of(list.begin(), list.end(), [&text](const std::string& s) { return sameText(s, text); });
}

}  // namespace

std::vector<std::string> readTextFileLines(const std::filesystem::path& file) {
    std::string bytes = readFileBytes(file);
    static constexpr std::string_view kBom = "\xEF\xBB\xBF";
    // The byte-order mark is dropped before splitting. Text without one is kept as it is when it
    // is valid UTF-8, which includes plain ASCII, and is otherwise converted from GB2312.
    if (bytes.starts_with(kBom)) return splitTextLines(std::string_view(bytes).substr(kBom.size()));
    if (isValidUtf8(bytes)) return splitTextLines(bytes);
    return splitTextLines(gbToUtf8(bytes));
}

EnumEditorModel::EnumEditorModel(TCustomerPersist& store) : store_(store) { readNames(); }

void EnumEditorModel::readNames() {
    names_.clear();
    store_.ListEnumKeys(names_);
    // The stable sort by lowerAscii orders ASCII names regardless of case, and names that differ
    // only in case keep the store's order.
    std::stable_sort(names_.begin(), names_.end(),
                     [](const std::string& a, const std::string& b) { return lowerAscii(a) < lowerAscii(b); });
}

bool EnumEditorModel::isBlank(const std::string& text) { return trimmed(text).empty(); }

std::string EnumEditorModel::checkName(const std::string& text) const {
    return containsText(names_, text) ? enummsg::Exists : "";
}

std::string EnumEditorModel::checkItem(const std::string& text, const std::string& unchanged) const {
    // An unchanged text counts as present: the box asks again.
    if (!unchanged.empty() && sameText(text, unchanged)) return enummsg::Exists;
    return containsText(items_, text) ? enummsg::Exists : "";
}

void EnumEditorModel::choose(const std::string& name) {
    current_ = name;
    items_.clear();
    store_.LoadEnumValues(items_, name);
    modified_ = false;
}

void EnumEditorModel::addName(const std::string& name) {
    // The new name is appended at the end and exists only in memory until save writes its list,
    // which is why renameCurrent checks the stored keys first.
    names_.push_back(name);
    current_ = name;
    items_.clear();
    modified_ = false;
}

bool EnumEditorModel::deleteCurrent() {
    if (current_.empty() || !store_.DeleteEnumKey(current_)) return false;
    auto at = std::find(names_.begin(), names_.end(), current_);
    // The index is taken before erasing. With names A, B, C, deleting C picks min(2, 1) = 1, which
    // is B, and deleting B picks index 1, which is now C.
    const long index = at - names_.begin();
    if (at != names_.end()) names_.erase(at);
    if (names_.empty())
        choose("");
    else
        choose(names_[static_cast<size_t>(std::min<long>(index, static_cast<long>(names_.size()) - 1))]);
    return true;
}

bool EnumEditorModel::renameCurrent(const std::string& newName) {
    if (current_.empty()) return false;
    std::vector<std::string> stored;
    store_.ListEnumKeys(stored);
    // The store is asked to rename only a key it already holds; a name added but never saved is
    // renamed in memory alone.
    if (containsText(stored, current_) && !store_.RenameEnumKey(newName, current_)) return false;
    std::replace(names_.begin(), names_.end(), current_, newName);
    current_ = newName;
    return items_.empty() || save();
}

int EnumEditorModel::addItem(const std::string& text, int after) {
    // The text goes right after `after`, clamped into the list. With three items, after=1 inserts
    // at 2, after=-1 at the front, and a larger value at the end.
    const int at = items_.empty() ? 0 : std::clamp(after + 1, 0, static_cast<int>(items_.size()));
    items_.insert(items_.begin() + at, text);
    modified_ = true;
    return at;
}

void EnumEditorModel::deleteItems(std::vector<int> selected) {
    // Erasing from the highest index down keeps the lower indices valid; indices outside the list
    // are ignored.
    std::sort(selected.rbegin(), selected.rend());
    for (int i : selected)
        if (i >= 0 && i < static_cast<int>(items_.size())) items_.erase(items_.begin() + i);
    if (!selected.empty()) modified_ = true;
}

std::vector<int> EnumEditorModel::moveUp(std::vector<int> selected) {
    std::sort(selected.begin(), selected.end());
    // When the topmost selected item is already first, nothing moves, so the block keeps its
    // shape. Otherwise, moving {2, 3} swaps in ascending order and gives {1, 2}.
    if (selected.empty() || selected.front() <= 0) return selected;
    for (int& i : selected) {
        std::swap(items_[static_cast<size_t>(i)], items_[static_cast<size_t>(i - 1)]);
        --i;
    }
    modified_ = true;
    return selected;
}

std::vector<int> EnumEditorModel::moveDown(std::vector<int> selected) {
    // Swapping from the bottom up mirrors moveUp. The result is sorted ascending again for the
    // caller.
    std::sort(selected.rbegin(), selected.rend());
    if (selected.empty() || selected.front() >= static_cast<int>(items_.size()) - 1) return selected;
    for (int& i : selected) {
        std::swap(items_[static_cast<size_t>(i)], items_[static_cast<size_t>(i + 1)]);
        ++i;
    }
    modified_ = true;
    std::sort(selected.begin(), selected.end());
    return selected;
}

void EnumEditorModel::editItem(int index, const std::string& text) {
    items_.at(static_cast<size_t>(index)) = text;
    modified_ = true;
}

bool EnumEditorModel::save() {
    // The modified flag is cleared only when the store accepts the list.
    if (current_.empty() || items_.empty() || !store_.SaveEnumValues(items_, current_)) return false;
    modified_ = false;
    return true;
}

void EnumEditorModel::discard() { choose(current_); }

void EnumEditorModel::loadFromFile(const std::filesystem::path& file) {
    // The file replaces the whole list and only marks it modified; nothing reaches the store until
    // save.
    items_ = readTextFileLines(file);
    modified_ = true;
}

void EnumEditorModel::saveToFile(const std::filesystem::path& file) const { writeTextLines(file, items_); }

}  // namespace wf

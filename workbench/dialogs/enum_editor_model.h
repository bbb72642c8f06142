#pragma once
// "枚举属性维护": the enumerations of the enumeration store, each a name with a list of texts. The
// list being edited is kept here with a flag for unsaved changes; the dialog asks its questions and
// calls these operations.
#include <filesystem>
#include <string>
#include <vector>

namespace wf {

class TCustomerPersist;

namespace enummsg {
inline constexpr const char* Exists = "输入的信息已经存在,请重新输入.";
inline constexpr const char* SaveQuestion = "修改的信息尚未保存,保存修改吗?";
inline constexpr const char* StartAdding = "是否开始添加枚举属性?";
inline constexpr const char* DeleteQuestion = "确实要删除吗?";
inline constexpr const char* DeleteFailed = "数据删除失败.";
inline constexpr const char* Saved = "数据保存成功.";
inline constexpr const char* SaveFailed = "数据保存失败.";
inline constexpr const char* ChooseToDelete = "请选择要删除的信息.";
}  // namespace enummsg

class EnumEditorModel {
public:
    explicit EnumEditorModel(TCustomerPersist& store);

    const std::vector<std::string>& names() const { return names_; }  // sorted
    const std::string& current() const { return current_; }
    const std::vector<std::string>& items() const { return items_; }
    bool modified() const { return modified_; }

    // An entry typed into the input box: empty when it may be taken, else why not (a blank entry
    // gives a blank answer too: the box simply asks again). `unchanged` is the text being edited.
    static bool isBlank(const std::string& text);
    std::string checkName(const std::string& text) const;
    std::string checkItem(const std::string& text, const std::string& unchanged = {}) const;

    // Chooses an enumeration and loads its texts (the caller saves or drops changes first).
    void choose(const std::string& name);
    // Adds a name (already checked), chooses it with an empty list.
    void addName(const std::string& name);
    // Deletes the chosen enumeration; false when the store refused. Chooses the same index or the last.
    bool deleteCurrent();
    // Renames the chosen enumeration and saves its list under the new name; false when refused.
    bool renameCurrent(const std::string& newName);

    // Texts: positions are list indices.
    int addItem(const std::string& text, int after);  // the index it got
    void deleteItems(std::vector<int> selected);
    // Moves the selected texts one place; the new selection.
    std::vector<int> moveUp(std::vector<int> selected);
    std::vector<int> moveDown(std::vector<int> selected);
    void editItem(int index, const std::string& text);

    // Saves the list under the chosen name: false without a name or with an empty list.
    bool save();
    // Reloads the list from the store.
    void discard();

    // A text file's lines become the list: UTF-8 (with or without a byte-order mark) or GB2312.
    void loadFromFile(const std::filesystem::path& file);
    // Writes the list as GB2312 lines with CR LF.
    void saveToFile(const std::filesystem::path& file) const;

private:
    void readNames();

    TCustomerPersist& store_;
    std::vector<std::string> names_, items_;
    std::string current_;
    bool modified_ = false;
};

// The lines of a text file that is UTF-8 (a byte-order mark or valid UTF-8) or else GB2312.
std::vector<std::string> readTextFileLines(const std::filesystem::path& file);

}  // namespace wf

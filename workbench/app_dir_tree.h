#pragma once
// The directory tree of the project property dialog: built from a project's AppDirs ("source",
// "source\bin", ...), edited directory by directory, and turned back into the list of its leaf
// paths. Names are compared without case; a name may appear only once on each level of the tree.
#include <memory>
#include <string>
#include <vector>

namespace wf {

struct AppDirNode {
    std::string name;
    AppDirNode* parent = nullptr;
    std::vector<std::unique_ptr<AppDirNode>> children;
};

class AppDirTree {
public:
    AppDirTree() = default;
    explicit AppDirTree(const std::vector<std::string>& dirs) { load(dirs); }

    void load(const std::vector<std::string>& dirs);
    // The paths of the directories without sub-directories, in tree order, each ending with "\".
    std::vector<std::string> toList() const;

    const std::vector<std::unique_ptr<AppDirNode>>& top() const { return top_; }
    bool empty() const { return top_.empty(); }
    // "source\bin\" for bin under source.
    static std::string pathOf(const AppDirNode& node);

    // A new directory "NewDir%d" (smallest number unused on that level) at the top, or under parent.
    AppDirNode& addTop();
    AppDirNode& addChild(AppDirNode& parent);
    // Empty when renamed, else the refusal ("目录名重复." when any directory at the same depth
    // has the name). sourceFolder follows the rename when it named the directory's old path.
    std::string rename(AppDirNode& node, const std::string& newName, std::string& sourceFolder);
    // Removes the directory with everything below it; returns the directory to select next (next
    // sibling, else previous sibling, else none).
    AppDirNode* remove(AppDirNode& node);
    void clear() { top_.clear(); }

private:
    std::vector<std::unique_ptr<AppDirNode>>& siblingsOf(AppDirNode* parent);
    void collectLevel(const std::vector<std::unique_ptr<AppDirNode>>& level, int depth, int wanted,
                      std::vector<const AppDirNode*>& out) const;
    int depthOf(const AppDirNode& node) const;
    AppDirNode& addNamed(AppDirNode* parent);

    std::vector<std::unique_ptr<AppDirNode>> top_;
};

// The sorted list of external files of the dialog: a file is added with its full path unless one
// with the same file name (without folder, without case) is listed already.
class ExternalFileList {
public:
    explicit ExternalFileList(std::vector<std::string> files = {});
    // Returns how many were added.
    int add(const std::vector<std::string>& paths);
    void remove(const std::vector<std::string>& paths);
    const std::vector<std::string>& files() const { return files_; }

private:
    std::vector<std::string> files_;
};

}  // namespace wf

/*
 * Builds a tree of directory nodes from backslash paths, merging equal names without case, and
 * turns it back into its leaf paths; the dialog then adds, renames and removes nodes in place.
 * Each node is owned by a unique_ptr in its parent's children, or in top_ on the first level, and
 * points back to its parent, which pathOf and depthOf walk upward. ExternalFileList separately
 * keeps a sorted vector of full file paths.
 */
#include "workbench/app_dir_tree.h"

#include <algorithm>

#include "base/text_case.h"
#include "base/windows_path.h"

namespace wf {

void AppDirTree::load(const std::vector<std::string>& dirs) {
    top_.clear();
    for (const std::string& dir : dirs) {
        // The trailing separator is forced first so that "source" and "source\" split alike; after
        // pop_back the remaining parts, e.g. "source" then "bin", are the levels from the top
        // down.
        std::vector<std::string> parts = winpath::split(winpath::withTrailingBackslash(dir));
        parts.pop_back();  // the part after the trailing separator
        AppDirNode* parent = nullptr;
        for (const std::string& part : parts) {
            auto& level = siblingsOf(parent);
            // Matching is without case, so "Source\bin" and "source\lib" share one top node, which
            // keeps the spelling seen first.
            auto found = std::find_if(level.begin(), level.end(), [&](const auto& n) { return sameText(n->name, part); });
            if (found == level.end()) {
                auto node = std::make_unique<AppDirNode>();
                node->name = part;
                node->parent = parent;
                level.push_back(std::move(node));
                // push_back may reallocate the vector, so the iterator is taken again from the new
                // end rather than kept.
                found = level.end() - 1;
            }
            parent = found->get();
        }
    }
}

std::vector<std::string> AppDirTree::toList() const {
    std::vector<std::string> out;
    struct Walk {
        static void leaves(const std::vector<std::unique_ptr<AppDirNode>>& level, std::vector<std::string>& out) {
            for (const auto& node : level) {
                // Only nodes without children are listed: from "source" and "source\bin" the list
                // is just "source\bin\", which brings back "source" too when loaded again.
                if (node->children.empty())
                    out.push_back(pathOf(*node));
                else
                    leaves(node->children, out);
            }
        }
    };
    Walk::leaves(top_, out);
    return out;
}

std::string AppDirTree::pathOf(const AppDirNode& node) {
    std::string path = node.name + "\\";
    // Each ancestor is put in front, so bin under source gives "bin\" then "source\bin\".
    for (const AppDirNode* p = node.parent; p; p = p->parent) path = p->name + "\\" + path;
    return path;
}

std::vector<std::unique_ptr<AppDirNode>>& AppDirTree::siblingsOf(AppDirNode* parent) {
    return parent ? parent->children : top_;
}

AppDirNode& AppDirTree::addNamed(AppDirNode* parent) {
    auto& level = siblingsOf(parent);
    // The first free number wins: with NewDir0 and NewDir2 on the level, n=1 gives NewDir1. The
    // returned reference survives later push_backs, since the vector moves only the owning
    // pointers.
    for (int n = 0;; ++n) {
        const std::string name = "NewDir" + std::to_string(n);
        if (std::none_of(level.begin(), level.end(), [&](const auto& d) { return sameText(d->name, name); })) {
            auto node = std::make_unique<AppDirNode>();
            node->name = name;
            node->parent = parent;
            level.push_back(std::move(node));
            return *level.back();
        }
    }
}

AppDirNode& AppDirTree::addTop() { return addNamed(nullptr); }
AppDirNode& AppDirTree::addChild(AppDirNode& parent) { return addNamed(&parent); }

int AppDirTree::depthOf(const AppDirNode& node) const {
    int depth = 0;
    for (const AppDirNode* p = node.parent; p; p = p->parent) ++depth;
    return depth;
}

void AppDirTree::collectLevel(const std::vector<std::unique_ptr<AppDirNode>>& level, int depth, int wanted,
                              std::vector<const AppDirNode*>& out) const {
    for (const auto& node : level) {
        if (depth == wanted)
            out.push_back(node.get());
        else
            collectLevel(node->children, depth + 1, wanted, out);
    }
}

std::string AppDirTree::rename(AppDirNode& node, const std::string& newName, std::string& sourceFolder) {
    if (winpath::isBlank(newName) || newName == "." || newName == ".." ||
        newName.find_first_of("\\/:<>\"|?*") != std::string::npos)
        return "目录名无效.";
    // The whole level of the tree counts, whatever the parent.
    std::vector<const AppDirNode*> level;
    collectLevel(top_, 0, depthOf(node), level);
    for (const AppDirNode* other : level)
        if (other != &node && sameText(other->name, newName)) return "目录名重复.";
    const std::string oldPath = pathOf(node);
    node.name = newName;
    // The stored folder may be written without its trailing separator ("source").
    if (sameText(winpath::withTrailingBackslash(sourceFolder), oldPath)) sourceFolder = pathOf(node);
    return {};
}

AppDirNode* AppDirTree::remove(AppDirNode& node) {
    auto& level = siblingsOf(node.parent);
    auto it = std::find_if(level.begin(), level.end(), [&](const auto& n) { return n.get() == &node; });
    if (it == level.end()) return nullptr;
    const size_t index = static_cast<size_t>(it - level.begin());
    // Erasing the owning pointer destroys the node and its whole subtree; node must not be used
    // after this.
    level.erase(it);
    // With siblings A, B, C: removing B (index 1) selects C, now at index 1; removing C (index 2)
    // leaves 2 and selects B; removing an only child returns null.
    if (index < level.size()) return level[index].get();
    if (index > 0) return level[index - 1].get();
    return nullptr;
}

ExternalFileList::ExternalFileList(std::vector<std::string> files) : files_(std::move(files)) {
    // Ordered by plain byte comparison, which add keeps with upper_bound.
    std::sort(files_.begin(), files_.end());
}

namespace {
std::string fileNameOf(const std::string& path) {
    const auto parts = winpath::split(path);
    return parts.back();
}
}  // namespace

int ExternalFileList::add(const std::vector<std::string>& paths) {
    int added = 0;
    for (const std::string& path : paths) {
        const std::string name = fileNameOf(path);
        if (std::any_of(files_.begin(), files_.end(), [&](const std::string& f) { return sameText(fileNameOf(f), name); }))
            continue;
        files_.insert(std::upper_bound(files_.begin(), files_.end(), path), path);
        ++added;
    }
    return added;
}

void ExternalFileList::remove(const std::vector<std::string>& paths) {
    // Paths are matched exactly, with case; a path not listed is ignored.
    files_.erase(std::remove_if(files_.begin(), files_.end(),
                                [&](const std::string& f) { return std::find(paths.begin(), paths.end(), f) != paths.end(); }),
                 files_.end());
}

}  // namespace wf

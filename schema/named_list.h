#pragma once
// A list of objects keyed by name: insertion order, hashed case-insensitive lookup, two entries may
// share a name (lookups find the first). An owning list frees its objects when they are cleared.
#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/text_case.h"

namespace wf {

template <class T>
class NamedList {
public:
    explicit NamedList(bool ownsObjects = true) : owns_(ownsObjects) {}
    ~NamedList() { Clear(); }
    NamedList(const NamedList&) = delete;
    NamedList& operator=(const NamedList&) = delete;

    bool OwnsObjects() const { return owns_; }
    void SetOwnsObjects(bool owns) { owns_ = owns; }
    int Count() const { return static_cast<int>(items_.size()); }
    T* Items(int index) const { return items_.at(static_cast<size_t>(index)); }
    typename std::vector<T*>::const_iterator begin() const { return items_.begin(); }
    typename std::vector<T*>::const_iterator end() const { return items_.end(); }

    // Appends the object under the name; an object already in the list keeps its place.
    int Add(T* object, std::string_view name) {
        if (keyOf_.count(object)) return IndexOf(object);
        items_.push_back(object);
        std::string key = lowerAscii(name);
        byName_[key].push_back(object);
        keyOf_.emplace(object, std::move(key));
        return Count() - 1;
    }

    // Takes the object out without freeing it; the index it had, or -1.
    int Remove(const T* object) {
        auto key = keyOf_.find(object);
        if (key == keyOf_.end()) return -1;
        // Search from the back: clearing removes the last entry each time.
        auto found = std::find(items_.rbegin(), items_.rend(), object);
        const int index = static_cast<int>(items_.rend() - found) - 1;
        items_.erase(items_.begin() + index);
        auto bucket = byName_.find(key->second);
        std::erase(bucket->second, object);
        if (bucket->second.empty()) byName_.erase(bucket);
        keyOf_.erase(key);
        return index;
    }

    // Gives an object of the list a new key; false when it is not in the list.
    bool Rename(const T* object, std::string_view newName) {
        auto key = keyOf_.find(object);
        if (key == keyOf_.end()) return false;
        auto bucket = byName_.find(key->second);
        std::erase(bucket->second, object);
        if (bucket->second.empty()) byName_.erase(bucket);
        key->second = lowerAscii(newName);
        // Keep lookups finding the earlier of two namesakes: insert by list position.
        auto& target = byName_[key->second];
        const int index = IndexOf(object);
        auto at = std::find_if(target.begin(), target.end(), [&](const T* other) { return IndexOf(other) > index; });
        target.insert(at, const_cast<T*>(object));
        return true;
    }

    T* Find(std::string_view name) const {
        auto bucket = byName_.find(lowerAscii(name));
        return bucket == byName_.end() ? nullptr : bucket->second.front();
    }
    int IndexOf(std::string_view name) const {
        const T* object = Find(name);
        return object ? IndexOf(object) : -1;
    }
    int IndexOf(const T* object) const {
        if (!keyOf_.count(object)) return -1;
        return static_cast<int>(std::find(items_.begin(), items_.end(), object) - items_.begin());
    }
    bool Contains(const T* object) const { return keyOf_.count(object) > 0; }

    // Empties the list, freeing the objects from last to first when it owns them.
    void Clear() {
        while (!items_.empty()) {
            T* last = items_.back();
            Remove(last);
            if (owns_) delete last;
        }
    }

private:
    bool owns_;
    std::vector<T*> items_;
    std::unordered_map<std::string, std::vector<T*>> byName_;
    std::unordered_map<const T*, std::string> keyOf_;
};

}  // namespace wf

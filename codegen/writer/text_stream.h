#pragma once
// The sink of the code writer: lines of UTF-8 text, each ended by CR LF. With a drain, the text
// is handed on in pieces of whole lines as it grows, so that a large unit is never held whole.
#include <functional>
#include <string>
#include <string_view>

namespace wf {

class TTextStream {
public:
    using Drain = std::function<void(std::string_view)>;

    TTextStream() = default;
    // drain receives the text in pieces of at least pieceSize bytes (the last may be shorter);
    // call Flush() at the end.
    TTextStream(Drain drain, std::size_t pieceSize) : drain_(std::move(drain)), pieceSize_(pieceSize) {
        data_.reserve(pieceSize + pieceSize / 4);
    }

    void WriteLine(std::string_view text) {
        data_.append(text);
        data_.append("\r\n");
        if (drain_ && data_.size() >= pieceSize_) Flush();
    }
    void Append(std::string_view bytes) {
        data_.append(bytes);
        if (drain_ && data_.size() >= pieceSize_) Flush();
    }
    void Flush() {
        if (!drain_ || data_.empty()) return;
        drain_(data_);
        data_.clear();
    }
    bool Drains() const { return static_cast<bool>(drain_); }
    void Clear() { data_.clear(); }
    // The text not yet drained (all of it without a drain).
    const std::string& Text() const { return data_; }
    bool Empty() const { return data_.empty(); }

private:
    std::string data_;
    Drain drain_;
    std::size_t pieceSize_ = 0;
};

}  // namespace wf

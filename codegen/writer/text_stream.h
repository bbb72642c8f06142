#pragma once
// The sink of the code writer: lines of UTF-8 text, each ended by CR LF.
#include <string>
#include <string_view>

namespace wf {

class TTextStream {
public:
    void WriteLine(std::string_view text) {
        data_.append(text);
        data_.append("\r\n");
    }
    void Append(std::string_view bytes) { data_.append(bytes); }
    void Clear() { data_.clear(); }
    const std::string& Text() const { return data_; }
    bool Empty() const { return data_.empty(); }

private:
    std::string data_;
};

}  // namespace wf

#pragma once
// Generating the forms of a big schema is work per table that depends on nothing written before:
// it runs on the machine's cores, while the files are still written one after the other, in table
// order, on the calling thread (which holds the output's batch and recorder). A chunk at a time,
// so a big schema's texts are never held all at once.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <optional>
#include <thread>
#include <vector>

namespace wf {

// Calls make(i) for every i in [0, count) on several threads and take(result) for each result in
// the order of i on this thread. When make(i) throws, every result before i is taken and the
// exception reaches the caller; nothing after i is taken.
template <class Make, class Take>
void forEachMadeInOrder(std::size_t count, Make make, Take take) {
    const std::size_t workers = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
    const std::size_t chunk = workers == 1 ? 1 : workers * 16;
    using Result = decltype(make(std::size_t{}));
    for (std::size_t first = 0; first < count; first += chunk) {
        const std::size_t size = std::min(chunk, count - first);
        std::vector<std::optional<Result>> results(size);
        std::vector<std::exception_ptr> errors(size);
        std::atomic<std::size_t> next{0};
        const auto work = [&] {
            for (std::size_t k; (k = next.fetch_add(1)) < size;) {
                try {
                    results[k].emplace(make(first + k));
                } catch (...) {
                    errors[k] = std::current_exception();
                }
            }
        };
        std::vector<std::thread> helpers;
        for (std::size_t w = 1; w < std::min(workers, size); ++w) helpers.emplace_back(work);
        work();
        for (std::thread& helper : helpers) helper.join();
        for (std::size_t k = 0; k < size; ++k) {
            if (errors[k]) std::rethrow_exception(errors[k]);
            take(*results[k]);
        }
    }
}

}  // namespace wf

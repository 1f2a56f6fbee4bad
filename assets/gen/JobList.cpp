/*
 * Runs the collected jobs on several threads that share one counter for the next job; the list
 * must not change during run.
 */
#include "gen/JobList.h"

#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>
#include <thread>

namespace gen {

void JobList::add(std::string name, std::function<void()> job) {
    jobs_.push_back({std::move(name), std::move(job)});
}

int JobList::run(unsigned threads) {
    std::atomic<std::size_t> next{0};
    std::atomic<int> failures{0};
    std::mutex printing;
    auto worker = [&] {
        // fetch_add gives each index to one thread only, and a thread stops at the first index
        // past the end.
        for (std::size_t i; (i = next.fetch_add(1)) < jobs_.size();) {
            try {
                jobs_[i].run();
            } catch (const std::exception& e) {
                std::lock_guard lock(printing);
                std::fprintf(stderr, "orvanta_mediagen: %s: %s\n", jobs_[i].name.c_str(), e.what());
                ++failures;
            }
        }
    };
    std::vector<std::jthread> pool;
    for (unsigned t = 0; t < std::max(1u, threads); ++t)
        pool.emplace_back(worker);
    // Destroying a jthread joins it, so this waits for all workers before failures is read.
    pool.clear();
    return failures;
}

} // namespace gen

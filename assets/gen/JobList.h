#pragma once
// The generator's work as a list of named jobs run on a pool of threads. A job that throws is
// reported on standard error with its name and counted; the others still run. Jobs must not
// depend on their order, only on shared values made through Lazy.

#include <functional>
#include <string>
#include <vector>

namespace gen {

class JobList {
public:
    void add(std::string name, std::function<void()> job);
    // Runs every job; returns the number that failed.
    int run(unsigned threads);
    std::size_t size() const { return jobs_.size(); }

private:
    struct Job {
        std::string name;
        std::function<void()> run;
    };
    std::vector<Job> jobs_;
};

} // namespace gen

#pragma once
// Sound samples already converted to the output's format, kept per file so that opening a
// file again decodes nothing. An entry is found by the file's real path and holds while the
// file keeps its size and modification time. Entries in use are shared by every sound that
// plays them; of the unused ones the most recently used are kept up to a byte budget. It
// does not convert anything itself: the caller's loader does.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class SampleCache {
public:
    using Samples = std::vector<std::uint8_t>;
    using Loader = std::function<std::shared_ptr<const Samples>(const std::filesystem::path&, std::string*)>;

    explicit SampleCache(std::size_t idleBudgetBytes) : budget_(idleBudgetBytes) {}

    // The file's samples, loaded with load unless a valid entry holds them; nothing (and
    // the loader's reason) when it fails.
    std::shared_ptr<const Samples> get(const std::filesystem::path& file, const Loader& load,
                                       std::string* error);
    // Drops the least recently used unused entries beyond the budget; call it once a sound
    // lets go of its samples.
    void trim();

    std::size_t idleBytes() const;
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::string key;
        std::uintmax_t fileSize = 0;
        std::filesystem::file_time_type modified;
        std::shared_ptr<const Samples> samples;
    };

    std::size_t budget_;
    std::list<Entry> entries_; // most recently used first
};

} // namespace platform

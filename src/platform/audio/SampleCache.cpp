#include "platform/audio/SampleCache.h"

namespace platform {

namespace fs = std::filesystem;

std::shared_ptr<const SampleCache::Samples> SampleCache::get(const fs::path& file, const Loader& load,
                                                             std::string* error) {
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(file, ec);
    const std::string key = (ec ? file : real).string();
    const std::uintmax_t fileSize = fs::file_size(file, ec);
    const bool known = !ec;
    const fs::file_time_type modified = known ? fs::last_write_time(file, ec) : fs::file_time_type{};

    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->key != key) continue;
        if (known && !ec && it->fileSize == fileSize && it->modified == modified) {
            entries_.splice(entries_.begin(), entries_, it);
            return entries_.front().samples;
        }
        // The file changed: sounds still playing the old samples keep them.
        entries_.erase(it);
        break;
    }
    auto samples = load(file, error);
    if (!samples) return nullptr;
    if (known && !ec) entries_.push_front(Entry{key, fileSize, modified, samples});
    trim();
    return samples;
}

void SampleCache::trim() {
    std::size_t idle = 0;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->samples.use_count() > 1) {
            ++it;
            continue;
        }
        idle += it->samples->size();
        if (idle > budget_) {
            idle -= it->samples->size();
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

std::size_t SampleCache::idleBytes() const {
    std::size_t idle = 0;
    for (const Entry& e : entries_)
        if (e.samples.use_count() == 1) idle += e.samples->size();
    return idle;
}

} // namespace platform

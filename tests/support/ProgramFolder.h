#pragma once
// A program folder of a test's own, beside a copy of the generated media made of links,
// in which single files can be taken away or replaced by broken ones. Removed at the end.

#include <filesystem>
#include <string>
#include <string_view>

namespace testing_support {

class ProgramFolder {
public:
    // name may hold blanks and words such as "alias" or "wait".
    explicit ProgramFolder(std::string_view name = "program");
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    const std::string& path() const { return path_; }
    // relative is a path under the folder such as "res/video/finalw.AVI".
    void remove(std::string_view relative);
    void replace(std::string_view relative, std::string_view bytes);
    // Keeps only the first n bytes of the file.
    void truncate(std::string_view relative, std::size_t n);

private:
    std::filesystem::path unlinkedCopy(std::string_view relative);
    std::filesystem::path root_;
    std::string path_;
};

} // namespace testing_support

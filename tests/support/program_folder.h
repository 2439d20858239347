#pragma once
// The folder of the running test program, found at run time from the program's own path: the
// build folder's place is never compiled in, so a second checkout shares the compiler cache.
#include <filesystem>
#include <string>

namespace testy {

inline std::string FolderProgramu() {
    std::error_code ec;
    const std::filesystem::path p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : p.parent_path().string();
}

}  // namespace testy

/*
 * Resolves the program's folders on Linux: the data folder from KALVARO_DATA_DIR, the executable's
 * folder or the XDG data folder, and the runtime folder from XDG_RUNTIME_DIR. The environment is
 * read again on each call.
 */
#include "platform/data_dir.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

namespace {
std::string Env(const char* nazwa) {
    const char* v = std::getenv(nazwa);
    return v ? std::string(v) : std::string();
}

std::string BezUkosnika(std::string s) {
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

bool Zapisywalny(const std::string& katalog) { return ::access(katalog.c_str(), W_OK) == 0; }
}  // namespace

std::string KatalogProgramu() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // When /proc/self/exe cannot be read, the current folder "." stands in.
    if (ec) return ".";
    return exe.parent_path().string();
}

std::string KatalogDanych() {
    std::string k = Env("KALVARO_DATA_DIR");
    if (k.empty()) {
        std::string prog = KatalogProgramu();
        if (Zapisywalny(prog)) {
            k = prog;
        } else {
            std::string xdg = Env("XDG_DATA_HOME");
            if (xdg.empty()) xdg = Env("HOME") + "/.local/share";
            k = xdg + "/kalvaro";
        }
    }
    std::error_code ec;
    // Errors are ignored: a folder that cannot be created is still returned.
    fs::create_directories(k, ec);
    return BezUkosnika(k);
}

std::string SciezkaDanych(const std::string& nazwa) { return KatalogDanych() + "/" + nazwa; }

std::string KatalogUruchomieniowy() {
    std::string r = Env("XDG_RUNTIME_DIR");
    return r.empty() ? KatalogDanych() : BezUkosnika(r);
}

}  // namespace platform

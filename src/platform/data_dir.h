#pragma once
// Where the program keeps its files: database, header and rate folders and the byte trace.
#include <string>

namespace platform {

// KALVARO_DATA_DIR when set; else the executable's folder when writable; else $XDG_DATA_HOME/kalvaro
// (~/.local/share/kalvaro). Created when missing. Ends without a slash.
std::string KatalogDanych();
// The data folder joined with a relative name ("BAZY", "KVQ_TxRx.txt").
std::string SciezkaDanych(const std::string& nazwa);
// Folder of the running executable.
std::string KatalogProgramu();
// Folder for run-time sockets: $XDG_RUNTIME_DIR when set, else the data folder.
std::string KatalogUruchomieniowy();

}  // namespace platform

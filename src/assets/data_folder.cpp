/*
 * Holds the data folder, "data" until set; DataPath joins a name onto it.
 */
#include "assets/data_folder.h"

#include "platform/common/join_path.h"

namespace {

std::string dataFolder = "data";

}  // namespace

void SetDataFolder(const std::string& folder) { dataFolder = folder; }

std::string DataPath(const char* name) { return JoinPath(dataFolder, name); }

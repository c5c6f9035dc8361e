#pragma once

#include <filesystem>

#include "engine/core/files.h"

namespace platform {

/// A folder on the disk. It is created with the first write. No path leads out of it.
class DiskFiles final : public engine::Files {
public:
    explicit DiskFiles(std::filesystem::path root) : root_(std::move(root)) {}

    bool exists(const std::string& path) const override;
    std::optional<std::string> read(const std::string& path) const override;
    bool write(const std::string& path, std::string_view bytes) override;
    std::vector<std::string> list(const std::string& folder) const override;
    std::string locate(const std::string& path) const override;

private:
    std::filesystem::path root_;
};

/// The game's assets: beside the running program in a build folder, or in ../share once it is installed.
std::filesystem::path assetFolder();

}  // namespace platform

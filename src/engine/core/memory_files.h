#pragma once

#include <map>

#include "engine/core/files.h"

namespace engine {

/// A folder in memory. It can lie over another one, whose files then show through but are never written.
class MemoryFiles final : public Files {
public:
    explicit MemoryFiles(const Files* beneath = nullptr) : beneath_(beneath) {}

    bool exists(const std::string& path) const override;
    std::optional<std::string> read(const std::string& path) const override;
    bool write(const std::string& path, std::string_view bytes) override;
    std::vector<std::string> list(const std::string& folder) const override;
    std::string locate(const std::string& path) const override;

    bool readOnly = false;
    int writes = 0;

private:
    const Files* beneath_;
    std::map<std::string, std::string> files_;
};

}  // namespace engine

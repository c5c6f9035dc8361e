#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A folder: the game's assets, or the user's saves. Paths are relative to it and use '/'.
class Files {
public:
    virtual ~Files() = default;

    virtual bool exists(const std::string& path) const = 0;
    virtual std::optional<std::string> read(const std::string& path) const = 0;
    /// Replaces a file in one step, so that a cut write leaves the old one. Answers whether it worked.
    virtual bool write(const std::string& path, std::string_view bytes) = 0;
    /// The paths of all files below a subfolder, sorted.
    virtual std::vector<std::string> list(const std::string& folder) const = 0;
    /// Where a file lies, for messages and for decoders that stream it.
    virtual std::string locate(const std::string& path) const = 0;
};

}  // namespace engine

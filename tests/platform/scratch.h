#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "platform/disk_files.h"

namespace testing_support {

/// A folder on the disk for one test, with the least that a game's assets must hold.
class Scratch {
public:
    Scratch() { assets.write("game.yaml", "layers: [Default]"); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() { std::filesystem::remove_all(folder); }

    /// Makes an asset out of one of ffmpeg's own signal sources.
    void generate(const std::string& path, const std::string& arguments) {
        assets.write(path, "");
        const std::string command = "ffmpeg -nostdin -y -v error " + arguments + " '" + assets.locate(path) + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    const std::filesystem::path folder = makeFolder();
    platform::DiskFiles files{folder};
    platform::DiskFiles assets{folder / "assets"};

private:
    static std::filesystem::path makeFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "knuckle-row-test-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
        return pattern;
    }
};

/// Polls, with patience enough for a very busy machine.
inline bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace testing_support

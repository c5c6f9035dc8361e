#pragma once

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>

#include "engine/core/log.h"
#include "scratch.h"

namespace testing_support {

using engine::join;

/// A shell command that runs beside the test and never outlives it.
class Process {
public:
    explicit Process(const std::string& command) : id_(fork()) {
        if (id_ != 0) return;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
        _exit(127);
    }
    Process(const Process&) = delete;
    ~Process() { stop(); }

    /// Both answer its exit code, or -1 if a signal killed it.
    int wait() {
        int status = 0;
        const bool exited = id_ > 0 && waitpid(std::exchange(id_, 0), &status, 0) > 0 && WIFEXITED(status);
        return exited ? WEXITSTATUS(status) : -1;
    }
    int stop() {
        if (id_ > 0) kill(id_, SIGTERM);
        return wait();
    }

private:
    pid_t id_;
};

/// Runs the real program in a real window, on an X server of its own.
struct RealWindow : testing::Test {
    /// Answers whether the server came up.
    bool openDisplay() {
        server.emplace(
            join("Xvfb -displayfd 1 -noreset -screen 0 1280x720x24 -fbdir ", path(""), " >", path("display")));
        if (!eventually([&] { return read("display").ends_with('\n'); })) return false;
        display = join("DISPLAY=:", std::stoi(read("display")));
        return true;
    }
    int send(const std::string& input) const { return Process(join("env ", display, " xdotool ", input)).wait(); }
    bool focusWindow() const { return send("search --name 'Knuckle Row' windowfocus --sync") == 0; }

    std::string path(const std::string& file) const { return join("'", scratch.files.locate(file), "'"); }
    std::string read(const std::string& file) const { return scratch.files.read(file).value_or(""); }
    std::string game(const std::string& environment, const std::string& options) const {
        return join("env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ",
                    environment, " ", "'", executable.string(), "'", " --user-dir ", path("saves"), " ", options, " >",
                    path("output"), " 2>&1");
    }

    /// As 0xRRGGBB. The server keeps its screen in a file, whose last bytes are the pixels.
    int colorAt(std::size_t x, std::size_t y) const {
        const std::string screen = read("Xvfb_screen0");
        const std::size_t fromEnd = ((720 - y) * 1280 - x) * 4;
        if (screen.size() < fromEnd) return -1;
        const auto byte = [&](std::size_t index) { return std::uint8_t(screen[screen.size() - fromEnd + index]); };
        return byte(2) << 16 | byte(1) << 8 | byte(0);
    }
    bool turns(int color, std::size_t x = 320, std::size_t y = 360) const {
        return eventually([&] { return colorAt(x, y) == color; });
    }

    Scratch scratch;
    std::filesystem::path executable = platform::assetFolder().parent_path() / "knuckle-row";
    std::optional<Process> server;
    std::string display;
};

}  // namespace testing_support

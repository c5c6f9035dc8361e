// Turns the SVG art into the baked pictures that the game loads. It does only what has changed, on all cores.

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <set>
#include <thread>

#include "engine/core/log.h"
#include "engine/render/picture_size.h"
#include "platform/disk_files.h"
#include "platform/pictures/baked_picture.h"

namespace {

namespace fs = std::filesystem;
using engine::join;
using platform::BakedPicture;
using platform::DiskFiles;

/// Part of every cache key: raise it when the same art should bake differently.
constexpr int recipe = 1;

/// Scenery is large and soft; what has an ink line has to stay sharp on a big screen.
float densityOf(const std::string& source) { return source.starts_with("places/") ? 1.25F : 2.F; }

std::string bakedName(const std::string& source) { return fs::path(source).replace_extension(BakedPicture::extension); }

std::string quoted(const std::string& word) {
    std::string text = "'";
    for (const char letter : word) text += letter == '\'' ? std::string("'\\''") : std::string(1, letter);
    return text + "'";
}

/// Empty if the command fails.
std::string outputOf(const std::string& command) {
    std::FILE* pipe = popen(command.c_str(), "re");
    if (!pipe) return {};
    std::string output;
    char chunk[1 << 16];
    while (const std::size_t count = std::fread(chunk, 1, sizeof chunk, pipe)) output.append(chunk, count);
    return pclose(pipe) == 0 ? output : std::string();
}

/// Renames into place, so that another build never reads half a file. What is lost can be made again, so no sync.
bool store(const fs::path& file, std::string_view bytes) {
    const std::string temporary = join(file.string(), ".", gettid());
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    std::FILE* stream = std::fopen(temporary.c_str(), "wbe");
    if (!stream) return false;
    const bool whole = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    return std::fclose(stream) == 0 && whole && std::rename(temporary.c_str(), file.c_str()) == 0;
}

struct Bakery {
    DiskFiles art;
    DiskFiles baked;
    DiskFiles cache;

    /// Also deletes the baked pictures whose source is gone.
    std::vector<std::string> staleSources() const {
        std::vector<std::string> stale;
        std::set<std::string> wanted;
        std::error_code error;
        for (const std::string& source : art.list("")) {
            if (!source.ends_with(".svg")) continue;
            wanted.insert(bakedName(source));
            const auto bakedAt = fs::last_write_time(baked.locate(bakedName(source)), error);
            if (error || bakedAt < fs::last_write_time(art.locate(source), error)) stale.push_back(source);
        }
        for (const std::string& file : baked.list("")) {
            if (!wanted.contains(file)) fs::remove(baked.locate(file), error);
        }
        return stale;
    }

    bool bake(const std::string& source) const {
        const std::string svg = art.read(source).value_or("");
        const std::optional<engine::PictureSize> size = engine::PictureSize::parse(svg);
        if (!size) return false;
        const engine::Vec2 pixels = size->box.size() * densityOf(source);
        const std::string measures = join("-w ", std::ceil(pixels.x), " -h ", std::ceil(pixels.y));
        const std::string key = std::to_string(engine::hashText(join(recipe, measures, svg)));

        std::string bytes = cache.read(key).value_or("");
        if (!BakedPicture().unpack(bytes)) {
            const auto drawn =
                platform::decodePng(outputOf(join("rsvg-convert ", measures, " ", quoted(art.locate(source)))));
            if (!drawn) return false;
            bytes = BakedPicture::bake(*drawn).pack();
            store(cache.locate(key), bytes);
        }
        return store(baked.locate(bakedName(source)), bytes);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("Usage: rasterise ART_FOLDER OUTPUT_FOLDER CACHE_FOLDER\n", stderr);
        return 2;
    }
    const Bakery bakery{DiskFiles(argv[1]), DiskFiles(argv[2]), DiskFiles(argv[3])};
    const std::vector<std::string> sources = bakery.staleSources();

    std::atomic<std::size_t> next = 0;
    std::atomic<bool> failed = false;
    const auto work = [&] {
        for (std::size_t index = next++; index < sources.size(); index = next++) {
            if (bakery.bake(sources[index])) continue;
            std::fprintf(stderr, "%s: cannot be rasterised, expected valid SVG with a viewBox\n",
                         bakery.art.locate(sources[index]).c_str());
            failed = true;
        }
    };
    std::vector<std::thread> workers(std::max(std::thread::hardware_concurrency(), 1U));
    for (std::thread& worker : workers) worker = std::thread(work);
    for (std::thread& worker : workers) worker.join();
    return failed ? 1 : 0;
}

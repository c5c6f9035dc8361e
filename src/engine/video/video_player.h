#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/drawable.h"

namespace engine {

/// Plays a video with its sound. It runs in real time but waits while the game is paused, and shows its last frame
/// until it is stopped or hidden. A missing or damaged file gives one warning and ends in the next frame.
class VideoPlayer : public Drawable {
public:
    enum class Display {
        Screen,  ///< In place of the world, under the UI.
        World,   ///< Over `size` units around its object.
        Custom,  ///< Only where someone calls `drawIn`.
    };

    VideoClip clip;
    std::string path;  ///< A file below assets/streaming, with its extension. It takes the place of `clip`.
    bool playOnStart = false;
    bool loop = false;
    Display display = Display::Screen;
    Vec2 size{16, 9};
    ObjectRef targetCamera;        ///< If there is one, the video fills the screen only while that is showing.
    Ref<AudioSource> audioSource;  ///< Lends the sound its volume and group; without one it goes to the master.

    void listFields(Fields& fields) override;
    void listCalls(Calls& calls) override;
    void onSwitchedOn() override;
    void onSwitchedOff() override { stop(); }
    void onFrame() override;

    // Each replaces the other kind of source, and takes effect with the next `play`.
    void setClip(VideoClip video);
    void setPath(std::string streamingFile);

    /// From the start. While hidden or off it does nothing.
    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }
    /// Of the source that is set, in seconds; 0 if that is missing or damaged.
    float length() const;
    /// Calls a listed method of `listener` whenever a video reaches its end. Asking twice calls it once.
    void callAtEnd(Component& listener, Name method);

    /// The file that is showing, relative to the assets.
    Name file() const { return file_; }
    /// For the platform, when it cannot decode the file.
    void giveUp();
    bool fillsScreen() const;
    void draw(Painter& painter) const override;
    void drawIn(Painter& painter, const Rect& area, const Transform& transform) const;

private:
    struct Listener {
        Ref<Component> component;
        Name method;
        bool operator==(const Listener&) const = default;
    };

    Name sourceFile() const;
    void finish();

    std::vector<Listener> listeners_;
    Name file_;
    std::uint64_t voice_ = 0;
    float time_ = 0;
    float end_ = 0;
    bool playing_ = false;
};

}  // namespace engine

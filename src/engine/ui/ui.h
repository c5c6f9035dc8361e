#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/input/controls.h"

namespace engine {

class Control;
class Painter;
class World;

/// Hands input to the controls and draws the canvases. Of the controls that can be used, the one that was selected
/// last has the focus, so a screen that is shown again resumes where it was.
class Ui {
public:
    explicit Ui(World& world) : world_(world) {}

    void update();
    void draw(Painter& painter) const;

    Ref<Control> focused() const { return focused_; }
    /// The controls that took input in the last frame, front to back.
    const std::vector<Ref<Control>>& usableControls() const { return usable_; }
    std::uint64_t nextSelection() { return ++selections_; }

private:
    void gatherUsable();
    bool isReady(const Control& control) const;
    Ref<Control> controlAt(Vec2 point) const;
    void followPointer(const Touch& pointer);
    void followMenuAction(MenuAction action);
    Ref<Control> neighbour(Vec2 direction) const;
    void moveFocus(Ref<Control> control);
    void refreshFocus();

    World& world_;
    std::vector<Ref<Control>> usable_;
    Ref<Control> focused_;
    std::uint64_t selections_ = 0;
};

}  // namespace engine

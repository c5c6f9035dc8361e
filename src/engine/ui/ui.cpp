/*
 * Gathers the controls that can be used in this frame, settles the focus among them, and then
 * deals out mouse movement, pointers, menu actions and `onUsable`, in that order. Gathering comes
 * first because the other steps search `usable_`, front to back. Focus follows from selection
 * numbers: `select` gives a control the newest one, and `refreshFocus` picks the highest among the
 * usable.
 */
#include "engine/ui/ui.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/control.h"
#include "engine/ui/panel.h"

namespace engine {
namespace {

int canvasOrder(const Component& component) {
    const Ref<Canvas> canvas = component.object().componentInParents<Canvas>();
    return canvas ? canvas->order : 0;
}

bool takesPointers(const Control& control) {
    const Ref<Raycaster> raycaster = control.object().componentInParents<Raycaster>();
    return !raycaster || raycaster->isEnabled();
}

}  // namespace

void Ui::update() {
    gatherUsable();
    refreshFocus();
    const Input& input = world_.input();

    // A mouse at rest leaves the focus where keys and pads have put it.
    if (input.devices().mouseMoved()) moveFocus(controlAt(input.devices().mousePosition()));
    for (const Touch& pointer : input.devices().pointers()) followPointer(pointer);
    for (int action = 0; action < static_cast<int>(MenuAction::Count); ++action) {
        if (input.menu(MenuAction{action})) followMenuAction(MenuAction{action});
    }
    for (const Ref<Control>& control : usable_) {
        // Asked for each control in turn, since the one before may have hidden it or set its panel
        // moving.
        if (isReady(*control)) control->onUsable();
    }
}

void Ui::gatherUsable() {
    // Without a modal canvas the lowest number lets every order pass. With one of order 5,
    // controls on order 4 rest, while those on another canvas of order 5 still work.
    int frontModal = std::numeric_limits<int>::min();
    world_.each<Canvas>([&](const Canvas& canvas) {
        if (canvas.modal && !isVeiled(canvas.object())) frontModal = std::max(frontModal, canvas.order);
    });
    usable_.clear();
    world_.each<Control>([&](Control& control) {
        if (control.interactable && !isVeiled(control.object()) && canvasOrder(control) >= frontModal) {
            usable_.emplace_back(control);
        } else {
            // Ends a hold without a click, so a control that was hidden under a finger does not
            // stay held.
            control.letGo();
        }
    });
    std::ranges::sort(usable_, std::greater(), [](const Ref<Control>& control) {
        return std::pair(canvasOrder(*control), control->object().age());
    });
}

// The press that opens a screen must not also act on it.
bool Ui::isReady(const Control& control) const {
    const Ref<Panel> panel = control.object().componentInParents<Panel>();
    return control.isRunning() && control.shownInFrame_ != world_.clock().frame() && !(panel && panel->isMoving());
}

Ref<Control> Ui::controlAt(Vec2 point) const {
    for (const Ref<Control>& control : usable_) {
        if (control->covers(point) && takesPointers(*control) && isReady(*control)) return control;
    }
    return {};
}

void Ui::followPointer(const Touch& pointer) {
    if (pointer.phase == TouchPhase::Began) {
        const Ref<Control> hit = controlAt(pointer.position);
        // A second finger on a held control does not take it over. A new hold gets its first
        // `onHold` in this same frame, in the loop below.
        if (hit && !hit->isHeld()) hit->pointer_ = pointer.id;
        moveFocus(hit);
    }
    for (const Ref<Control>& control : usable_) {
        if (control->pointer_ != pointer.id) continue;
        if (pointer.phase == TouchPhase::Ended) return control->letGo(control->covers(pointer.position));
        return control->onHold(control->local(pointer.position));
    }
}

void Ui::followMenuAction(MenuAction action) {
    // The control is asked first, which is how a slider keeps left and right for itself.
    if (!focused_ || !isReady(*focused_) || focused_->onMenu(action)) return;
    constexpr PerEach<MenuAction, Vec2> directions{{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}}};
    // Relies on the four directions standing before `Confirm` in the enum, in the order of the
    // table.
    if (action < MenuAction::Confirm) moveFocus(neighbour(directions[action]));
}

Ref<Control> Ui::neighbour(Vec2 direction) const {
    Ref<Control> best;
    float lowestCost = infinity;
    for (const Ref<Control>& control : usable_) {
        const Vec2 offset = control->object().position() - focused_->object().position();
        const float ahead = dot(offset, direction);
        const float aside = (offset - direction * ahead).length();
        const bool inLine = aside <= std::abs(ahead);
        // Past the end of a row or column the focus wraps round to its other end.
        constexpr float wrapCost = 100'000;
        // Being off the line counts double: 100 ahead and 30 aside costs 160 and beats 170
        // straight ahead. Behind, the farthest is cheapest, 99,700 at 300 against 99,900 at 100,
        // so wrapping lands on the far end.
        const float cost = ahead + 2 * aside + (ahead < 0 ? wrapCost : 0);
        // The margin of 20 leaves out the focused control itself and those almost level with it.
        if (control->focusable && (ahead > 20 || (ahead < -20 && inLine)) && cost < lowestCost) {
            best = control;
            lowestCost = cost;
        }
    }
    return best;
}

void Ui::moveFocus(Ref<Control> control) {
    if (!control || !control->focusable || control == focused_) return;
    control->select();
    control->playSound(control->focusSound);
    refreshFocus();
}

void Ui::refreshFocus() {
    Ref<Control> latest;
    for (const Ref<Control>& control : usable_) {
        // On equal numbers the later one wins, so while none has been selected, the last focusable
        // control in the list has the focus.
        if (control->focusable && (!latest || control->selectedAt_ >= latest->selectedAt_)) latest = control;
    }
    if (focused_ && focused_ != latest) focused_->focusMark.hide();
    focused_ = latest;
    if (focused_) focused_->focusMark.show();
}

}  // namespace engine

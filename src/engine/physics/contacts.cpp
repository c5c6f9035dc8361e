/*
 * Keeps a list of nearby pairs from step to step and turns changes in their touching into enter,
 * stay and exit calls. A step adds the new neighbours, tests all pairs, delivers the results and
 * then drops pairs that have drifted apart or lost a collider. Pairs share ownership of their
 * placements, so a collider that has been switched off can still be named in an exit.
 */
#include "engine/physics/contacts.h"

namespace engine {
namespace {

using Hook = void (Component::*)(Object&);

struct Hooks {
    Hook enter;
    Hook stay;
    Hook exit;
};

constexpr Hooks triggerHooks{&Component::onTriggerEnter, &Component::onTriggerStay, &Component::onTriggerExit};
constexpr Hooks collisionHooks{&Component::onCollisionEnter, &Component::onCollisionStay, &Component::onCollisionExit};

bool takesContacts(const Placement& placement) { return placement.collider && !placement.object->isBeingRemoved(); }

// The receiver must still be on, but the other need only have its object, so that an exit still
// arrives after the other was switched off.
void tell(const Placement& receiver, const Placement& other, Hook hook) {
    if (!takesContacts(receiver) || !other.object) return;
    const auto& components = receiver.object->components();
    // By index, as a handler may add a component.
    for (std::size_t index = 0; index < components.size(); ++index) (*components[index].*hook)(*other.object);
}

}  // namespace

void Contacts::step(ColliderIndex& index) {
    addNeighbours(index);
    // All are tested before any is told, so that a handler that moves something cannot change this step's contacts.
    for (Pair& pair : pairs_) {
        // Once either is off the last value stands, as deliver still needs it to choose the kind
        // of exit.
        if (pair.bothOn()) pair.trigger = pair.older->collider->trigger || pair.newer->collider->trigger;
        pair.overlapping = pair.bothOn() && pair.older->shape.touches(pair.newer->shape, pair.trigger ? 0 : skin);
    }
    for (Pair& pair : pairs_) deliver(pair);
    std::erase_if(pairs_, [](const Pair& pair) {
        // A handler may switch off a collider whose pair has already been told of a touch. Such a
        // pair stays, so that the next step can send its exit.
        return !pair.entered && !(pair.bothOn() && grown(pair.older->room, skin).overlaps(pair.newer->room));
    });
}

void Contacts::addNeighbours(ColliderIndex& index) {
    const auto known = std::ssize(pairs_);
    for (Placement* moved : index.refreshForContacts()) {
        index.eachFiledIn(moved->room, index.metBy(moved->layer), [&](Placement& other) {
            if (other.object == moved->object || (other.body && other.body == moved->body)) return;
            Placement& older = other.serial < moved->serial ? other : *moved;
            Placement& newer = other.serial < moved->serial ? *moved : other;
            const std::pair key(older.serial, newer.serial);
            // Only the first `known` pairs are sorted. New ones gather behind them, out of this
            // search.
            if (std::ranges::binary_search(pairs_.begin(), pairs_.begin() + known, key, {}, &Pair::key)) return;
            pairs_.push_back({older.shared_from_this(), newer.shared_from_this()});
        });
    }
    if (std::ssize(pairs_) == known) return;
    // If both have moved, each finds the other: serials 3 and 7 give the key (3, 7) twice. Sorting
    // puts the two side by side for `unique`, and the merge restores the order of the whole list.
    std::ranges::sort(pairs_.begin() + known, pairs_.end(), {}, &Pair::key);
    const auto samePair = [](const Pair& a, const Pair& b) { return a.key() == b.key(); };
    pairs_.erase(std::unique(pairs_.begin() + known, pairs_.end(), samePair), pairs_.end());
    std::ranges::inplace_merge(pairs_, pairs_.begin() + known, {}, &Pair::key);
}

void Contacts::deliver(Pair& pair) {
    // Asked again here, as a handler of an earlier pair may have switched one off or begun its
    // removal.
    const bool touching = pair.overlapping && takesContacts(*pair.older) && takesContacts(*pair.newer);
    const bool wasTouching = std::exchange(pair.entered, touching);
    if (!touching && !wasTouching) return;
    const Hooks& hooks = pair.trigger ? triggerHooks : collisionHooks;
    const Hook hook = !touching ? hooks.exit : wasTouching ? hooks.stay : hooks.enter;
    tell(*pair.older, *pair.newer, hook);
    tell(*pair.newer, *pair.older, hook);
}

}  // namespace engine

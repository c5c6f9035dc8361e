#include "engine/animation/channel.h"

#include "engine/animation/animator.h"
#include "engine/animation/posable.h"

namespace engine {
namespace {

/// Picks out of a field list the fields that tracks can drive.
class Looks final : public Fields {
public:
    Color* color = nullptr;
    float* alpha = nullptr;
    Name* picture = nullptr;
    std::string* text = nullptr;

    float* number(Property property) const {
        if (property == Property::Alpha && alpha) return alpha;
        if (!color) return nullptr;
        switch (property) {
            case Property::Red: return &color->r;
            case Property::Green: return &color->g;
            case Property::Blue: return &color->b;
            case Property::Alpha: return &color->a;
            default: return nullptr;
        }
    }

private:
    bool enter(std::string_view name) override {
        return name == "color" || name == "alpha" || name == "picture" || name == "text";
    }
    void value(Color& field) override { color = &field; }
    void value(float& field) override { alpha = &field; }
    void value(std::string& field) override { text = &field; }
    void asset(Name& field, AssetKind /*kind*/) override { picture = &field; }
};

/// An object's own component, even if it is hidden, or else one of its children's.
template <class Class>
Handle nearest(const Object& object) {
    Ref<Class> found = object.component<Class>();
    // Child by child, so that it also works for an object that is still hidden.
    for (const auto& child : object.children()) {
        if (!found) found = child->componentInChildren<Class>();
    }
    return found;
}

}  // namespace

Channel::Channel(Object& root, const Track& track) : track_(&track) {
    const ObjectRef target = root.descendant(track.target.text());
    if (!target) return;
    switch (track.property) {
        case Property::X: tieToObject(*target, &target->localPosition.x); break;
        case Property::Y: tieToObject(*target, &target->localPosition.y); break;
        case Property::Rotation: tieToObject(*target, &target->localRotation); break;
        case Property::ScaleX: tieToObject(*target, &target->scale.x); break;
        case Property::ScaleY: tieToObject(*target, &target->scale.y); break;
        case Property::Active:
            owner_ = target;
            authored_ = target->isActiveSelf() ? 1 : 0;
            break;
        case Property::Boolean:
            owner_ = nearest<Animator>(*target);
            authored_ = AnimatorRef(owner_).get(track.boolean) ? 1 : 0;
            break;
        case Property::Pose:
            owner_ = nearest<Posable>(*target);
            posable_ = Ref<Posable>(owner_).get();
            break;
        default: tieToField(*target);
    }
    if (number_) authored_ = written_ = *number_;
}

void Channel::tieToObject(Object& target, float* number) {
    owner_ = Handle(&target);
    number_ = number;
}

void Channel::tieToField(const Object& target) {
    for (const auto& component : target.components()) {
        Looks looks;
        component->listFields(looks);
        // The last picture is the one: a sprite that is added beside an image is added to be animated.
        if (track_->property == Property::Picture && looks.picture) {
            picture_ = looks.picture;
            authoredText_ = *picture_;
            owner_ = Handle(component.get());
        }
        number_ = looks.number(track_->property);
        if (track_->property == Property::Text) text_ = looks.text;
        if (!number_ && !text_) continue;
        if (text_) authoredText_ = Name(*text_);
        owner_ = Handle(component.get());
        return;
    }
}

void Channel::write(float time) {
    if (!isTied()) return;
    const Track::Sample sample = track_->at(time);
    if (number_) {
        writeNumber(sample.number());
    } else if (posable_) {
        posable_->showPose(sample.from.text, sample.to.text, sample.share);
    } else if (picture_) {
        *picture_ = sample.from.text;
    } else if (text_) {
        if (*text_ != sample.from.text.text()) *text_ = sample.from.text.text();
    } else {
        writeSwitch(sample.from.number != 0);
    }
}

void Channel::writeNumber(float value) {
    // The game may move or flip what is being animated; the track then rides on top of that.
    const float found = *number_;
    switch (track_->property) {
        case Property::X:
        case Property::Y:
        case Property::Rotation:
            authored_ += found - written_;
            written_ = authored_ + value;
            break;
        case Property::ScaleX:
        case Property::ScaleY:
            if (found != written_) authored_ = found == -written_ ? -authored_ : found;
            written_ = authored_ * value;
            break;
        case Property::Alpha:
            // What is authored invisible is meant to be faded in.
            written_ = authored_ == 0 ? value : authored_ * value;
            break;
        default: written_ = value;
    }
    *number_ = written_;
}

void Channel::writeSwitch(bool on) const {
    if (track_->property == Property::Boolean) return AnimatorRef(owner_).set(track_->boolean, on);
    const ObjectRef target(owner_);
    if (target->isActiveSelf() != on) target->setActive(on);
}

void Channel::restore() {
    if (!isTied() || posable_) return;  // A figure keeps its pose, for the next clip to fade from.
    if (number_) {
        writeNumber(0);  // Takes in what the game has changed since the last write.
        *number_ = authored_;
    } else if (picture_) {
        *picture_ = authoredText_;
    } else if (text_) {
        *text_ = authoredText_.text();
    } else if (track_->property == Property::Boolean || !track_->target.empty()) {
        // An object that its own clip has hidden stays hidden.
        writeSwitch(authored_ != 0);
    }
}

}  // namespace engine

/*
 * Turns a script into timed steps and plays them into the input devices. The constructor parses
 * each line into a time and a closure, sets aside the lines it cannot read and sorts the rest;
 * feed then runs the steps that have come due, keeping its place in next_.
 */
#include "playtest/replay.h"

#include <sstream>

namespace playtest {
namespace {

using namespace engine;
using Feed = std::function<void(Devices&)>;

Feed parseKeyStep(const std::string& verb, std::istream& words) {
    std::string name;
    words >> name;
    const std::optional<Key> key = keyNamed(name);
    // An empty Feed marks the line as bad for the constructor.
    if (!key) return {};
    return [verb, key = *key](Devices& devices) {
        // "tap" passes both tests, so it presses and releases in one step.
        if (verb != "up") devices.setKey(key, true);
        if (verb != "down") devices.setKey(key, false);
    };
}

Feed parseStep(std::istream& words) {
    std::string verb;
    std::string name;
    std::string motion;
    int number = 0;
    Vec2 at;
    words >> verb;
    if (verb == "down" || verb == "up" || verb == "tap") return parseKeyStep(verb, words);
    if (verb == "button" && words >> number >> name >> motion && padButtonNamed(name)) {
        // Captures copies, because the parsed words are gone when the step is fed. The name was
        // checked above, so the lookup succeeds here.
        return [=](Devices& devices) { devices.setPadButton(number, *padButtonNamed(name), motion == "down"); };
    }
    if (verb == "stick" && words >> number >> at.x >> at.y) {
        return [=](Devices& devices) {
            devices.setPadAxis(number, PadAxis::X, at.x);
            devices.setPadAxis(number, PadAxis::Y, at.y);
        };
    }
    if (verb == "touch" && words >> number >> at.x >> at.y)
        return [=](Devices& devices) { devices.setTouch(number, at); };
    if (verb == "lift" && words >> number) return [=](Devices& devices) { devices.liftTouch(number); };
    if (verb == "click" && words >> at.x >> at.y) {
        return [=](Devices& devices) {
            devices.moveMouse(at);
            devices.setMouseButton(true);
            devices.setMouseButton(false);
        };
    }
    return {};
}

}  // namespace

Replay::Replay(const std::string& script) {
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line.substr(0, line.find('#')));
        // Blank lines and lines with only a comment are skipped, not counted as bad.
        if ((words >> std::ws).eof()) continue;
        Step step;
        if (words >> step.seconds) step.feed = parseStep(words);
        step.feed ? steps_.push_back(step) : badLines_.push_back(line);
    }
    // Stable, so steps of the same time keep their order in the script: a press at 2 stays ahead
    // of a release at 2.
    std::ranges::stable_sort(steps_, {}, &Step::seconds);
}

void Replay::feed(Devices& devices, float seconds) {
    // next_ never goes back, so the times passed in should not decrease. Steps that fall between
    // two frames are all fed at the later one.
    for (; next_ < steps_.size() && steps_[next_].seconds <= seconds; ++next_) steps_[next_].feed(devices);
}

}  // namespace playtest

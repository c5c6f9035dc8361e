#pragma once

#include <array>

#include "engine/core/component.h"

namespace game {

/// Fixed clips that animation events play, a little louder than the rest, on the stage's shared audio source.
class foley : public engine::Component {
public:
    void alwaysPlay1() { playNumber(1); }
    void alwaysPlay2() { playNumber(2); }
    void alwaysPlay3() { playNumber(3); }
    void alwaysPlay4() { playNumber(4); }
    void alwaysPlay5() { playNumber(5); }
    void alwaysPlay6() { playNumber(6); }

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;

private:
    void playNumber(std::size_t number) const;

    std::array<engine::SoundClip, 7> Alwaysplay{};  ///< Nothing plays the seventh.
};

}  // namespace game

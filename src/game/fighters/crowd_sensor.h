#pragma once

namespace game {

/// The component on a fighter's checker object that watches its two near slots.
class CrowdSensor {
public:
    virtual ~CrowdSensor() = default;

    bool Has2Enemies = false;  ///< Enemies stand on both sides, so a punch becomes an elbow strike.
};

}  // namespace game

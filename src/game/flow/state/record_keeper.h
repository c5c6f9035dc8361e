#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace game {

/// Reads its records from the user's folder when it is switched on, and writes them there when it is switched off.
class persistSO : public engine::Component {
public:
    std::string persisterName;
    std::vector<engine::Template> objectsToPersist;  ///< A record is the first component of its template.

    void listFields(engine::Fields& fields) override;
    void onSwitchedOn() override;
    void onSwitchedOff() override;

private:
    void forEachRecord(void (*transfer)(engine::Component& record, const std::string& file)) const;
};

}  // namespace game

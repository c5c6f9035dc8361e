#pragma once

#include "engine/ui/buttons.h"
#include "engine/ui/graphics.h"

namespace game {

/// What the title screen adds to the launcher beside it: it offers only the games that can be continued, and starts a
/// chapter for the chosen number of players.
class TitleMenu : public engine::Component {
public:
    struct StoredGame {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Text> caption;

        void listFields(engine::Fields& fields) { fields("button", button)("caption", caption); }
    };

    StoredGame onePlayerGame;
    StoredGame twoPlayerGame;
    engine::Ref<engine::Toggle> twoPlayers;  ///< On the chapter screen.

    /// A new game in the chosen mode, with full lives and health.
    void setUpGame(int scene);
    /// Lets a stage that is entered straight from the menu start its own track.
    void releaseMusic();

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;
    void listNeeds(engine::Needs& needs) override;
    void onStart() override;

private:
    void offer(const StoredGame& stored, const char* stageKey) const;
};

}  // namespace game

#pragma once

#include "game/fighters/fighter_part.h"
#include "game/flow/state/game_over_screen.h"

namespace game {

class uicol;

/// Walks, runs, jumps and turns a fighter. Others switch it off to freeze the fighter.
class FighterMovement : public FighterPart, public Steerable {
public:
    static constexpr float walkingPace = 5;

    int playerID = 0;
    float walkSpeed = walkingPace;  ///< The speed right now: `runSpeed` in a run, 0 behind a block.
    float runSpeed = 8;
    bool canMove = false;
    bool isHit = false;  ///< A hurt, knock-down or death reaction is running.
    engine::Vec2 moveVelocity;
    bool isJump = false;
    bool IsJumpKAttack = false;
    bool IsJumpkickKAttack = false;
    bool isBasicAttck = false;
    bool iskickAttck = false;

    void Jump();
    void Run();
    void freeze() override { setEnabled(false); }
    // Events of the jump clips.
    void jumpshort() { buzz(0.1F); }
    void jumpLong() { buzz(0.2F); }
    void jumpLonger() { buzz(1); }

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;
    void listNeeds(engine::Needs& needs) override;
    void onStart() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onLateFrame() override;

protected:
    /// What the player asks of the run in this frame.
    struct RunWish {
        bool start = false;
        bool stop = false;
        bool held = false;
    };

    virtual float walkingThreshold() const = 0;
    virtual bool canReadRunWish() const { return true; }
    virtual RunWish runWish() const = 0;
    virtual bool turnsAt(float horizontal) const = 0;
    virtual void buzz(float seconds) = 0;

    engine::PlayerInput& player() const;

private:
    void moveBody();
    void walk();
    void startRunning();
    void dropToWalk();
    void resetRun();
    bool isFreeToMove() const;
    void face(bool left);
    engine::Routine leap();

    engine::Ref<engine::Body> rb;
    engine::Ref<engine::Sprite> GFX;
    engine::ObjectRef _attackPos;
    engine::ObjectRef _ElbowAttackPos;
};

/// Fighter 1 runs while the on-screen stick is pushed out of its walking zone.
class PlayerMovement : public FighterMovement {
public:
    void onFrame() override;

private:
    float walkingThreshold() const override { return 0.0001F; }
    bool canReadRunWish() const override { return static_cast<bool>(uicollider); }
    RunWish runWish() const override;
    bool turnsAt(float horizontal) const override;
    void buzz(float seconds) override;

    engine::Ref<uicol> uicollider;
};

/// Fighter 2 runs while "Run" is held.
class Player2Movement : public FighterMovement {
public:
    Player2Movement() { playerID = 1; }

    float FlipSize = 0.02F;

    void listFields(engine::Fields& fields) override;

private:
    float walkingThreshold() const override { return FlipSize; }
    RunWish runWish() const override;
    bool turnsAt(float horizontal) const override;
    void buzz(float seconds) override;
};

}  // namespace game

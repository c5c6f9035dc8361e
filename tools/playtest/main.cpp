/*
 * Reads the command line and runs one playtest command. Each group struct holds the option values
 * of its commands and registers them with CLI11; the callbacks, which run inside the parse, hand
 * those values to a command and store its result in the one shared Report. main then prints that
 * report as the last line and turns its verdict into the exit status.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "playtest/bench.h"
#include "playtest/campaign.h"
#include "playtest/check.h"
#include "playtest/frames.h"
#include "playtest/monkey.h"
#include "playtest/run.h"
#include "playtest/sheet.h"
#include "playtest/spacing.h"
#include "playtest/stress/fuzz.h"
#include "playtest/stress/kills.h"
#include "playtest/stress/pauses.h"

namespace {

using namespace playtest;

// Binds the shared options to fields of the given object, which must outlive the parse. A field
// whose option is not given keeps its default, so difficulty stays empty unless it is asked for.
void addGameOptions(CLI::App& command, GameOptions& options) {
    command.add_option("--players", options.players, "One player or two")->check(CLI::Range(1, 2));
    command.add_option("--difficulty", options.difficulty, "0 is the gentlest")->check(CLI::Range(0, 2));
    command.add_option("--seed", options.seed, "The seed of all random draws");
    command.add_option("--user-dir", options.userFolder, "Use the saves in this folder instead of fresh ones");
    command.add_flag("--log", options.log, "Print the debug log");
}

/// The commands that look at the data.
struct DataCommands {
    SheetOptions sheetOptions;

    // The callbacks hold this object and the report by reference and run later, during the parse,
    // so both must still be alive then. The same goes for the other groups.
    void addTo(CLI::App& app, Report& report) {
        app.add_subcommand("components", "List the registered components")->callback([&] {
            report = listComponents();
        });
        app.add_subcommand("check", "Load all data and check what it needs")->callback([&] { report = checkData(); });

        CLI::App& sheet = *app.add_subcommand("sheet", "Draw a figure's clips as a contact sheet");
        // Registered before the options are, yet it sees their values, since CLI11 runs it only
        // after they have been stored.
        sheet.callback([&] { report = drawSheet(sheetOptions); });
        sheet.add_option("body", sheetOptions.body, "The name of a body")->required();
        sheet.add_option("file", sheetOptions.file, "The PNG file to write")->required();
        sheet.add_option("--animation", sheetOptions.animation, "Take the clips from this animation");
        // One argument may hold several names: "walk,jump" gives two clips.
        sheet.add_option("--clips", sheetOptions.clips, "Show only these clips")->delimiter(',');
    }
};

/// The commands that play.
struct PlayCommands {
    // Each command has an options object of its own, so a default or a value meant for one cannot
    // reach another.
    RunOptions runOptions;
    GameOptions campaignOptions;
    int rounds = 1;
    MonkeyOptions monkeyOptions;
    SpacingOptions spacingOptions;

    void addTo(CLI::App& app, Report& report) {
        CLI::App& run = *app.add_subcommand("run", "Play one scene")->callback([&] { report = runScene(runOptions); });
        addGameOptions(run, runOptions.game);
        run.add_option("--scene", runOptions.scene, "A scene's index or file")->required();
        run.add_option("--seconds", runOptions.seconds, "How long to play at most");
        run.add_flag("--bot", runOptions.bot, "Play to win");
        run.add_option("--input", runOptions.inputFile, "Replay the timed input in this file");
        run.add_option("--shot", runOptions.shots, "Save a screenshot, as SECONDS:FILE.png");
        run.add_option("--watch", runOptions.watches,
                       "Print changes of Object/Component.field, Object.at or Object.active");

        CLI::App& campaign = *app.add_subcommand("campaign", "Let the bot play from the menu through the ending");
        // The campaign takes no scene, so the bare game options and the number of rounds are all
        // it needs.
        campaign.callback([&] { report = runCampaign(campaignOptions, rounds); });
        addGameOptions(campaign, campaignOptions);
        campaign.add_option("--rounds", rounds, "Play it this many times in a row");

        CLI::App& monkey = *app.add_subcommand("monkey", "Hammer every device at random");
        monkey.callback([&] { report = runMonkey(monkeyOptions); });
        addGameOptions(monkey, monkeyOptions.game);
        monkey.add_option("--scene", monkeyOptions.scene, "Begin in this scene instead of the menu");
        monkey.add_option("--seconds", monkeyOptions.seconds, "How much game time to play");
        monkey.add_flag("--bot", monkeyOptions.bot, "Let the bot play on, and only interrupt it");

        CLI::App& spacing = *app.add_subcommand("spacing", "Measure how the crowd stands around the fighters");
        spacing.callback([&] {
            // Zero or less stands for a length that was not given: 40 seconds when still, else
            // half an hour. It is settled here because --still may come before or after --seconds,
            // and only now are both known.
            if (spacingOptions.seconds <= 0) spacingOptions.seconds = spacingOptions.still ? 40 : 1800;
            report = measureSpacing(spacingOptions);
        });
        addGameOptions(spacing, spacingOptions.game);
        spacing.add_option("--scenes", spacingOptions.scenes, "The scenes to play")->required()->delimiter(',');
        spacing.add_option("--seeds", spacingOptions.seeds, "Play each scene once with each seed")->delimiter(',');
        spacing.add_flag("--still", spacingOptions.still, "Touch nothing, and let the crowd do as it likes");
        spacing.add_option("--seconds", spacingOptions.seconds, "Play each scene this long at most");
        // The exclamation mark makes CLI11 store false when the flag is given, so --no-limits
        // switches checkLimits off.
        spacing.add_flag("!--no-limits", spacingOptions.checkLimits, "Only measure, and fail for nothing");
    }
};

/// The commands that measure speed.
struct SpeedCommands {
    // measureFrames reads just the game, scene and seconds of these, so no other run option is
    // offered here.
    RunOptions frameOptions;
    int crowd = 0;

    void addTo(CLI::App& app, Report& report) {
        app.add_subcommand("bench", "Measure the simulation and the scene loads")->callback([&] {
            report = runBench();
        });

        CLI::App& frames = *app.add_subcommand("frames", "Measure frames and memory in a real window");
        frames.callback([&] { report = measureFrames(frameOptions, crowd); });
        addGameOptions(frames, frameOptions.game);
        frames.add_option("--scene", frameOptions.scene, "A scene's index or file")->required();
        frames.add_option("--seconds", frameOptions.seconds, "How long to measure");
        frames.add_option("--crowd", crowd, "Add this many enemies, and let nobody fall");
    }
};

/// The commands that try to break the game.
struct StressCommands {
    PauseOptions pauseOptions;
    GameOptions killOptions;
    int killCount = 200;
    FuzzOptions fuzzOptions;
    std::string fuzzTarget;

    void addTo(CLI::App& app, Report& report) {
        CLI::App& pauses = *app.add_subcommand("pauses", "Pause the bot's game and watch the memory");
        pauses.callback([&] { report = measurePauses(pauseOptions); });
        addGameOptions(pauses, pauseOptions.game);
        pauses.add_option("--scene", pauseOptions.scene, "A scene's index or file")->required();
        pauses.add_option("--seconds", pauseOptions.seconds, "The length of each pause");
        pauses.add_option("--every", pauseOptions.every, "Game seconds between two pauses");
        pauses.add_option("--at", pauseOptions.at, "Pause only at these game seconds")->delimiter(',');

        CLI::App& kills = *app.add_subcommand("kills", "Kill the game while it saves, and start it again");
        // This command skips addGameOptions and offers only the folder, so players, difficulty and
        // seed keep their defaults.
        kills.callback([&] { report = killWhileSaving(killOptions, killCount); });
        // Without a folder a GameRun keeps its saves in memory, where they would end with the
        // process; hence this is required.
        kills.add_option("--user-dir", killOptions.userFolder, "A folder whose saves may be spoilt")->required();
        kills.add_option("--times", killCount, "How often");

        CLI::App& fuzz = *app.add_subcommand("fuzz", "Play with spoilt saves or spoilt data");
        // The IsMember check below lets through "saves" and "data" alone, so whatever is not
        // "saves" here is "data".
        fuzz.callback([&] { report = fuzzTarget == "saves" ? fuzzSaves(fuzzOptions) : fuzzData(fuzzOptions); });
        fuzz.add_option("target", fuzzTarget, "What to spoil")->required()->check(CLI::IsMember({"saves", "data"}));
        fuzz.add_option("--seed", fuzzOptions.seed, "The seed of the first case");
        // Zero and negative counts are refused while parsing, before any case is played.
        fuzz.add_option("--cases", fuzzOptions.cases, "How many cases to try")->check(CLI::PositiveNumber);
        fuzz.add_option("--keep", fuzzOptions.keep, "Write the spoilt files to this folder");
    }
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays Knuckle Row without a window. The last line of output is a JSON report.");
    // Exactly one command per call, so just one callback writes the report.
    app.require_subcommand(1);
    Report report;

    // These must live until the parse is over, because the callbacks and options registered below
    // point into them.
    DataCommands data;
    PlayCommands play;
    SpeedCommands speed;
    StressCommands stress;
    data.addTo(app, report);
    play.addTo(app, report);
    speed.addTo(app, report);
    stress.addTo(app, report);

    try {
        // The chosen command runs inside this call, so whatever it throws arrives at the handlers
        // below too.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 raises its help request as a ParseError as well. exit() prints the text and
        // answers 0 for it, and the program then ends without a report line. For a real mistake it
        // answers another number, and the report fails.
        if (app.exit(error) == 0) return 0;
        report.fail("the command line was not understood");
    } catch (const std::runtime_error& error) {
        report.fail(error.what());
    }
    // Printed after everything else, also after a failure, so that a caller can read the last line
    // as JSON.
    std::puts(report.line().c_str());
    return report.ok() ? 0 : 1;
}

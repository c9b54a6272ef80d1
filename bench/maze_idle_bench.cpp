// maze_idle_bench: the CPU the guide's real program takes with the maze game
// as its home screen, at rest and walking, offscreen and on an X display (an
// Xvfb of the benchmark's own), in one run. The program starts with the game
// switched on from its command line; the probe (benchprobe.cpp) lets the
// introduction pass, then reads the process CPU time over a stretch with the
// pupil standing still, and over another with the pointer moving and clicks
// to the left and the right of the hall.
//   maze_idle_bench [--seconds N] [--runs N] [--before PROGRAM [--before-folder FOLDER]] [installation folder]
// Prints each share of one core (medians of the runs).

#include "benchspawn.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Row
{
    std::string name;
    std::string program;
    std::string folder;
    std::vector<double> rest, walking, rss;
    int failed = 0;
};

} // namespace

int main(int argc, char **argv)
{
    int seconds = 10;
    int runs = 3;
    std::string folder = TRAMVEL_INSTALL_DIR;
    std::string before, beforeFolder;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--seconds" && i + 1 < argc)
            seconds = std::max(1, std::atoi(argv[++i]));
        else if (a == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--before" && i + 1 < argc)
            before = argv[++i];
        else if (a == "--before-folder" && i + 1 < argc)
            beforeFolder = argv[++i];
        else
            folder = a;
    }
    if (beforeFolder.empty())
        beforeFolder = folder;
    bench::XServer x;
    struct Platform
    {
        std::string name;
        std::map<std::string, std::string> env;
    };
    std::vector<Platform> platforms = {{"offscreen", {{"QT_QPA_PLATFORM", "offscreen"}}}};
    if (!x.display().empty())
        platforms.push_back(
            {"X display (Xvfb " + x.display() + ")", {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", x.display()}}});
    else
        std::printf("X display: Xvfb did not start; offscreen only\n");

    // The game switched on: argument 1 present, argument 2 "S".
    const std::vector<std::string> args = {"x", "S"};
    std::printf(
        "installation folder: %s; %d s at rest and %d s walking, %d runs\n", folder.c_str(), seconds, seconds, runs);
    for (const Platform &platform : platforms) {
        std::map<std::string, std::string> env = platform.env;
        env["LD_PRELOAD"] = TRAMVEL_PROBE_LIBRARY;
        env["TRAMVEL_PROBE"] = "maze:" + std::to_string(seconds);
        std::vector<Row> rows = {{"guide", TRAMVEL_GUIDE_PROGRAM, folder, {}, {}, {}, 0}};
        if (!before.empty())
            rows.push_back({"before", before, beforeFolder, {}, {}, {}, 0});
        for (int r = 0; r < runs; ++r) {
            for (Row &row : rows) {
                const bench::Child c = bench::run(row.program, args, row.folder, env, 60 + 2.0 * seconds);
                const auto m = bench::probeLine(c, "maze");
                if (m.size() < 4) {
                    ++row.failed;
                    continue;
                }
                row.rest.push_back(std::atof(m[1].c_str()));
                row.walking.push_back(std::atof(m[2].c_str()));
                row.rss.push_back(std::atol(m[3].c_str()) / 1024.0);
            }
        }
        std::printf("\n%s\n  %-8s %14s %14s %12s\n", platform.name.c_str(), "", "at rest", "walking", "RSS");
        for (const Row &row : rows) {
            std::printf("  %-8s %8.2f %% core %8.2f %% core %9.1f MB", row.name.c_str(), bench::median(row.rest),
                bench::median(row.walking), bench::median(row.rss));
            if (row.failed)
                std::printf("  (%d runs did not report)", row.failed);
            std::printf("\n");
        }
    }
    std::printf("\ntargets: at rest <= 1 %% of a core, walking <= 8 %%\n");
    return 0;
}

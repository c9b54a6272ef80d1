// What the benchmarks share: an X server of their own (Xvfb), and the
// guide's real program started as a child with the probe library preloaded
// (benchprobe.cpp), its probe's lines read back with a time limit.
#pragma once

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace bench {

inline double now()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The environment of this process with `changes` made (an empty value
// removes the variable).
inline std::vector<std::string> environment(const std::map<std::string, std::string> &changes)
{
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        if (!changes.count(name))
            env.push_back(entry);
    }
    for (const auto &[name, value] : changes) {
        if (!value.empty())
            env.push_back(name + "=" + value);
    }
    return env;
}

struct Child
{
    std::vector<std::string> lines; // what the probe wrote
    double spawned = 0;             // the monotonic clock at the spawn, in seconds
    long maxRssKb = 0;
    bool ended = false; // ended by itself within the time limit
    int status = -1;
};

// Runs `program` with `args` in `folder`, its standard output read as lines.
inline Child run(const std::string &program, const std::vector<std::string> &args, const std::string &folder,
    const std::map<std::string, std::string> &changes, double limitSeconds = 90)
{
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(program.c_str()));
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    const std::vector<std::string> env = environment(changes);
    std::vector<char *> envp;
    for (const std::string &e : env)
        envp.push_back(const_cast<char *>(e.c_str()));
    envp.push_back(nullptr);

    Child child;
    int out[2];
    if (pipe(out) != 0)
        return child;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (!folder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    child.spawned = now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return child;
    }
    fcntl(out[0], F_SETFL, O_NONBLOCK);
    std::string printed;
    int status = 0;
    rusage usage{};
    for (;;) {
        char buffer[256];
        ssize_t got;
        while ((got = read(out[0], buffer, sizeof buffer)) > 0)
            printed.append(buffer, static_cast<size_t>(got));
        const pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid) {
            child.ended = true;
            break;
        }
        if (now() - child.spawned > limitSeconds) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            break;
        }
        usleep(200);
    }
    char buffer[256];
    ssize_t got;
    while ((got = read(out[0], buffer, sizeof buffer)) > 0)
        printed.append(buffer, static_cast<size_t>(got));
    close(out[0]);
    size_t start = 0;
    while (start < printed.size()) {
        const size_t end = printed.find('\n', start);
        child.lines.push_back(printed.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    child.maxRssKb = usage.ru_maxrss;
    child.status = status;
    return child;
}

// The words of the first probe line that starts with `word`; empty if none.
inline std::vector<std::string> probeLine(const Child &child, const std::string &word)
{
    for (const std::string &line : child.lines) {
        std::vector<std::string> parts;
        size_t start = 0;
        while (start <= line.size()) {
            const size_t end = line.find(' ', start);
            parts.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        if (!parts.empty() && parts[0] == word)
            return parts;
    }
    return {};
}

// An X server of the benchmark's own, 1024x768 in 24 bits, for as long as
// the object lives. display() is empty when Xvfb could not start.
class XServer
{
public:
    XServer()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        const std::string fd = std::to_string(fds[1]);
        const char *argv[] = {
            "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp", nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int rc = posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, const_cast<char **>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (rc != 0) {
            m_pid = 0;
            close(fds[0]);
            return;
        }
        // Xvfb writes its display number once it accepts clients.
        std::string number;
        char c;
        const double start = now();
        fcntl(fds[0], F_SETFL, O_NONBLOCK);
        while (now() - start < 20) {
            const ssize_t got = read(fds[0], &c, 1);
            if (got == 1 && c == '\n')
                break;
            if (got == 1)
                number += c;
            else if (got == 0)
                break;
            else
                usleep(1000);
        }
        close(fds[0]);
        if (!number.empty())
            m_display = ":" + number;
    }
    ~XServer()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    const std::string &display() const { return m_display; }

private:
    pid_t m_pid = 0;
    std::string m_display;
};

} // namespace bench

/*
 * Times whole programs run as child processes, and steps run inside this process, by the clock
 * chosen with useClock; repeated runs are reduced to medians. Trials owns one Program and one
 * output file. warmUp runs the program once only to count its output lines; each run() spawns it
 * again and stores its seconds, processor seconds and peak resident size; timing() turns these
 * into medians. After one failed run, every later call fails. timeProgram chains these calls, and
 * timeStep does the same for a function, timed with Stopwatch.
 */
#include "BenchTiming.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryFile>

#include <algorithm>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// The process's own environment is copied into each child's, so the Program's entries are added to
// it rather than replacing it.
extern char** environ;

namespace bench
{
namespace
{

// The clock for every later run and Stopwatch; wall time unless useClock says otherwise.
Clock theClock = Clock::Wall;

double secondsOf(const timeval& t)
{
    // Example: 2 s and 500000 µs give 2.5.
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

double processorSeconds(const rusage& usage)
{
    return secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime);
}

double clockSeconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

struct Run {
    double seconds = -1;
    double cpuSeconds = 0;
    long peakKb = 0;
};

// Spawns the command once, with stdout truncated into output and stderr discarded, then waits for
// it. seconds stays -1 when the program could not start or did not exit with status 0.
Run runOnce(const QStringList& command, const QStringList& environment, const QString& output)
{
    // storage is filled completely before argv takes pointers into it, and it lives until the
    // spawn is over.
    std::vector<QByteArray> storage;
    std::vector<char*> argv;
    for (const QString& word : command)
        storage.push_back(word.toLocal8Bit());
    for (QByteArray& word : storage)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<QByteArray> envStorage;
    std::vector<char*> env;
    for (char** e = environ; *e; ++e)
        env.push_back(*e);
    for (const QString& entry : environment)
        envStorage.push_back(entry.toLocal8Bit());
    for (QByteArray& entry : envStorage)
        env.push_back(entry.data());
    env.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray path = output.toLocal8Bit();
    // O_TRUNC without O_CREAT means the output file must already exist; the Trials constructor
    // leaves it in place for this.
    posix_spawn_file_actions_addopen(&actions, 1, path.constData(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Run run;
    // The timer starts just before the spawn, so wall time covers starting the process as well as
    // waiting for it.
    const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), env.data()) == 0) {
        int status = 0;
        rusage usage{};
        // wait4 also returns the child's resource use: its user and system time, and ru_maxrss,
        // which Linux reports in kilobytes.
        wait4(pid, &status, 0, &usage);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            // With the processor clock, seconds is the child's user plus system time; with the
            // wall clock, it is the time elapsed since just before the spawn.
            run.seconds = theClock == Clock::Processor
                              ? processorSeconds(usage)
                              : static_cast<double>(clock.nsecsElapsed()) / 1e9;
            run.peakKb = usage.ru_maxrss;
            run.cpuSeconds = processorSeconds(usage);
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

// Counts lines by reading them one at a time. A last line without a newline still counts, and a
// file that cannot be opened gives 0.
int linesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    int lines = 0;
    while (!file.atEnd()) {
        file.readLine();
        ++lines;
    }
    return lines;
}

} // namespace

void useClock(Clock clock)
{
    theClock = clock;
}

Clock clockInUse()
{
    return theClock;
}

double Stopwatch::now()
{
    // CLOCK_PROCESS_CPUTIME_ID counts the processor time of every thread of this process;
    // CLOCK_MONOTONIC is wall time that never jumps back.
    return clockSeconds(theClock == Clock::Processor ? CLOCK_PROCESS_CPUTIME_ID : CLOCK_MONOTONIC);
}

double childrenProcessorSeconds()
{
    rusage usage{};
    // RUSAGE_CHILDREN counts only children that have ended and been waited for.
    getrusage(RUSAGE_CHILDREN, &usage);
    return processorSeconds(usage);
}

double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    // Example: {3, 1, 2} sorts to {1, 2, 3} and gives 2; {4, 1, 3, 2} gives (2 + 3) / 2 = 2.5. An
    // empty list gives -1, the failed value of Timing.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

Trials::Trials(Program program) : m_program(std::move(program))
{
    QTemporaryFile output;
    // The file outlives the QTemporaryFile so runOnce can open it for writing; the destructor
    // removes it.
    output.setAutoRemove(false);
    output.open();
    m_output = output.fileName();
}

Trials::~Trials()
{
    QFile::remove(m_output);
}

bool Trials::once(bool counted)
{
    if (m_failed)
        return false;
    // beforeEach runs outside the timed span, because the timer starts inside runOnce.
    if (m_program.beforeEach)
        m_program.beforeEach();
    // The other process's processor total is read before and after the run, so only its growth
    // during the run is added.
    const double otherBefore = m_program.otherCpu ? m_program.otherCpu() : 0;
    const Run run = runOnce(m_program.command, m_program.environment, m_output);
    if (run.seconds < 0) {
        m_failed = true;
        return false;
    }
    // The uncounted run records only the output's line count; its times are dropped.
    if (!counted) {
        m_lines = linesOf(m_output);
        return true;
    }
    m_seconds.push_back(run.seconds);
    m_cpu.push_back(run.cpuSeconds + (m_program.otherCpu ? m_program.otherCpu() - otherBefore : 0));
    // The peak is the largest over all counted runs, not a median.
    m_peakKb = std::max(m_peakKb, run.peakKb);
    return true;
}

bool Trials::warmUp()
{
    return once(false);
}

bool Trials::run()
{
    return once(true);
}

Timing Trials::timing() const
{
    Timing timing;
    timing.lines = m_lines;
    // One failure at any point drops every counted run: the Timing keeps seconds at -1 and carries
    // only the line count.
    if (m_failed || m_seconds.empty())
        return timing;
    timing.seconds = median(m_seconds);
    timing.cpuSeconds = median(m_cpu);
    // Integer division: 1500 KB gives 1 MB.
    timing.peakMb = m_peakKb / 1024;
    return timing;
}

Timing timeProgram(const QStringList& command, int runs, const QStringList& environment,
                   const std::function<void()>& beforeEach, const std::function<double()>& otherCpu)
{
    Trials trials({command, environment, beforeEach, otherCpu});
    if (!trials.warmUp())
        return {};
    // The first failed run stops the loop; timing() then reports the failure.
    for (int i = 0; i < runs; ++i) {
        if (!trials.run())
            break;
    }
    return trials.timing();
}

double timeStep(int runs, const std::function<void()>& step)
{
    std::vector<double> seconds;
    for (int i = 0; i < runs; ++i) {
        Stopwatch clock;
        step();
        // Each run gets its own Stopwatch. With the processor clock, it counts this process's
        // processor time during the step, including that of other threads.
        seconds.push_back(clock.seconds());
    }
    return median(seconds);
}

long peakMemoryMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is in kilobytes; dividing by 1024 rounds down to whole megabytes.
    return usage.ru_maxrss / 1024;
}

} // namespace bench

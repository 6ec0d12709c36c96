#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// Timing for the benchmarks: a program run as a whole process, or a step inside this one,
// repeated and reported by its median, so that a machine shared with other work still gives
// figures that compare.
namespace bench
{

// What the figures count. A user waits for the wall clock; on a machine shared with other work
// the wall clock also counts the waits for a processor, so the processor time (user and system,
// every thread of the process measured) stands in for it where all the work runs in the process
// measured: the embedded store, not a server, and pages already in the cache.
enum class Clock { Wall, Processor };
void useClock(Clock clock);
Clock clockInUse();

struct Timing {
    double seconds = -1;    // the median; negative when the runs failed
    double cpuSeconds = -1; // the median processor time (user and system) of the program, and of
                            // the server's work for it where the caller can tell that
    long peakMb = 0;        // the largest resident size of one run
    int lines = 0;          // lines the program wrote (of the first run)
    bool ok() const { return seconds >= 0; }
};

// One line of the benchmark table.
struct Figure {
    QString name;
    double ours = -1;
    double best = -1;
    QString goal;
    std::optional<bool> met;
};

// A program to time: its command, "NAME=value" entries added to this process's environment,
// what runs before every run, untimed (to put back what a run changed), and a running total of
// processor seconds spent elsewhere for it (a database server's), whose growth during a run
// counts to the run's processor time.
struct Program {
    QStringList command;
    QStringList environment;
    std::function<void()> beforeEach;
    std::function<double()> otherCpu;
};

// The runs of one program, gathered into a Timing; its output goes to a file whose lines are
// counted. Two programs whose runs take turns meet the same load of a shared machine.
class Trials
{
public:
    explicit Trials(Program program);
    ~Trials();
    // One run not counted (it reads the files in); false when it failed.
    bool warmUp();
    // One counted run; false when it failed, after which the timing stays failed.
    bool run();
    Timing timing() const;

private:
    bool once(bool counted);
    Program m_program;
    QString m_output;
    bool m_failed = false;
    int m_lines = 0;
    long m_peakKb = 0;
    std::vector<double> m_seconds;
    std::vector<double> m_cpu;
};

// Runs the program `runs` times after one run that is not counted.
Timing timeProgram(const QStringList& command, int runs,
                   const QStringList& environment = QStringList(),
                   const std::function<void()>& beforeEach = {},
                   const std::function<double()>& otherCpu = {});

// The median of `runs` timings of a step of this process.
double timeStep(int runs, const std::function<void()>& step);

// The largest resident size of this process so far.
long peakMemoryMb();

// Seconds of the clock in use since it was made; with the processor clock, of this process.
class Stopwatch
{
public:
    Stopwatch() : m_start(now()) {}
    double seconds() const { return now() - m_start; }

private:
    static double now();
    double m_start;
};

// Processor seconds of every program this process has waited for so far.
double childrenProcessorSeconds();

double median(std::vector<double> values);

} // namespace bench

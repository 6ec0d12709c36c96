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
    double seconds = -1; // the median; negative when the runs failed
    long peakMb = 0;     // the largest resident size of one run
    int lines = 0;       // lines the program wrote (of the first run)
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

// Runs the program `runs` times after one run that is not counted; its output goes to a file
// whose lines are counted. `environment` entries are "NAME=value" added to this process's.
// `beforeEach`, when given, runs before every run, untimed (to put back what a run changed).
Timing timeProgram(const QStringList& command, int runs,
                   const QStringList& environment = QStringList(),
                   const std::function<void()>& beforeEach = {});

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

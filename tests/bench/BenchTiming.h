#pragma once

#include <QElapsedTimer>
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

class Stopwatch
{
public:
    Stopwatch() { m_clock.start(); }
    double seconds() const { return static_cast<double>(m_clock.nsecsElapsed()) / 1e9; }

private:
    QElapsedTimer m_clock;
};

double median(std::vector<double> values);

} // namespace bench

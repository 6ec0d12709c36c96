#pragma once

#include "results/CommandSet.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace soak
{

// The searches the workstations run: each opens one kind of result window.
struct Probe {
    enum class Window { GradeTable, Designation, Standard, Composition };
    Window window;
    QString countries; // the country choice `pom`: "*" or a disjunction of zeme= terms
    QStringList criteria;
    QString name() const;
};

const std::vector<Probe>& probes();

using FailureSink = std::function<void(const QString& description)>;

// The window of a probe after its search, or null when the search found nothing (which is no
// failure). Every failure the window reports, from its search on, goes to failed.
std::unique_ptr<results::CommandSet> openProbe(const Probe& probe, results::WindowContext context,
                                               const FailureSink& failed);

// "CZE 12" for every row the window shows, in its order.
QStringList shownRows(results::CommandSet& window);

} // namespace soak

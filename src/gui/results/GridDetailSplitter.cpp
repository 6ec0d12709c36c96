#include "results/GridDetailSplitter.h"

#include "app/Settings.h"
#include "results/ResultWindowBase.h"

#include <QEvent>

#include <algorithm>

namespace
{

// Neither part may be squeezed to nothing by a stored value.
constexpr int LeastShare = 100;
constexpr int MostShare = 900;

// 0 when the kind has no share until the user moves the split.
int shareOf(const QString& stored, app::SettingKey key)
{
    bool ok = false;
    const int share = stored.trimmed().toInt(&ok);
    if (!ok)
        return QString::fromUtf8(app::definitionOf(key).fixedDefault).toInt();
    return std::clamp(share, LeastShare, MostShare);
}

} // namespace

GridDetailSplitter::GridDetailSplitter(ResultWindowBase& window, QWidget* gridPart,
                                       QWidget* detailPart, app::SettingKey share)
    : QSplitter(Qt::Vertical, &window), m_settings(window.host().settings()), m_key(share),
      m_share(shareOf(m_settings ? m_settings->value(share)
                                 : QString::fromUtf8(app::definitionOf(share).fixedDefault),
                      share))
{
    setObjectName(QStringLiteral("gridDetailSplit"));
    setChildrenCollapsible(false);
    addWidget(gridPart);
    addWidget(detailPart);
    // Without a share the pane keeps the height it asks for and the grid takes the rest.
    setStretchFactor(0, 1);
    setStretchFactor(1, 0);
    // Only the user moves the split: setting the sizes sends no signal.
    connect(this, &QSplitter::splitterMoved, this, &GridDetailSplitter::rememberShare);
}

bool GridDetailSplitter::event(QEvent* event)
{
    const bool handled = QSplitter::event(event);
    // The detail pane shown again, or the splitter shown for the first time: the splitter has
    // shared the height by its own rule, the grid takes its share back.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)
        applyShare();
    return handled;
}

void GridDetailSplitter::resizeEvent(QResizeEvent* event)
{
    QSplitter::resizeEvent(event);
    applyShare();
}

void GridDetailSplitter::applyShare()
{
    if (m_share == 0 || count() < 2 || widget(0)->isHidden() || widget(1)->isHidden())
        return;
    const int room = height() - handleWidth();
    if (room <= 0)
        return;
    const int grid = room * m_share / 1000;
    if (sizes() != QList<int>{grid, room - grid})
        setSizes({grid, room - grid});
}

void GridDetailSplitter::rememberShare()
{
    const QList<int> parts = sizes();
    if (parts.size() < 2 || parts[0] + parts[1] <= 0)
        return;
    m_share = std::clamp(parts[0] * 1000 / (parts[0] + parts[1]), LeastShare, MostShare);
    if (m_settings)
        m_settings->setValue(m_key, QString::number(m_share));
}

#pragma once

#include "app/SettingKey.h"

#include <QSplitter>

class ResultWindowBase;

namespace app
{
class Settings;
}

// The split between a result window's grid and the detail pane under it. The grid keeps its
// share of the height while the window changes size and the pane comes and goes; the share the
// user moves the split to is kept, and the next window of the same kind starts with it.
class GridDetailSplitter : public QSplitter
{
    Q_OBJECT
public:
    // gridPart: the grid with what belongs to it (counters, captions); share: where the window
    // kind keeps its share, through the settings of the window's host.
    GridDetailSplitter(ResultWindowBase& window, QWidget* gridPart, QWidget* detailPart,
                       app::SettingKey share);

    // The grid's share of the height, in thousandths; 0 while the kind has none (its pane asks
    // for its height).
    int gridShare() const { return m_share; }

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyShare();
    void rememberShare();

    app::Settings* m_settings; // null: the share is this window's only
    app::SettingKey m_key;
    int m_share;
};

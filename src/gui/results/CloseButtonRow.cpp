/*
 * Builds a result window's bottom row: the counters take all the stretch, and the close button
 * sits at the right, named, given the focus highlight and wired to onClose.
 */
#include "results/CloseButtonRow.h"

#include "controls/FocusHighlight.h"

#include <QHBoxLayout>
#include <QPushButton>

QHBoxLayout* counterRowWithCloseButton(QWidget* counters, QPushButton* close,
                                       const std::function<void()>& onClose)
{
    close->setObjectName(QStringLiteral("SSCommand1"));
    controls::FocusHighlight::attach(close, close);
    QObject::connect(close, &QPushButton::clicked, close, onClose);
    auto* row = new QHBoxLayout;
    row->addWidget(counters, 1);
    row->addWidget(close);
    return row;
}

/*
 * A page that lists the diagrams of one grade, shows the chosen one and can print it on A4 or
 * export it. load reads the list from the database and keeps the connection, and choose reads the
 * chosen diagram's image bytes through that connection. Those bytes in m_picture are shared by
 * display, print and export. The Print and Export buttons are enabled only while the bytes decode
 * to a picture.
 */
#include "mechanical/DiagramPage.h"

#include "app/TextTable.h"
#include "controls/TOption.h"
#include "controls/Twips.h"
#include "controls/usrPWScr.h"
#include "widgets/FrmMBox.h"
#include "widgets/SaveFileDialog.h"

#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace
{

// The width of the usage text beside the picture, as wide as the print options.
constexpr int UsageWidthTwips = 3000;

} // namespace

DiagramPage::DiagramPage(QWidget* parent)
    : QWidget(parent), m_caption(new QLabel(this)), m_usage(new QLabel(this)),
      m_list(new QComboBox(this)), m_view(new controls::usrPWScr(this)),
      m_portrait(new controls::TOption(this)), m_landscapeOption(new controls::TOption(this)),
      m_export(new QPushButton(this)), m_print(new QPushButton(this))
{
    m_caption->setObjectName(QStringLiteral("lblDiag"));
    m_list->setObjectName(QStringLiteral("cmbDiag"));
    m_usage->setObjectName(QStringLiteral("rtfPouziti"));
    m_usage->setWordWrap(true);
    m_usage->setTextFormat(Qt::PlainText);
    m_usage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_view->setObjectName(QStringLiteral("usrPicDiag"));
    m_portrait->setObjectName(QStringLiteral("optVyska"));
    m_landscapeOption->setObjectName(QStringLiteral("optSirka"));
    m_export->setObjectName(QStringLiteral("cmdExport"));
    m_print->setObjectName(QStringLiteral("cmdTisk"));

    auto* layout = new QGridLayout(this);
    // The picture spans all seven rows of the stretching first column. The controls stack in the
    // second column, and the usage text takes the spare height.
    layout->addWidget(m_view, 0, 0, 7, 1);
    layout->addWidget(m_caption, 0, 1);
    layout->addWidget(m_list, 1, 1);
    layout->addWidget(m_portrait, 2, 1);
    layout->addWidget(m_landscapeOption, 3, 1);
    layout->addWidget(m_export, 4, 1);
    layout->addWidget(m_print, 5, 1);
    layout->addWidget(m_usage, 6, 1);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(6, 1);
    // The usage text wraps in the column of the controls and leaves the picture its room.
    m_usage->setMaximumWidth(controls::twips(*this, UsageWidthTwips));

    connect(m_list, &QComboBox::currentIndexChanged, this, &DiagramPage::choose);
    connect(m_portrait, &controls::TOption::clicked, this, [this] { setLandscape(false); });
    connect(m_landscapeOption, &controls::TOption::clicked, this, [this] { setLandscape(true); });
    connect(m_export, &QPushButton::clicked, this, &DiagramPage::exportPicture);
    connect(m_print, &QPushButton::clicked, this, &DiagramPage::print);
    // The page starts in portrait, translated, and cleared with its controls disabled until load
    // succeeds.
    setLandscape(false);
    retranslate();
    clear();
}

void DiagramPage::retranslate()
{
    m_caption->setText(app::txt(299));
    m_portrait->setCaption(app::txt(315));
    m_landscapeOption->setCaption(app::txt(316));
    m_export->setText(QStringLiteral("Export"));
    m_print->setText(app::txt(313));
    // The loop stops at the shorter of the combo and the entry list, since clear can leave either
    // empty.
    for (int i = 0; i < m_list->count() && i < static_cast<int>(m_entries.size()); ++i)
        m_list->setItemText(i, m_entries[i].caption);
}

void DiagramPage::setLandscape(bool landscape)
{
    m_landscape = landscape;
    m_portrait->setValue(!landscape);
    m_landscapeOption->setValue(landscape);
    // The two options act as a pair: the chosen one is checked and drawn in blue.
    m_portrait->setForeColor(landscape ? Qt::black : Qt::blue);
    m_landscapeOption->setForeColor(landscape ? Qt::blue : Qt::black);
}

void DiagramPage::clear()
{
    // Signals are blocked so that emptying the combo does not run choose.
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    m_usage->clear();
    m_entries.clear();
    m_picture.clear();
    m_view->setPicture(QPixmap());
    m_view->hide();
    m_list->setEnabled(false);
    m_print->setEnabled(false);
    m_export->setEnabled(false);
}

bool DiagramPage::load(db::Connection& connection, const QString& zeme, const QString& norma,
                       const QString& znacka, const QString& jazykData)
{
    clear();
    // Only a pointer to the connection is kept. choose uses it later, so the connection must
    // outlive the page or the next load.
    m_connection = &connection;
    m_zeme = zeme;
    m_norma = norma;
    m_znacka = znacka;
    try {
        const mechanical::DiagramList list = mechanical::readDiagramList(connection, znacka);
        m_entries = list.entries;
        if (!m_entries.empty() && !list.usage.isEmpty())
            m_usage->setText(mechanical::readUsageText(connection, jazykData, list.usage));
    } catch (const std::exception&) {
        m_entries.clear();
        m_usage->clear();
    }
    QPalette palette = m_caption->palette();
    palette.setColor(QPalette::WindowText, m_entries.empty() ? Qt::black : Qt::blue);
    m_caption->setPalette(palette);
    if (m_entries.empty())
        return false;
    {
        // The combo is filled with signals blocked, so it takes index 0 silently.
        // setCurrentIndex(0) then changes nothing, which is why choose(0) is called directly.
        const QSignalBlocker quiet(m_list);
        for (const mechanical::DiagramEntry& entry : m_entries)
            m_list->addItem(entry.caption);
    }
    m_list->setEnabled(true);
    m_list->setCurrentIndex(0);
    choose(0);
    return true;
}

bool DiagramPage::choose(int index)
{
    // Everything from the previous diagram is dropped first, so a failed read leaves nothing from
    // it on show.
    m_view->hide();
    m_view->setPicture(QPixmap());
    m_picture.clear();
    m_print->setEnabled(false);
    m_export->setEnabled(false);
    if (!m_connection || index < 0 || index >= static_cast<int>(m_entries.size()))
        return false;
    try {
        m_picture = mechanical::readDiagramImage(*m_connection, m_entries[index].name);
    } catch (const std::exception&) {
        m_picture.clear();
    }
    QPixmap pixmap;
    // An empty read or bytes that do not decode leave the view hidden and the buttons disabled.
    if (m_picture.isEmpty() || !pixmap.loadFromData(m_picture))
        return false;
    m_view->setPicture(pixmap);
    m_view->show();
    m_print->setEnabled(true);
    m_export->setEnabled(true);
    return true;
}

void DiagramPage::printTo(QPrinter& printer) const
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(m_landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter painter(&printer);
    const QRect page = painter.viewport();
    const QString heading = app::txt(300) + QStringLiteral(": ") + m_zeme + QStringLiteral(" - ") +
                            m_znacka + QLatin1Char('\n') + m_norma;
    QRect text = painter.boundingRect(page, Qt::AlignLeft | Qt::AlignTop, heading);
    // The heading is printed even when the picture cannot be decoded.
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop, heading);
    QImage image;
    image.loadFromData(m_picture);
    if (image.isNull())
        return;
    // 250 twips below the heading, scaled down only where the page is too small for it.
    const int gap = printer.resolution() / 6;
    const QRect room(page.left(), text.bottom() + gap, page.width(),
                     page.height() - text.height() - gap);
    // The picture fits the room below the heading, keeping its aspect ratio, and is never larger
    // than its pixels at 96 dpi. At a 1200 dpi printer, an 800 by 600 image is capped at 10000 by
    // 7500 device pixels.
    const QSize size = image.size()
                           .scaled(room.size(), Qt::KeepAspectRatio)
                           .boundedTo(image.size() * (printer.resolution() / 96.0));
    painter.drawImage(QRect(room.topLeft(), size), image);
}

void DiagramPage::print()
{
    QPrinter printer(QPrinter::HighResolution);
    // The orientation is set before the dialog so the dialog opens with it. printTo sets it again
    // from the page's option.
    printer.setPageOrientation(m_landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        printTo(printer);
}

void DiagramPage::exportPicture()
{
    if (m_picture.isEmpty())
        return;
    const QString path = gui::askSaveFileName(this, QStringLiteral("Export"), m_exportFolder,
                                              mechanical::diagramFileName(m_znacka),
                                              QStringLiteral("jpeg images (*.jpg)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    // A failed open or a short write shows a message. A successful write shows none.
    if (!file.open(QIODevice::WriteOnly) || file.write(m_picture) != m_picture.size()) {
        ShowMessage(this, app::txt(2125), 3, app::txt(100));
        return;
    }
}

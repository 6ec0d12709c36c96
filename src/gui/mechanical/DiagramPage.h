#pragma once

#include "mechanical/Diagrams.h"

#include <QByteArray>
#include <QWidget>

class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;

namespace controls
{
class TOption;
class usrPWScr;
} // namespace controls
namespace db
{
class Connection;
}

// Tab 4 of the mechanical-properties window: the grade's diagrams (`cmbDiag`), the one chosen in
// the scrolling picture view (`usrPicDiag`), its print on A4 in either orientation and its
// export. The window's own copy of the picture is what it prints and exports.
class DiagramPage : public QWidget
{
    Q_OBJECT
public:
    explicit DiagramPage(QWidget* parent = nullptr);

    // The grade whose diagrams the page shows: zem, norma, značka, with the usage text of its
    // diagram row in the data language. False when it has none (the list, the usage and the
    // picture are then empty).
    bool load(db::Connection& connection, const QString& zeme, const QString& norma,
              const QString& znacka, const QString& jazykData);
    void clear();
    void retranslate();
    void setExportFolder(const QString& folder) { m_exportFolder = folder; }

    QComboBox* list() const { return m_list; }
    QLabel* usage() const { return m_usage; }
    controls::usrPWScr* pictureView() const { return m_view; }
    const QByteArray& picture() const { return m_picture; }
    bool landscape() const { return m_landscape; }
    void setLandscape(bool landscape);

    // Shows the diagram of that entry; false when its picture cannot be read.
    bool choose(int index);
    // The heading (text 300 ": " zem " - " značka, then the standard) and the picture.
    void printTo(QPrinter& printer) const;
    // `cmdExport`: the save dialog proposes the designation without blanks; a cancel copies
    // nothing, a failure says text 2125.
    void exportPicture();

private:
    void print();

    db::Connection* m_connection = nullptr;
    QLabel* m_caption;
    QLabel* m_usage;
    QComboBox* m_list;
    controls::usrPWScr* m_view;
    controls::TOption* m_portrait;
    controls::TOption* m_landscapeOption;
    QPushButton* m_export;
    QPushButton* m_print;
    std::vector<mechanical::DiagramEntry> m_entries;
    QByteArray m_picture;
    QString m_zeme;
    QString m_norma;
    QString m_znacka;
    QString m_exportFolder;
    bool m_landscape = false;
};

#pragma once

#include "mechanical/PropertyTable.h"

#include <QWidget>

class QLabel;
class QPrinter;
class QPushButton;
class QTableWidget;
class QTextEdit;

// A property table of the mechanical-properties window (`tdbMech` on tab 2, `tdbTep` on tab 3):
// three columns (property, value, note), the note of the chosen line in a box below, and the
// export, preview and print buttons of the table.
class PropertyTablePage : public QWidget
{
    Q_OBJECT
public:
    // Object names of the controls, as the window names them.
    struct Names {
        const char* grid;
        const char* noteLabel;
        const char* noteBox;
        const char* exportButton;
        const char* previewButton;
        const char* printButton;
    };
    PropertyTablePage(const Names& names, QWidget* parent = nullptr);

    void showLines(const std::vector<mechanical::PropertyLine>& lines, const QString& heading);
    void clear();
    bool hasLines() const { return !m_lines.empty(); }
    const std::vector<mechanical::PropertyLine>& lines() const { return m_lines; }
    QTableWidget* table() const { return m_table; }
    QTextEdit* noteBox() const { return m_note; }
    // The buttons follow whether a table is there to print; the window disables them while a
    // choice in its tree is pending.
    void setOutputEnabled(bool enabled);
    void retranslate();

    // The table as the printer gets it: the same document as the export.
    void printTo(QPrinter& printer) const;
    // The folder the save dialog of the export starts in.
    void setExportFolder(const QString& folder) { m_exportFolder = folder; }
    // `cmdExport…`: the save dialog in the export folder; writes UTF-8 HTML. A cancel writes
    // nothing and says nothing; a failure says text 2125.
    void exportTable();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fitPropertyColumn();
    void showNoteOf(int row);
    void preview();
    void print();

    QTableWidget* m_table;
    QLabel* m_noteLabel;
    QTextEdit* m_note;
    QPushButton* m_export;
    QPushButton* m_preview;
    QPushButton* m_print;
    std::vector<mechanical::PropertyLine> m_lines;
    QString m_heading;
    QString m_exportFolder;
};

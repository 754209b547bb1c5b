// SPDX-License-Identifier: MIT
#include "app/routewindow.h"
#include "export/file_failure.h"

#include "app/design_widgets.h"
#include "app/mainform.h"
#include "app/outline_dialog.h"
#include "export/sheet_outline.h"
#include "numbering/exact_angle.h"
#include "numbering/numbering_system.h"
#include "platform/beep.h"
#include "platform/named_colours.h"
#include "session/numbering_words.h"
#include "walkthrough/step_plan.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace quadrivo {

namespace {

// What the dialogs offer: "trek-sheets.csv" in the route's own folder, not the one the program
// was started from.
QString besideRoute(const QString &route, const QString &suffix)
{
    // completeBaseName drops the last suffix only, so "/maps/day.1.gpx" with ".csv" gives
    // "/maps/day.1-sheets.csv".
    const QFileInfo info(route);
    return info.dir().filePath(info.completeBaseName() + "-sheets" + suffix);
}

} // namespace

// Builds the controls without their texts, connects them, and only then fills them. fillScales has
// to come before retranslate, because the summary line looks up the facts of the current series
// and needs a scale to be chosen by then.
RouteWindow::RouteWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName("RouteWindow");
    resize(420, 480);
    auto *layout = new QVBoxLayout(this);
    auto *choices = new QHBoxLayout;
    m_seriesLabel = new QLabel(this);
    SeriesChoice = new QComboBox(this);
    SeriesChoice->setObjectName("RouteSeriesChoice");
    // One blank item for each numbering system, named later by retranslate. An item's position is
    // its index into NumberingSystems, and fillScales, select and retranslate all count on that,
    // so the items must not be sorted or filtered.
    for (size_t i = 0; i < NumberingSystems.size(); ++i)
        SeriesChoice->addItem(QString());
    m_seriesLabel->setBuddy(SeriesChoice);
    m_scaleLabel = new QLabel(this);
    ScaleChoice = new QComboBox(this);
    ScaleChoice->setObjectName("RouteScaleChoice");
    m_scaleLabel->setBuddy(ScaleChoice);
    choices->addWidget(m_seriesLabel);
    choices->addWidget(SeriesChoice);
    choices->addSpacing(12);
    choices->addWidget(m_scaleLabel);
    choices->addWidget(ScaleChoice, 1);
    layout->addLayout(choices);

    Summary = new QLabel(this);
    Summary->setWordWrap(true);
    layout->addWidget(Summary);
    SheetList = new QTableWidget(0, 3, this);
    SheetList->setObjectName("SheetList");
    SheetList->setSelectionBehavior(QAbstractItemView::SelectRows);
    SheetList->setSelectionMode(QAbstractItemView::SingleSelection);
    SheetList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SheetList->verticalHeader()->hide();
    SheetList->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(SheetList, 1);
    Note = new QLabel(this);
    Note->setWordWrap(true);
    Note->hide();
    setTextColour(Note, clGray);
    layout->addWidget(Note);

    auto *buttons = new QHBoxLayout;
    WalkBtn = new QPushButton(this);
    WalkBtn->setObjectName("WalkBtn");
    SaveListBtn = new QPushButton(this);
    SaveListBtn->setObjectName("SaveListBtn");
    SaveSheetsBtn = new QPushButton(this);
    SaveSheetsBtn->setObjectName("SaveSheetsBtn");
    CloseBtn = new QPushButton(this);
    CloseBtn->setObjectName("RouteCloseBtn");
    buttons->addWidget(WalkBtn);
    buttons->addWidget(SaveListBtn);
    buttons->addWidget(SaveSheetsBtn);
    buttons->addStretch(1);
    buttons->addWidget(CloseBtn);
    layout->addLayout(buttons);

    // activated fires for a choice the user makes, not for setCurrentIndex. So select and
    // fillScales can move both combos without covering the route again, and their callers decide
    // when to recompute.
    connect(SeriesChoice, &QComboBox::activated, this, [this] {
        fillScales();
        recompute();
    });
    connect(ScaleChoice, &QComboBox::activated, this, [this] { recompute(); });
    connect(WalkBtn, &QPushButton::clicked, this, [this] { walkRow(SheetList->currentRow()); });
    // Enter or a double click reaches rows that the Walkthrough button is disabled for, hence the
    // beep when walkRow refuses.
    connect(SheetList, &QTableWidget::itemActivated, this, [this](QTableWidgetItem *item) {
        if (!walkRow(item->row()))
            Beep();
    });
    // The row "-" has no sheet to walk through.
    connect(SheetList, &QTableWidget::currentCellChanged, this, [this] { walkable(); });
    connect(SaveListBtn, &QPushButton::clicked, this, [this] { saveList(); });
    connect(SaveSheetsBtn, &QPushButton::clicked, this, [this] { saveSheets(); });
    connect(CloseBtn, &QPushButton::clicked, this, &QWidget::close);
    // A plain QWidget, unlike a QDialog, does not close on Esc by itself.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    fillScales();
    retranslate();
}

RouteWindow::~RouteWindow() = default;

void RouteWindow::fillScales()
{
    const int system = std::max(SeriesChoice->currentIndex(), 0);
    // Read before clear(), which empties the combo and would leave series() returning 0.
    const SheetSeries before = series();
    ScaleChoice->clear();
    for (const SeriesFacts &facts : NumberingSystems[size_t(system)].Series)
        ScaleChoice->addItem(QString::fromLatin1(facts.ScaleName), facts.Series);
    // The scale kept where the other series has it; 1:50,000 else, the trekker's sheet.
    int index = -1;
    // The two systems number their series differently, so the old scale is looked for by its name.
    // With 1:250,000 chosen, a change of system stays on 1:250,000 if the new list has an entry of
    // that name; otherwise index stays -1. string_view compares the characters, not the addresses.
    if (const SeriesFacts *old = FactsOf(before))
        for (int i = 0; i < ScaleChoice->count(); ++i)
            if (std::string_view(FactsOf(ScaleChoice->itemData(i).toInt())->ScaleName) ==
                old->ScaleName)
                index = i;
    if (index < 0)
        index = ScaleChoice->findData(TrekSeriesOf(system));
    // findData gives -1 when it finds nothing; the first scale is then taken, so that a scale is
    // always current once the list has entries.
    ScaleChoice->setCurrentIndex(std::max(index, 0));
}

SheetSeries RouteWindow::series() const
{
    // 0 stands for no series: the combo is not made yet, or has no current item.
    return ScaleChoice ? ScaleChoice->currentData().toInt() : 0;
}

void RouteWindow::setRoute(RouteCover route)
{
    m_route = std::move(route);
    // Covered already (the main window covers it to tell a fault at once): listed at that
    // series as it is, not covered again.
    if (m_route.series) {
        // select changes the combos only, so the result that came with the route is still the one
        // fillList shows.
        select(SystemIndexOf(m_route.series), m_route.series);
        fillList();
    } else {
        recompute();
    }
}

void RouteWindow::choose(int system, SheetSeries series)
{
    select(system, series);
    recompute();
}

void RouteWindow::select(int system, SheetSeries series)
{
    // The system goes first, since fillScales reads it to decide which scales to offer. A series
    // that is not among them leaves the scale fillScales settled on.
    SeriesChoice->setCurrentIndex(system);
    fillScales();
    const int index = ScaleChoice->findData(series);
    if (index >= 0)
        ScaleChoice->setCurrentIndex(index);
}

void RouteWindow::recompute()
{
    // Before a route is set the combos can still be used; there is just nothing to cover.
    if (m_route.path.isEmpty())
        return;
    // The rows, the note, the summary and the buttons are all taken from m_route, so a new cover
    // has to be followed by fillList or the window shows the previous one.
    CoverRoute(m_route, series());
    fillList();
}

void RouteWindow::fillList()
{
    const CoverResult &r = m_route.result;
    // Deletes the old items, which the table owns. A route with a fault therefore ends with an
    // empty list, the fault shown in the note.
    SheetList->setRowCount(0);
    const bool ok = m_route.fault.isEmpty();
    if (ok) {
        // There can be more rows than sheets. walkRow and walkable use the row number as an index
        // into Sheets, so the sheets must come first and in the same order: with 5 sheets and a
        // "-" row, rows 0 to 4 can be walked and row 5 cannot.
        const std::vector<const SheetCover *> rows = coverRows(r);
        SheetList->setRowCount(int(rows.size()));
        for (int i = 0; i < int(rows.size()); ++i) {
            const SheetCover &sheet = *rows[size_t(i)];
            const QString cells[3] = {QString::fromStdString(sheet.Sheet.Normalised),
                                      coverMeasureShown(r, sheet), QString::number(sheet.Features)};
            for (int c = 0; c < 3; ++c) {
                auto *item = new QTableWidgetItem(cells[c]);
                if (c > 0)
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                SheetList->setItem(i, c, item);
            }
        }
        // With a row current from the start, the Walkthrough button works without a click in the
        // list.
        if (SheetList->rowCount() > 0)
            SheetList->setCurrentCell(0, 0);
    }
    const QString note = ok ? coverBeyondNote(r) : m_route.fault;
    Note->setText(note);
    Note->setVisible(!note.isEmpty());
    // Called here as well as from currentCellChanged, because an emptied list or a fault must
    // disable the button even if the current cell did not change.
    walkable();
    // A list without sheets can still be saved as CSV, but outlines need at least one sheet.
    SaveListBtn->setEnabled(ok);
    SaveSheetsBtn->setEnabled(ok && !r.Sheets.empty());
    // Last, since the heading of the second column follows the measure of the new result and the
    // summary its number of sheets.
    retranslate();
}

void RouteWindow::walkable()
{
    // currentRow is -1 when no cell is current.
    const int row = SheetList->currentRow();
    WalkBtn->setEnabled(m_route.fault.isEmpty() && row >= 0 &&
                        row < int(m_route.result.Sheets.size()));
}

bool RouteWindow::walkRow(int row)
{
    const CoverResult &r = m_route.result;
    if (row < 0 || row >= int(r.Sheets.size()))
        return false;
    // The system sent along comes from the combo. It matches the rows because each change of the
    // choices is followed by a refill of the list.
    const SheetCover &sheet = r.Sheets[size_t(row)];
    // The sample lies on the sheet by the numbering's own rule, so its second does too.
    emit walkthroughRequested(HoldingSecond(sheet.Sample.Latitude),
                              HoldingSecond(sheet.Sample.Longitude), SystemIndexOf(series()));
    return true;
}

bool RouteWindow::saveList(QString fileName)
{
    if (!m_route.fault.isEmpty())
        return false;
    if (fileName.isEmpty()) {
        fileName =
            QFileDialog::getSaveFileName(this, tr("Save the list of sheets"),
                                         besideRoute(m_route.path, ".csv"), tr("CSV (*.csv)"));
        // The dialog was cancelled: false, but with no message.
        if (fileName.isEmpty())
            return false;
        // Only for a name from the dialog: "trek" becomes "trek.csv", "trek.txt" stays. A name
        // passed in by the caller is used as given.
        if (QFileInfo(fileName).suffix().isEmpty())
            fileName += ".csv";
    }
    // QSaveFile writes to a temporary file and replaces the target in commit(), so a failed save
    // leaves an earlier list intact.
    QSaveFile file(fileName);
    const QByteArray text = coverCsv(m_route.result).toUtf8();
    // The size compared is that of the UTF-8 bytes, so a partial write counts as a failure and is
    // never committed.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        // The reason is taken from the file while it still holds the error, before the writing is
        // cancelled.
        const QString reason = FileFailureText(file, FileAccess::Write);
        file.cancelWriting();
        QMessageBox::critical(this, QApplication::applicationName(),
                              tr("Cannot save the list in \"%1\": %2.").arg(fileName, reason));
        return false;
    }
    return true;
}

bool RouteWindow::saveSheets(QString fileName)
{
    if (!m_route.fault.isEmpty() || m_route.result.Sheets.empty())
        return false;
    if (fileName.isEmpty()) {
        fileName = AskOutlineFileName(this, tr("Save the sheets' outlines"),
                                      besideRoute(m_route.path, ".geojson"));
        if (fileName.isEmpty())
            return false;
    }
    // Only the sheets' identities are needed for outlines; the measures and sample points stay
    // behind.
    std::vector<SheetLookup> sheets;
    for (const SheetCover &sheet : m_route.result.Sheets)
        sheets.push_back(sheet.Sheet);
    QString reason;
    int leftOut = 0;
    if (!SaveSheetOutlines(sheets, fileName, {sheetNumberFaultText, datumFaultText}, reason,
                           leftOut)) {
        QMessageBox::critical(this, QApplication::applicationName(),
                              tr("Cannot save the outlines in \"%1\": %2.").arg(fileName, reason));
        return false;
    }
    // Sheets left out do not make the save a failure: the file is written, the user is told how
    // many are missing, and the result is true.
    if (leftOut > 0)
        QMessageBox::information(
            this, QApplication::applicationName(),
            leftOut == 1 ? tr("One sheet beyond mainland India and Nepal cannot be placed in "
                              "WGS 84 and was left out.")
                         : tr("%n sheets beyond mainland India and Nepal cannot be placed in "
                              "WGS 84 and were left out.",
                              nullptr, leftOut));
    return true;
}

void RouteWindow::closeEvent(QCloseEvent *event)
{
    // The base class runs first and may leave the event ignored; closed() is emitted only if the
    // window really closes.
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

void RouteWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Needed on its own for a window without a route, where nothing is recomputed. With a
        // route, fillList calls retranslate again and puts the selection back on the first row.
        retranslate();
        // The note's words are the session's: made again in the language installed.
        if (!m_route.path.isEmpty())
            recompute();
    }
    QWidget::changeEvent(event);
}

void RouteWindow::retranslate()
{
    const QString name = QFileInfo(m_route.path).fileName();
    setWindowTitle(name.isEmpty() ? tr("Sheets of a route") : tr("Sheets of %1").arg(name));
    m_seriesLabel->setText(tr("S&eries:"));
    // The names of the systems are translated in the main window's context, so they are looked up
    // through TMainForm::tr and not this class's own tr.
    for (int i = 0; i < SeriesChoice->count(); ++i)
        SeriesChoice->setItemText(i,
                                  TMainForm::tr(SystemWordsOf(NumberingSystems[size_t(i)]).choice));
    m_scaleLabel->setText(tr("S&cale:"));
    SeriesChoice->setAccessibleName(tr("Series"));
    ScaleChoice->setAccessibleName(tr("Scale"));
    const CoverMeasure measure = m_route.result.Measure;
    SheetList->setHorizontalHeaderLabels({tr("Sheet"),
                                          measure == CoverMeasure::Length      ? tr("km")
                                          : measure == CoverMeasure::AreaShare ? tr("Area %")
                                                                               : tr("Points"),
                                          tr("Features")});
    SheetList->setAccessibleName(tr("Sheets the file's features touch"));
    SheetList->setToolTip(tr("Enter or a double click runs the walkthrough for a point of the "
                             "route on the sheet"));
    const int count = int(m_route.result.Sheets.size());
    if (!m_route.fault.isEmpty()) {
        Summary->setText(tr("No sheets can be listed."));
    } else {
        const QString scale = QString::fromLatin1(FactsOf(series())->ScaleName);
        // The singular has its own text because %n without a loaded translation only inserts the
        // number and would read "1 sheets".
        QString text = count == 1 ? tr("One sheet at %1.").arg(scale)
                                  : tr("%n sheets at %1.", nullptr, count).arg(scale);
        if (measure == CoverMeasure::Length) {
            // Metres to kilometres with two decimals: 8500 is shown as "8.50".
            const double metres = coverMetres(m_route.result);
            text += " " + tr("%1 km of route in all.").arg(QString::number(metres / 1000, 'f', 2));
        }
        Summary->setText(text);
    }
    WalkBtn->setText(tr("&Walkthrough"));
    WalkBtn->setToolTip(
        tr("Run the walkthrough for a point of the route on the sheet chosen (Alt+W, Enter)"));
    SaveListBtn->setText(tr("Save &list…"));
    SaveListBtn->setToolTip(tr("Save the list as a CSV file (Alt+L)"));
    SaveSheetsBtn->setText(tr("Save &outlines…"));
    SaveSheetsBtn->setToolTip(
        tr("Save the outlines of the sheets as GeoJSON or KML for a GIS (Alt+O)"));
    CloseBtn->setText(tr("Close"));
    CloseBtn->setToolTip(tr("Close this window (Esc)"));
}

} // namespace quadrivo

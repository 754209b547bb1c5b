// SPDX-License-Identifier: MIT
#include "app/input_panel.h"

#include "app/design_widgets.h"
#include "app/digitedit.h"
#include "app/mainform.h"
#include "numbering/field_parse.h"
#include "platform/named_colours.h"
#include "session/place_search_model.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>

namespace quadrivo {

namespace {

// One of the six number fields: which angle it belongs to, which part of it, and where it stands
// in the group box. The allowed range is looked up from the first two.
struct InputField {
    bool latitude;
    int part; // 0 degrees, 1 minutes, 2 seconds
    QPoint pos;
    FieldRange range() const { return FieldRangeOf(latitude, part); }
};

// The index into this table is the field number used throughout: 0 to 2 are latitude, 3 to 5
// longitude, and Edits follows the same order. Changing the order changes which part of the point
// each edit shows and reads.
const InputField kFields[6] = {
    {true, 0, {86, 30}},  {true, 1, {145, 32}},  {true, 2, {211, 32}},
    {false, 0, {86, 64}}, {false, 1, {145, 64}}, {false, 2, {211, 64}},
};

// The list's rows of words ("No place is called …. Did you mean:") take no selection, and the
// list's own Down stopped on such a row: the arrow keys step over them to the next place.
class PlaceRowKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        auto *view = qobject_cast<QAbstractItemView *>(watched);
        if ((key != Qt::Key_Down && key != Qt::Key_Up) || !view || !view->model())
            return false;
        const QAbstractItemModel *model = view->model();
        const int step = key == Qt::Key_Down ? 1 : -1;
        const QModelIndex current = view->currentIndex();
        for (int row = current.isValid() ? current.row() + step
                       : step > 0        ? 0
                                         : model->rowCount() - 1;
             row >= 0 && row < model->rowCount(); row += step) {
            const QModelIndex index = model->index(row, 0);
            if (model->flags(index) & Qt::ItemIsSelectable) {
                view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                                   QItemSelectionModel::Rows);
                view->scrollTo(index);
                return true;
            }
        }
        return false; // past the last place: the completer goes back to the text typed
    }
};

// Returns a reference into one of the two angles, so one mapping serves both showing and reading.
// Field 4, for example, is the longitude's minutes.
int32_t &fieldPart(DmsAngle &latitude, DmsAngle &longitude, int field)
{
    DmsAngle &a = kFields[field].latitude ? latitude : longitude;
    const int part = kFields[field].part;
    return part == 0 ? a.Degrees : part == 1 ? a.Minutes : a.Seconds;
}

} // namespace

InputPanel::InputPanel(QWidget *panel, QWidget *window)
{
    GroupBox1 = new DesignGroupBox(QString(), panel);
    GroupBox1->setGeometry(11, 5, 302, 99 + kDatumRowsHeight);
    GroupBox1->setFont(makeFont("Tahoma", 11, true));
    setTextColour(GroupBox1, clRed);
    const QFont heading = makeFont("Tahoma", 11, true);
    Label3 = makeLabel(GroupBox1, QString(), {70, 11, 62, 18}, heading, clGray);
    Label5 = makeLabel(GroupBox1, QString(), {139, 11, 52, 18}, heading, clGray);
    Label7 = makeLabel(GroupBox1, QString(), {200, 11, 63, 18}, heading, clGray);
    const QFont rowHeading = makeFont("MS Sans Serif", 10, true);
    Label1 = makeLabel(GroupBox1, QString(), {16, 30, 56, 16}, rowHeading, clBlack);
    Label2 = makeLabel(GroupBox1, QString(), {3, 65, 69, 16}, rowHeading, clBlack);
    for (QLabel *label : {Label1, Label2, Label3, Label5, Label7})
        label->setProperty("designWidth", label->width());
    for (int i = 0; i < 6; ++i) {
        auto *edit = new DigitEdit(GroupBox1);
        edit->setObjectName(QString("Edit%1").arg(i + 1));
        edit->setGeometry(QRect(kFields[i].pos, QSize(30, 26)));
        setTextColour(edit, clRed);
        Edits[size_t(i)] = edit;
    }
    DatumChoice = new QComboBox(GroupBox1);
    DatumChoice->setObjectName("DatumChoice");
    DatumChoice->setGeometry(10, 92, 282, 22);
    DatumChoice->setFont(makeFont("Tahoma", 9));
    DatumChoice->addItems({QString(), QString()});
    setTextColour(DatumChoice, clBlack);
    // The point in the other datum and the place's "Name, State" each have a row of their own:
    // side by side, both were cut.
    // Its text at the top of a row reaching over the choice's lower edge: placed by the Latin
    // face's height, the Devanagari fallback's vowel signs below the line (पू.) were cut by the
    // search field's frame.
    OtherDatumLabel = makeLabel(GroupBox1, "", {10, 113, 282, 16}, makeFont("Tahoma", 8), clGray);
    OtherDatumLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    OtherDatumLabel->setObjectName("OtherDatumLabel");

    PlaceSearch = new QLineEdit(GroupBox1);
    PlaceSearch->setObjectName("PlaceSearch");
    PlaceSearch->setGeometry(10, 129, 282, 20);
    PlaceSearch->setFont(makeFont("Tahoma", 8));
    setTextColour(PlaceSearch, clBlack);
    // Its clear button shows only over text, and making its icon took some 2 ms of every start:
    // it is made with the first text.
    QLineEdit *search = PlaceSearch;
    QObject::connect(PlaceSearch, &QLineEdit::textChanged, PlaceSearch,
                     [search](const QString &text) {
                         if (!text.isEmpty() && !search->isClearButtonEnabled())
                             search->setClearButtonEnabled(true);
                     });
    placeModel = new PlaceSearchModel(window);
    placeCompleter = new QCompleter(placeModel, window);
    // The list is the model's, already filtered and ranked; the completer only shows it.
    placeCompleter->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    placeCompleter->setMaxVisibleItems(10);
    placeCompleter->setWidget(PlaceSearch);
    auto *find = new QShortcut(QKeySequence::Find, window);
    QObject::connect(find, &QShortcut::activated, PlaceSearch, [search] {
        search->setFocus(Qt::ShortcutFocusReason);
        search->selectAll();
    });
    OtherDatumLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    pasteShortcut = new QShortcut(QKeySequence::Paste, GroupBox1);
    pasteShortcut->setContext(Qt::WidgetWithChildrenShortcut);
}

// Sets every text again and can be called at each change of language; the typed numbers and the
// chosen datum stay as they are.
void InputPanel::retranslate()
{
    GroupBox1->setTitle(TMainForm::tr("Input"));
    Label3->setText(TMainForm::tr("Degrees"));
    Label5->setText(TMainForm::tr("Minuts"));
    Label7->setText(TMainForm::tr("Seconds"));
    Label1->setText(TMainForm::tr("Latitude"));
    Label2->setText(TMainForm::tr("Longitude"));
    // Substituted faces and other languages may run wider than the designed texts: never cut
    // a heading.
    for (QLabel *heading : {Label1, Label2, Label3, Label5, Label7})
        heading->resize(qMax(heading->property("designWidth").toInt(), heading->sizeHint().width()),
                        heading->height());
    // Replacing an item's text keeps the current index, so no change of datum is signalled.
    DatumChoice->setItemText(0, TMainForm::tr("Everest (old-series maps)"));
    DatumChoice->setItemText(1, TMainForm::tr("WGS 84 (GPS, Open Series maps)"));
    DatumChoice->setToolTip(TMainForm::tr(
        "The datum of the point in the fields. Old-series maps are drawn on the Everest "
        "datum; GPS receivers, phones and the Open Series maps use WGS 84. The same ground "
        "point has coordinates up to some 700 m apart in the two."));
    PlaceSearch->setPlaceholderText(TMainForm::tr("Find a place…"));
    PlaceSearch->setToolTip(
        TMainForm::tr("Type a town's or village's name (Ctrl+F) and choose it from the "
                      "list: its GPS coordinate fills the fields, in WGS 84"));
    for (int i = 0; i < 6; ++i) {
        const QString name = fieldName(i);
        Edits[size_t(i)]->setToolTip(TMainForm::tr("%1, %2–%3")
                                         .arg(name)
                                         .arg(fieldRange(i).Lowest)
                                         .arg(fieldRange(i).Highest));
    }
}

QString InputPanel::fieldName(int field)
{
    const InputField &f = kFields[field];
    return TMainForm::tr("%1 %2", "a field's name: Latitude degrees")
        .arg(f.latitude ? TMainForm::tr("Latitude") : TMainForm::tr("Longitude"),
             f.part == 0   ? TMainForm::tr("degrees")
             : f.part == 1 ? TMainForm::tr("minutes")
                           : TMainForm::tr("seconds"));
}

FieldRange InputPanel::fieldRange(int field)
{
    return kFields[field].range();
}

// The typed text is filled in last because each arg() works on the result so far: a "%2" typed by
// the user and inserted earlier would be taken for a placeholder. An empty field is named in
// words, as empty quotes would be hard to read.
QString InputPanel::rangeFault(int field, const QString &typed)
{
    return TMainForm::tr("%1 takes a whole number from %2 to %3, not %4.")
        .arg(fieldName(field))
        .arg(fieldRange(field).Lowest)
        .arg(fieldRange(field).Highest)
        .arg(typed.isEmpty() ? TMainForm::tr("an empty field") : QStringLiteral("“%1”").arg(typed));
}

// Each setText signals a change of its own, so until the sixth is done a listener can see new and
// old parts mixed.
void InputPanel::showPoint(const DmsAngle &latitude, const DmsAngle &longitude)
{
    for (int i = 0; i < 6; ++i) {
        // Copies, because fieldPart() needs angles it may write to.
        DmsAngle lat = latitude;
        DmsAngle lon = longitude;
        Edits[size_t(i)]->setText(QString::number(fieldPart(lat, lon, i)));
    }
}

// Reads a single field into its own part and leaves the other five untouched, so a whole point
// takes six calls. The result tells whether the text was a number within the field's range.
bool InputPanel::readField(int field, DmsAngle &latitude, DmsAngle &longitude) const
{
    bool ok = false;
    const FieldRange range = kFields[field].range();
    ParseField(Edits[size_t(field)]->text().toStdString(), fieldPart(latitude, longitude, field),
               range.Lowest, ok, range.Highest);
    return ok;
}

void InputPanel::showDatum(Datum datum)
{
    DatumChoice->setCurrentIndex(datum == Datum::Wgs84 ? 1 : 0);
}

// Any index but 1 counts as Everest, including the -1 of a combo box with nothing chosen.
Datum InputPanel::datumOfItem(int index)
{
    return index == 1 ? Datum::Wgs84 : Datum::Everest;
}

void InputPanel::suggestPlaces(const QString &text)
{
    placeModel->search(text);
    // The list is made on the first search, not with the window: wide enough for "Name, State".
    QAbstractItemView *list = placeCompleter->popup();
    list->setMinimumWidth(260);
    if (!list->findChild<QObject *>(QStringLiteral("placeRowKeys"), Qt::FindDirectChildrenOnly)) {
        auto *keys = new PlaceRowKeys(list);
        keys->setObjectName(QStringLiteral("placeRowKeys"));
        list->installEventFilter(keys);
    }
    if (placeModel->rowCount() == 0) {
        placeCompleter->popup()->hide();
        return;
    }
    placeCompleter->complete();
    // The completer marks the first row that starts with the text, and Enter would take it:
    // with namesakes that is a guess. Enter takes a row only once the learner has chosen it.
    placeCompleter->popup()->setCurrentIndex({});
}

void InputPanel::showPlace(const QString &label)
{
    // Setting the text signals a change, and a list opened in answer to it is closed by the hide()
    // at the end. The cursor goes to the start so that a long label shows its name and not its
    // tail.
    PlaceSearch->setText(label);
    PlaceSearch->setCursorPosition(0);
    placeCompleter->popup()->hide();
}

} // namespace quadrivo

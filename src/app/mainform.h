// SPDX-License-Identifier: MIT
#pragma once

#include "app/window_layout.h"
#include "datum/point_reading.h"
#include "map/index_map.h"
#include "map/map_types.h"
#include "map/map_view.h"
#include "platform/pacing.h"
#include "walkthrough/step_controller.h"
#include "walkthrough/walkthrough.h"
#include "walkthrough/walkthrough_state.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QScrollArea;
class QTimer;
class QToolButton;
class QButtonGroup;
class QComboBox;
class QCompleter;
class QLineEdit;
class QStringListModel;
class QPushButton;

namespace quadrivo {

class DigitEdit;
class PictureBox;
class TForm1;

// The main window: owns the controls and their handlers, and the shared state of the map and
// the walkthrough, which the subsystems work on.
class TMainForm : public QWidget {
    Q_OBJECT
public:
    explicit TMainForm(std::shared_ptr<PaceClock> clock = nullptr, QWidget *parent = nullptr);
    ~TMainForm() override;

    // Event handlers, named for their control and event.
    void FormPaint();
    void FormMouseWheel(Qt::KeyboardModifiers Shift, int WheelDelta);
    void Image1MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, QPoint pos);
    void EditExit(int field);
    void RadioGroup2Click(int itemIndex);
    void PrevBtnClick();
    void NextBtnClick();
    void RepBtnClick();
    void ClearBtnClick();
    void DescBtnClick();
    void exitbtnClick();
    void AboutbtnClick();
    void Timer1Timer();
    void Timer2Timer();

    // Opens the window maximised over its designed size, centred, so that restoring it gives a
    // window with its title bar on the screen.
    void showAtStart();

    bool IsInputOK();
    void PerformAction(int Index);
    void WaitPaced(int Seconds, int Ticks) { m_pacer.WaitPaced(Seconds, Ticks); }

    // Sets the six fields to the map point under a click on the idle map; false when the click
    // is not on the map's graticule.
    bool pickPointOnMap(QPoint pos);
    void showPracticeWindow();
    // Switches every text to the language (0 English, 1 Hindi) and remembers the choice; refused
    // while a step runs.
    void chooseLanguage(int index);
    // Writes the point into the six fields, as if typed; START reads them.
    void setPointFields(const DmsAngle &latitude, const DmsAngle &longitude);
    // Returns to idle if needed, puts the point into the fields and starts the walkthrough; the
    // point is in the datum of the series asked for.
    bool showMe(const DmsAngle &latitude, const DmsAngle &longitude, bool openSeries = false);

    // The datum of the point in the fields; the series' walkthroughs each use the point in
    // their own datum.
    Datum datum() const { return m_datum; }
    void setDatum(Datum datum);
    // Fills the fields (and, for decimal degrees and geo: URIs, the datum WGS 84) from a pasted
    // coordinate pair. A lone number is left to the field; other text is refused in one line
    // in the note over the picture. Returns whether the text was taken.
    bool pasteCoordinates(const QString &text);
    // Finds places for the search field's suggestions; choosing one sets the datum to WGS 84,
    // fills the fields, marks the place on the idle map and names it in the search field.
    void suggestPlaces(const QString &text);
    bool choosePlace(int placeIndex);
    QStringList placeSuggestions() const;

    // Saves the picture; returns false after telling the user why it could not be written.
    bool savePicture(const QString &fileName);
    // Saves the outline of the sheet the last step located as GeoJSON or KML (by the name's
    // suffix), asking for the name when none is given; false after telling the user why not.
    bool saveSheetOutline(QString fileName = {});

    // State, for the command line's headless run and for tests.
    WalkthroughState &state() { return m_state; }
    MapView &view() { return m_view; }
    const MapData &mapData() const { return m_mapData; }
    Pacer &pacer() { return m_pacer; }
    IndexMap &indexMap() { return *m_indexMap; }
    Walkthrough &walkthrough() { return *m_walkthrough; }
    StepController &controller() { return *m_controller; }
    bool stepRunning() const { return m_stepDepth > 0; }

    // Controls under the names of the window's design.
    QScrollArea *ScrollBox1 = nullptr;
    QWidget *Panel1 = nullptr;
    PictureBox *Image1 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label7 = nullptr;
    std::array<DigitEdit *, 6> Edits{}; // Edit1 .. Edit6
    QGroupBox *GroupBox2 = nullptr;
    std::array<QLabel *, 5> StepLabels{}; // as many as the longest walkthrough has steps
    QGroupBox *RadioGroup2 = nullptr;
    std::array<QRadioButton *, 3> SpeedItems{};
    // Beside Speed: which series' walkthrough START runs.
    QGroupBox *SeriesGroup = nullptr;
    QComboBox *SeriesChoice = nullptr;
    // Under the fields: the datum of the point, the point in the other datum; over the
    // picture's top left corner, what the datums mean for its sheets.
    QComboBox *DatumChoice = nullptr;
    QLabel *OtherDatumLabel = nullptr;
    // Beside it: a place's name to find (Ctrl+F), with suggestions as it is typed.
    QLineEdit *PlaceSearch = nullptr;
    QLabel *DatumNote = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label9 = nullptr;
    QAction *SaveOutlineAction = nullptr; // on Label9's context menu and Ctrl+Shift+S
    // Beside the designed controls: the Open Series number and the practice window's button.
    QLabel *OpenSeriesLabel = nullptr;
    QPushButton *PracticeBtn = nullptr;
    // Beside it: the language of every text, switched at once when no step runs.
    QComboBox *LanguageChoice = nullptr;
    QWidget *ToolBar1 = nullptr;
    QToolButton *PrevBtn = nullptr;
    QToolButton *NextBtn = nullptr;
    QToolButton *RepBtn = nullptr;
    QToolButton *ClearBtn = nullptr;
    QToolButton *DescBtn = nullptr;
    QToolButton *exitbtn = nullptr;
    QToolButton *Aboutbtn = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
    TForm1 *Form1 = nullptr;
    class PracticeWindow *practiceWindow = nullptr;

    // Text of the sheet number under "Sheet Number".
    QString sheetNumberShown() const;
    int speedItemIndex() const;

signals:
    // The window was closed and no step is running any more: the program may end.
    void quitRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void buildControls();
    void layoutToolBar();
    void setMemoFont(int points, const QColor &colour);
    void setMemoColour(const QColor &colour);
    void setMemoLines(const QStringList &lines);
    // Shows what the step controller says the window must show.
    void applyView(const StepView &view);
    void setLabel9Text(const QString &text);
    void setStepLabelStyle(int index, const QColor &colour, bool bold);
    void finishStep();
    void readFieldBeingEdited();
    void chooseSeries(int index);
    void chooseDatum(int index);
    // The state's point: the typed one in the datum of the chosen series' sheets.
    void syncPoint();
    // The point in the other datum and the notes; PROJ is not loaded for them before the
    // opening zoom is over.
    void updateDatumLine();
    void showDatumNote(const QString &text, const QString &details, bool refusal);
    void quitIfIdle();
    void addShortcuts();
    // Every text the window sets itself, in the language installed.
    void retranslateUi();

    MapData m_mapData;
    MapView m_view;
    Pacer m_pacer;
    WalkthroughState m_state;
    std::unique_ptr<IndexMap> m_indexMap;
    std::unique_ptr<Walkthrough> m_walkthrough;
    // The old series' walkthrough and the Open Series'; m_controller is the chosen one.
    std::array<std::unique_ptr<StepController>, 2> m_controllers;
    StepController *m_controller = nullptr;
    QStringList m_memoLines;
    bool m_memoIdle = true;
    int m_stepDepth = 0;
    bool m_quitWhenStepEnds = false;
    bool m_quitEmitted = false;
    bool m_appearRunning = false;
    QString m_label9Text;
    DmsAngle m_typedLatitude;
    DmsAngle m_typedLongitude;
    Datum m_datum = Datum::Everest;
    std::optional<DatumFault> m_pointFault; // the chosen series' datum cannot be had
    bool m_datumLineWanted = false;
    std::unique_ptr<class PlaceIndex> m_places; // read on the first search
    QCompleter *m_placeCompleter = nullptr;
    QStringListModel *m_placeModel = nullptr;
    std::vector<int> m_suggestedPlaces; // the model's rows, as places
    std::optional<std::pair<DmsAngle, DmsAngle>> m_placePoint; // the chosen place, as filled in
    // A pasted point or a chosen place exactly as given, with the fields it filled in (the
    // seconds that hold it); its numbers come from it while the fields still show those.
    struct ExactEntry {
        ExactAngle Latitude;
        ExactAngle Longitude;
        DmsAngle FieldsLatitude;
        DmsAngle FieldsLongitude;
    };
    std::optional<ExactEntry> m_exactEntry;
    std::optional<ExactEntry> exactEntry() const;
    // The point the fields stand for, in m_datum: the exact entry while it holds, else the
    // fields' whole seconds.
    GeoPoint typedPoint() const;
    const QEvent *m_lastWheel = nullptr;
    quint64 m_lastWheelTime = 0;
};

} // namespace quadrivo

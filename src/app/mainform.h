// SPDX-License-Identifier: MIT
#pragma once

#include "session/session.h"
#include "session/window_layout.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QAction;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QScrollArea;
class QTimer;
class QToolButton;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace quadrivo {

class DigitEdit;
class InputPanel;
class NumberPanel;
class PictureBox;
class StepsPanel;
class TForm1;
class ToolBar;

// The main window: a view over one session (the map, the walkthrough and the point entered),
// made of panels that each make their controls; the window binds them to its handlers.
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
    void WaitPaced(int Seconds, int Ticks) { pacer().WaitPaced(Seconds, Ticks); }

    // Sets the six fields to the map point under a click on the idle map; false when the click
    // is not on the map's graticule.
    bool pickPointOnMap(QPoint pos);
    void showPracticeWindow();
    // Switches every text to the language (0 English, 1 Hindi) and remembers the choice; refused
    // while a step runs.
    void chooseLanguage(int index);
    // Writes the point into the six fields, as if typed; START reads them.
    void setPointFields(const DmsAngle &latitude, const DmsAngle &longitude);
    // Returns to idle if needed, chooses the numbering system (an index into NumberingSystems),
    // puts the point into the fields and starts the walkthrough; the point is in the datum of
    // that system's sheets.
    bool showMe(const DmsAngle &latitude, const DmsAngle &longitude, int system = 0);

    // The datum of the point in the fields; the series' walkthroughs each use the point in
    // their own datum.
    Datum datum() const { return m_session->entry().datum(); }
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

    // Reads a GIS file (asking for it without a name), draws its features over the index map
    // with the 1:1M cells they touch shaded, and lists the sheets they need in the route
    // window; false after telling the user why not.
    bool openRoute(QString fileName = {});
    // Runs the walkthrough for a point (in the system's datum) of the route window's sheet.
    bool walkRouteSheet(const DmsAngle &latitude, const DmsAngle &longitude, int system);

    // The session the window shows, and its parts, for tests.
    Session &session() { return *m_session; }
    WalkthroughState &state() { return m_session->state(); }
    MapView &view() { return m_session->view(); }
    const MapData &mapData() const { return m_session->mapData(); }
    Pacer &pacer() { return m_session->pacer(); }
    IndexMap &indexMap() { return m_session->indexMap(); }
    Walkthrough &walkthrough() { return m_session->walkthrough(); }
    StepController &controller() { return m_session->controller(); }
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
    QAction *SaveOutlineAction = nullptr;  // on Label9's context menu and Ctrl+Shift+S
    QToolButton *SaveOutlineBtn = nullptr; // beside Practice: the same, for the mouse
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
    // "Open route or area…": Ctrl+O, and the icon at the end of the place search.
    QAction *OpenRouteAction = nullptr;
    class RouteWindow *routeWindow = nullptr;

    // Text of the sheet number under "Sheet Number".
    QString sheetNumberShown() const;

signals:
    // The window was closed and no step is running any more: the program may end.
    void quitRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createFrame(std::shared_ptr<PaceClock> clock);
    void createInputPanel();
    void createStepsPanel();
    void createNumberPanel();
    void createToolBar();
    void createTimers();
    void setTabOrders();
    void bindPanels();
    void bindPlaceSearch();
    void createRouteAction();
    // The idle map drawn again, with the route over it.
    void redrawIdleMap();
    void FormCreate();
    // Shows what the step controller says the window must show.
    void applyView(const StepView &view);
    void finishStep();
    void readFieldBeingEdited();
    void chooseSeries(int index);
    void chooseDatum(int index);
    // The state's point: the entry's in the datum of the chosen system's sheets; the search
    // field forgets a place the point no longer is.
    void syncPoint();
    // The point in the other datum and the notes; PROJ is not loaded for them before the
    // opening zoom is over.
    void updateDatumLine();
    void showOtherDatumLine(const PointReading &reading);
    void showDatumNotes(const PointReading &reading);
    // Enter in the search field: coordinates are a point, one place is taken, namesakes wait.
    void takePlaceSearch();
    // One mark on the idle map, at the point when it is a place chosen or picked on the map.
    void showPointMark();
    void quitIfIdle();
    // The controls that refuse their input while a step or a zoom draws look disabled
    // meanwhile, saying why; the focus one of them had comes back when they work again.
    void showRefusals();
    // Every text the window sets itself, in the language installed.
    void retranslateUi();

    std::unique_ptr<Session> m_session;
    std::unique_ptr<InputPanel> m_input;
    std::unique_ptr<StepsPanel> m_steps;
    std::unique_ptr<NumberPanel> m_number;
    std::unique_ptr<ToolBar> m_toolBar;
    int m_stepDepth = 0;
    bool m_quitWhenStepEnds = false;
    bool m_quitEmitted = false;
    bool m_appearRunning = false;
    std::optional<DatumFault> m_pointFault; // the chosen system's datum cannot be had
    bool m_datumLineWanted = false;
    bool m_placeShown = false;  // the search field names the place the point is
    bool m_pointMarked = false; // the idle map shows the point's mark
    QPointer<QWidget> m_focusBeforeRefusal;
    QPointer<QWidget> m_focusDuringRefusal;
    const QEvent *m_lastWheel = nullptr;
    quint64 m_lastWheelTime = 0;
};

} // namespace quadrivo

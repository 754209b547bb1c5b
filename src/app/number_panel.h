// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QAbstractScrollArea;
class QAction;
class QColor;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace quadrivo {

class PictureBox;
struct PictureUse;
struct StepView;

// What the walkthrough says: the memo, the sheet number under "Sheet Number", and the note on
// the datums over a corner of the picture; in the row under them, the Open Series number, the
// language, the practice window's button and the outline's.
class NumberPanel {
public:
    // panel holds the memo and the number, picture the note; window takes the outline's
    // shortcut.
    NumberPanel(QWidget *panel, QWidget *picture, QWidget *window);
    ~NumberPanel();
    void retranslate();

    // The memo and the number as the view has them.
    void showView(const StepView &view);
    void setMemoFont(int points, const QColor &colour);
    void setMemoColour(const QColor &colour);
    void setMemoLines(const QStringList &lines);
    // The number whole, though Label9 may show it cut to its width.
    const QString &number() const { return m_number; }
    void setNumber(const QString &text);
    // An empty text hides the note; a refusal is red.
    void showDatumNote(const QString &text, const QString &details, bool refusal);
    // Lays the note in the corner of the picture in view that hides least of what the picture
    // shows, lit first; done again whenever the step, the view, the scrolling or the text change.
    void placeDatumNote();
    // The language in use, as the language choice shows it.
    void showLanguageInUse();

    QPlainTextEdit *Memo1 = nullptr;
    QLabel *DatumNote = nullptr;
    QLabel *Label8 = nullptr; // "Sheet Number"
    QLabel *Label9 = nullptr; // the number
    QLabel *OpenSeriesLabel = nullptr;
    QPushButton *PracticeBtn = nullptr;
    QComboBox *LanguageChoice = nullptr;
    QAction *SaveOutlineAction = nullptr;  // on Label9's context menu and Ctrl+Shift+S
    QToolButton *SaveOutlineBtn = nullptr; // beside the number, while a sheet's is shown

private:
    class NoteKeeper;
    // The part of the picture in view [pixels of the picture].
    QRect pictureInView() const;

    PictureBox *m_picture = nullptr;
    QAbstractScrollArea *m_scrollArea = nullptr;
    std::function<PictureUse()> m_pictureUse;
    std::unique_ptr<NoteKeeper> m_noteKeeper;
    // What the note was last placed for: nothing changed, it stays.
    struct NotePlace;
    std::unique_ptr<NotePlace> m_placedFor;
    QStringList m_memoLines;
    bool m_memoIdle = true;
    QString m_number = "1";
};

} // namespace quadrivo

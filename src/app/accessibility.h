// SPDX-License-Identifier: MIT
#pragma once

class QString;

namespace quadrivo {

class TMainForm;

// Names and descriptions of every control of the main window for screen readers, in the
// language installed. Labels whose text is what they say keep it as their name.
void describeControls(TMainForm &form);

// Tells screen readers what a step changed: the memo's text as a whole (its text control reports
// only the pieces it was written in) and the sheet number, whose name carries it.
void announceChanges(TMainForm &form, const QString &memoBefore);

} // namespace quadrivo

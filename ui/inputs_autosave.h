#pragma once

#include <functional>

#include <QObject>
#include <QTimer>

#include "inputs_form.h"
#include "persisted_inputs.h"

// Keeps the profile close behind the form: a change of the inputs is saved at
// most a moment later, so that a session that never reaches its regular end (the
// process killed, the window or the display gone) loses no more than that
// moment's typing. The first change of a burst starts the wait and the burst is
// saved once; nothing is written while the saved inputs stay as they were (a
// change of the year alone, a text typed and taken back). A save that fails is
// tried again after the same wait, for as long as it fails.
class CInputsAutoSave : public QObject {
    Q_OBJECT

public:
    // `save` writes into the profile the inputs whose texts in `now` differ from
    // `since` and says whether that worked.
    using SaveChanges = std::function<bool(const StoredValues& since, const StoredValues& now)>;
    CInputsAutoSave(const IInputsForm& form, SaveChanges save, int delayMilliseconds);

    // The inputs as the form holds them now are what the profile holds: from here
    // on changes count.
    void Start();
    // An input may have changed: saves after the delay unless a save is pending.
    void NoteChange();
    // No further saves by the timer: the form is ending and calls SaveNow() itself.
    void Stop();
    // Saves the inputs changed since the last save at once; true when nothing is
    // left unsaved (also when nothing had changed).
    bool SaveNow();

    // Whether a save waits for its moment.
    bool SavePending() const { return m_timer.isActive(); }

private:
    void SaveWhenDue();

    const IInputsForm& m_form;
    SaveChanges m_save;
    QTimer m_timer;
    StoredValues m_saved;
    bool m_bRunning = false;
};

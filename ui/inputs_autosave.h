#pragma once

#include <array>
#include <functional>
#include <string>

#include <QObject>
#include <QTimer>

#include "inputs_form.h"
#include "persisted_inputs.h"

// Keeps the profile close behind the form: a change of the inputs is saved at
// most a moment later, so that a session that never reaches its regular end (the
// process killed, the window or the display gone) loses no more than that
// moment's typing. The first change of a burst starts the wait and the burst is
// saved once; nothing is written while the saved inputs stay as they were (a
// change of the year alone, a text typed and taken back).
class CInputsAutoSave : public QObject {
    Q_OBJECT

public:
    // `save` writes the form's inputs into the profile and says whether it worked.
    CInputsAutoSave(const IInputsForm& form, std::function<bool()> save, int delayMilliseconds);

    // The inputs as the form holds them now are what the profile holds: from here
    // on changes count.
    void Start();
    // An input may have changed: saves after the delay unless a save is pending.
    void NoteChange();
    // No further saves: the form is ending and saves for good by itself.
    void Stop();

    // Whether a save waits for its moment.
    bool SavePending() const { return m_timer.isActive(); }

private:
    using Values = std::array<std::string, kStoredInputs.size()>;
    Values CurrentValues() const;
    void SaveWhenChanged();

    const IInputsForm& m_form;
    std::function<bool()> m_save;
    QTimer m_timer;
    Values m_saved;
    bool m_bRunning = false;
};

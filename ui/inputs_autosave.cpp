#include "inputs_autosave.h"

#include <utility>

CInputsAutoSave::CInputsAutoSave(const IInputsForm& form, std::function<bool()> save, int delayMilliseconds)
    : m_form(form), m_save(std::move(save)) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(delayMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &CInputsAutoSave::SaveWhenChanged);
}

void CInputsAutoSave::Start() {
    m_saved = CurrentValues();
    m_bRunning = true;
}

void CInputsAutoSave::NoteChange() {
    // Changes that follow do not push the save further back: typing without a
    // pause is still saved every moment.
    if (m_bRunning && !m_timer.isActive()) m_timer.start();
}

void CInputsAutoSave::Stop() {
    m_bRunning = false;
    m_timer.stop();
}

CInputsAutoSave::Values CInputsAutoSave::CurrentValues() const {
    Values values;
    for (std::size_t i = 0; i < kStoredInputs.size(); ++i)
        values[i] = StoredInputValue(m_form, kStoredInputs[i]);
    return values;
}

void CInputsAutoSave::SaveWhenChanged() {
    if (!m_bRunning) return;
    Values now = CurrentValues();
    if (now == m_saved) return;
    // A save that fails (a profile that could not be read is never overwritten)
    // is tried again at the next change.
    if (m_save()) m_saved = std::move(now);
}

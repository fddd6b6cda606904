#include "inputs_autosave.h"

#include <utility>

CInputsAutoSave::CInputsAutoSave(const IInputsForm& form, SaveChanges save, int delayMilliseconds)
    : m_form(form), m_save(std::move(save)) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(delayMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &CInputsAutoSave::SaveWhenDue);
}

void CInputsAutoSave::Start() {
    m_saved = StoredInputValues(m_form);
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

bool CInputsAutoSave::SaveNow() {
    StoredValues now = StoredInputValues(m_form);
    if (now == m_saved) return true;
    if (!m_save(m_saved, now)) return false;
    m_saved = std::move(now);
    return true;
}

void CInputsAutoSave::SaveWhenDue() {
    if (!m_bRunning) return;
    // A full disk or a folder that cannot be written may come right again.
    if (!SaveNow()) m_timer.start();
}

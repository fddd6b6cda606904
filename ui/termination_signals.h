#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal delivered in the event loop,
// so that a request to end the program closes the window the regular way: the
// handler only writes a byte that the loop reads later.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    // Installs the handlers; a second object replaces the first.
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    void Received(int signalNumber);

private:
    void ReadPending();

    QSocketNotifier* m_pNotifier = nullptr;
};

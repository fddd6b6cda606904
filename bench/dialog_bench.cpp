// One recalculation after a keystroke, over the real calculator window: the
// change of the wage field reads every input, computes the severance twice
// through the engine and shows the four results.
#include <cstdlib>
#include <fstream>
#include <string>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "clock.h"
#include "lohmira_dlg.h"
#include "severance_form.h"

namespace {

void BM_RecalculationAfterKeystroke(benchmark::State& state) {
    QTemporaryDir programDir;
    QTemporaryDir configDir;
    std::ofstream(programDir.filePath("berechnung1.dat").toStdString()) << "present";
    std::ofstream(configDir.filePath("lohmira.INI").toStdString())
        << "[MAIN]\nZVK=52000\nABFINDUNG=150000\nGEBURTSDATUM=20.05.1945\nIN_FIRMA_SEIT=22\nKSTEUER=2\n";
    const FixedClock clock(CalendarDate{2006, 7, 1});
    LohmiraDlgServices services;
    services.programDir = programDir.path().toStdString() + "/";
    services.profilePath = configDir.filePath("lohmira.INI").toStdString();
    services.clock = &clock;
    CLohmiraDlg dlg(services);
    dlg.OnInitDialog();
    auto* wage = qobject_cast<QLineEdit*>(dlg.GetDlgItem(IDC_BRUTTOLOHN));
    // Two wages in turn, so that every keystroke changes the text and the results.
    const QString wages[] = {QStringLiteral("52000"), QStringLiteral("52001")};
    int turn = 0;
    for (auto _ : state) {
        wage->setText(wages[turn]);
        turn ^= 1;
    }
    dlg.EndWithoutSaving();
}
BENCHMARK(BM_RecalculationAfterKeystroke);

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

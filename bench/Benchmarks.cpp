#include "dorvanix/BaseTaxPage.h"
#include "mbtax/MainWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <benchmark/benchmark.h>

namespace {

ReturnFile AllForms()
{
    return ReturnFile::Read(EXAMPLES_DIR "/all-forms.json", LoadModule());
}

void OneRound(benchmark::State& state)
{
    ReturnFile file = AllForms();
    for (auto _ : state)
        file.CalcOneRound();
}
BENCHMARK(OneRound)->Unit(benchmark::kMicrosecond);

void FileAllForms(benchmark::State& state)
{
    ReturnFile file = AllForms();
    for (auto _ : state)
        benchmark::DoNotOptimize(file.Return(0).Netfile());
}
BENCHMARK(FileAllForms)->Unit(benchmark::kMicrosecond);

// Deleting the pages again is included.
void BuildAndBindAllPages(benchmark::State& state)
{
    ReturnFile file = AllForms();
    for (auto _ : state) {
        QWidget parent;
        std::list<BaseTaxPage*> pages;
        for (const TaxReturn::Form& form : file.Return(0).Forms())
            form.data->getUIPages(pages, &parent);
        for (BaseTaxPage* page : pages)
            page->Bind();
    }
}
BENCHMARK(BuildAndBindAllPages)->Unit(benchmark::kMillisecond);

// No events are processed, so nothing is painted.
void EditToRefreshedPage(benchmark::State& state)
{
    ReturnFile file = AllForms();
    MainWindow window({}, file);
    window.show();
    auto* fitnessAmount = window.findChild<QLineEdit*>("fld_5839");
    int amount = 0;
    for (auto _ : state) {
        fitnessAmount->setText(QString::number(++amount % 500));
        emit fitnessAmount->editingFinished();
    }
}
BENCHMARK(EditToRefreshedPage)->Unit(benchmark::kMillisecond);

void Process(benchmark::State& state, const QString& program, const QStringList& arguments)
{
    for (auto _ : state) {
        QProcess process;
        process.start(QCoreApplication::applicationDirPath() + '/' + program, arguments);
        if (!process.waitForFinished() || process.exitCode() != 0) {
            state.SkipWithError("the program failed");
            return;
        }
    }
}
BENCHMARK_CAPTURE(Process, BareQt, "bare_qt", {})->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Process, MbtaxCalc, "mbtax", {"calc", EXAMPLES_DIR "/family.json"})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

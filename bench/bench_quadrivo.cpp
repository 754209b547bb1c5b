// SPDX-License-Identifier: MIT
// One index-map frame against a plain fill of the same picture, and the whole walkthrough at
// Fast, on the offscreen platform.
#include "app/mainform.h"
#include "platform/picturebox.h"

#include <QApplication>
#include <QRadioButton>

#include <benchmark/benchmark.h>

#include <memory>

using namespace quadrivo;

namespace {

std::unique_ptr<TMainForm> g_form;

// One window for every benchmark, at the design size and Fast speed, its opening zoom done.
TMainForm &form()
{
    if (!g_form)
        g_form = [] {
            auto made = std::make_unique<TMainForm>();
            made->resize(969, 746);
            made->SpeedItems[2]->click();
            made->show();
            while (made->indexMap().framesDrawn() == 0 || made->view().ZoomFactor < 1.0)
                QApplication::processEvents(QEventLoop::AllEvents, 10);
            return made;
        }();
    return *g_form;
}

// The map drawn again at the view it has, over a highlight (as START, Repeat and Previous at
// step 0 do). A frame is done when the painter has let go of the image, as before it reaches
// the screen.
void BM_DrawMapFrame(benchmark::State &state)
{
    TMainForm &f = form();
    f.ClearBtnClick();
    Canvas &canvas = f.Image1->canvas();
    for (auto _ : state) {
        canvas.moveTo(100, 100);
        canvas.lineTo(101, 100);
        canvas.setPenMode(Canvas::PenMode::Copy);
        f.indexMap().DrawMap();
        canvas.flush();
    }
    const QSize size = f.Image1->picture().size();
    state.SetLabel(QString("%1x%2").arg(size.width()).arg(size.height()).toStdString());
}
BENCHMARK(BM_DrawMapFrame)->Unit(benchmark::kMicrosecond);

// A frame of a zoom animation: every frame a view not drawn just before, and never the view
// of the idle map, whose frame is kept and restored.
void BM_DrawMapZoomFrame(benchmark::State &state)
{
    TMainForm &f = form();
    f.ClearBtnClick();
    MapView &view = f.view();
    bool smaller = false;
    for (auto _ : state) {
        view.ZoomFactor = smaller ? 1.0 - 2 * view.ZoomStep : 1.0 - view.ZoomStep;
        smaller = !smaller;
        f.indexMap().CalculateSF();
        f.indexMap().DrawMap();
        f.Image1->canvas().flush();
    }
    view.ZoomFactor = 1.0;
    f.indexMap().CalculateSF();
}
BENCHMARK(BM_DrawMapZoomFrame)->Unit(benchmark::kMicrosecond);

void BM_QImageFill(benchmark::State &state)
{
    QImage &picture = form().Image1->picture();
    QImage image(picture.size(), picture.format());
    for (auto _ : state) {
        image.fill(Qt::white);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(QString("%1x%2").arg(image.width()).arg(image.height()).toStdString());
}
BENCHMARK(BM_QImageFill)->Unit(benchmark::kMicrosecond);

void BM_WalkthroughFast(benchmark::State &state)
{
    TMainForm &f = form();
    for (auto _ : state) {
        state.PauseTiming();
        f.ClearBtnClick();
        state.ResumeTiming();
        for (int step = 0; step < 4; ++step)
            f.NextBtnClick();
    }
    if (f.state().StepIndex != 3)
        state.SkipWithError("the walkthrough did not reach step 3");
}
BENCHMARK(BM_WalkthroughFast)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_form.reset(); // before the application goes
    return 0;
}

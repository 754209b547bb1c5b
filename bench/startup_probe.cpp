// SPDX-License-Identifier: MIT
// Side-by-side measurements that need fresh processes. "measure QUADRIVO" runs this program in
// its other modes (and the real program) as children and prints the figures; each mode alone:
//   form      main window shown until its first map frame is drawn, then "ready"
//   bare      a bare Qt Widgets window shown until its first paint, then "ready"
//   cpu-step  CPU seconds per wall second over step 0 at Normal speed with the real clock
//   cpu-wait  the same over a plain WaitPaced of 4 s
#include "app/mainform.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

using namespace quadrivo;

namespace {

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double wallSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void ready()
{
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
}

class BareWindow : public QWidget {
public:
    bool painted = false;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), Qt::white);
        painted = true;
    }
};

int runBare(int argc, char **argv)
{
    QApplication app(argc, argv);
    BareWindow window;
    window.resize(969, 746);
    window.show();
    while (!window.painted)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    ready();
    return 0;
}

// A bare window that also writes one line of text, so the font system is loaded as well.
int runBareText(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel label("Quadrivo");
    label.resize(969, 746);
    label.show();
    bool painted = false;
    struct Watch : QObject {
        bool *painted;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                *painted = true;
            return false;
        }
    } watch;
    watch.painted = &painted;
    label.installEventFilter(&watch);
    while (!painted)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    ready();
    return 0;
}

// The opening zoom draws its first frame and then waits inside the paint handler, so the first
// frame is seen from a timer that fires in that wait; then the process ends at once, since an
// outer loop could only return after the whole zoom.
[[noreturn]] void onFirstFrame(TMainForm &form, std::function<void()> report)
{
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (form.indexMap().framesDrawn() > 0) {
            report();
            std::fflush(stdout);
            std::_Exit(0);
        }
    });
    poll.start(0);
    QEventLoop().exec();
    std::_Exit(1);
}

// Where the start-up time goes: the application, the window's construction, the first frame.
int runFormPhases(int argc, char **argv)
{
    const double t0 = wallSeconds();
    QApplication app(argc, argv);
    const double t1 = wallSeconds();
    TMainForm form;
    const double t2 = wallSeconds();
    form.resize(969, 746);
    form.show();
    onFirstFrame(form, [&] {
        const double t3 = wallSeconds();
        std::printf("phases: QApplication %.1f ms, TMainForm %.1f ms, show to first frame %.1f "
                    "ms\n",
                    (t1 - t0) * 1000, (t2 - t1) * 1000, (t3 - t2) * 1000);
    });
}

int runForm(int argc, char **argv)
{
    QApplication app(argc, argv);
    TMainForm form;
    form.resize(969, 746);
    form.show();
    onFirstFrame(form, ready);
}

int runCpuStep(int argc, char **argv)
{
    QApplication app(argc, argv);
    TMainForm form;
    form.resize(969, 746);
    form.SpeedItems[2]->click(); // Fast for the opening zoom
    form.show();
    while (form.indexMap().framesDrawn() == 0 || form.view().ZoomFactor < 1.0)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    form.SpeedItems[1]->click(); // Normal
    const double wall0 = wallSeconds();
    const double cpu0 = cpuSeconds();
    form.NextBtnClick();
    const double wall = wallSeconds() - wall0;
    const double cpu = cpuSeconds() - cpu0;
    std::printf("cpu-step wall %.2f s cpu %.3f s ratio %.4f\n", wall, cpu, cpu / wall);
    return 0;
}

int runCpuWait(int argc, char **argv)
{
    QApplication app(argc, argv);
    Pacer pacer;
    pacer.AnimationSpeed = 1;
    const double wall0 = wallSeconds();
    const double cpu0 = cpuSeconds();
    pacer.WaitPaced(4, 0);
    const double wall = wallSeconds() - wall0;
    const double cpu = cpuSeconds() - cpu0;
    std::printf("cpu-wait wall %.2f s cpu %.3f s ratio %.4f\n", wall, cpu, cpu / wall);
    return 0;
}

struct ChildResult {
    double secondsToLine = 0; // from before the spawn to the first output line
    double wallSeconds = 0;   // from before the spawn to the child's end
    double cpuSeconds = 0;    // the child's user and system time
    long maxRssKb = 0;
    std::string firstLine;
    int status = -1;
};

ChildResult runChild(const std::vector<std::string> &args)
{
    ChildResult result;
    int fds[2];
    if (pipe(fds) != 0)
        return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char *> argv;
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    const double start = wallSeconds();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        close(fds[0]);
        close(fds[1]);
        return result;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    char c = 0;
    bool lineSeen = false;
    while (read(fds[0], &c, 1) == 1) {
        if (!lineSeen && c == '\n') {
            result.secondsToLine = wallSeconds() - start;
            lineSeen = true;
        } else if (!lineSeen) {
            result.firstLine += c;
        }
    }
    close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    result.wallSeconds = wallSeconds() - start;
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    result.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    result.status = status;
    result.maxRssKb = usage.ru_maxrss;
    if (!lineSeen)
        result.secondsToLine = wallSeconds() - start;
    return result;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int measure(const std::string &self, const std::string &quadrivo, int repeats)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::vector<double> form;
    std::vector<double> bare;
    std::vector<double> bareText;
    // Alternate, so a busy moment of the machine hits all alike.
    for (int i = 0; i < repeats; ++i) {
        form.push_back(runChild({self, "form"}).secondsToLine);
        bare.push_back(runChild({self, "bare"}).secondsToLine);
        bareText.push_back(runChild({self, "bare-text"}).secondsToLine);
    }
    const double f = median(form);
    const double b = median(bare);
    const double t = median(bareText);
    std::printf("start-up to first map frame   %8.1f ms (median of %d)\n", f * 1000, repeats);
    std::printf("bare window with one label    %8.1f ms (median of %d)\n", t * 1000, repeats);
    std::printf("start-up ratio                %8.2f (goal <= 1.3)\n", f / t);
    std::printf("bare window, no text          %8.1f ms; ratio to it %.2f\n", b * 1000, f / b);
    std::printf("%s\n", runChild({self, "form-phases"}).firstLine.c_str());

    QTemporaryDir out;
    std::vector<double> walkRss;
    std::vector<double> bareRss;
    for (int i = 0; i < 3; ++i) {
        const ChildResult walk = runChild(
            {quadrivo, "--walkthrough", "24:25:0", "73:25:0", "--out", out.path().toStdString()});
        if (!WIFEXITED(walk.status) || WEXITSTATUS(walk.status) != 0) {
            std::printf("headless walkthrough failed (status %d)\n", walk.status);
            return 1;
        }
        walkRss.push_back(double(walk.maxRssKb));
        bareRss.push_back(double(runChild({self, "bare-text"}).maxRssKb));
    }
    const double w = median(walkRss);
    const double r = median(bareRss);
    std::printf("peak memory, headless walkthrough %8.1f MiB\n", w / 1024);
    std::printf("peak memory, window with a label  %8.1f MiB\n", r / 1024);
    std::printf("peak memory ratio                 %8.2f (goal <= 1.1)\n", w / r);

    // The headless run at Normal speed: its pauses are real, so it should sleep through them.
    const ChildResult normal = runChild({quadrivo, "--walkthrough", "24:25:0", "73:25:0", "--out",
                                         out.path().toStdString(), "--speed", "normal"});
    if (!WIFEXITED(normal.status) || WEXITSTATUS(normal.status) != 0) {
        std::printf("headless walkthrough at Normal failed (status %d)\n", normal.status);
        return 1;
    }
    std::printf("headless walkthrough at Normal: wall %.2f s cpu %.3f s ratio %.4f (goal <= "
                "0.01)\n",
                normal.wallSeconds, normal.cpuSeconds, normal.cpuSeconds / normal.wallSeconds);

    for (const char *mode : {"cpu-step", "cpu-wait"}) {
        const ChildResult cpu = runChild({self, mode});
        std::printf("%s (goal < 0.05)\n", cpu.firstLine.c_str());
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "bare")
        return runBare(argc, argv);
    if (mode == "form")
        return runForm(argc, argv);
    if (mode == "bare-text")
        return runBareText(argc, argv);
    if (mode == "form-phases")
        return runFormPhases(argc, argv);
    if (mode == "cpu-step")
        return runCpuStep(argc, argv);
    if (mode == "cpu-wait")
        return runCpuWait(argc, argv);
    if (mode == "measure" && argc > 2) {
        char self[4096] = {};
        const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
        if (n <= 0)
            return 2;
        return measure(self, argv[2], argc > 3 ? std::atoi(argv[3]) : 10);
    }
    std::fprintf(stderr, "usage: startup_probe measure QUADRIVO [REPEATS] | bare | form | "
                         "cpu-step | cpu-wait\n");
    return 2;
}

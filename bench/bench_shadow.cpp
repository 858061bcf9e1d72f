// Repaints of an 800 × 600 card under the kit's card shadow: with the blurred shadow kept per size, and with it
// blurred again on every repaint (a colour change forces that), so the cache's saving shows. Offscreen.
// Not measured here: anything beyond the shadow's repaints: no program, no start, no memory (offscreen);
// bench_wholeprogram covers the whole program.

#include "widgets/customshadoweffect.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QPixmap>
#include <QTextStream>

namespace {

const int kRepaints = 200;

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QWidget page;
    page.resize(900, 700);
    auto *card = new QFrame(&page);
    card->setGeometry(50, 50, 800, 600);
    card->setStyleSheet(QStringLiteral("background: white; border-radius: 8px;"));
    applyCardShadow(card);
    auto *effect = static_cast<CustomShadowEffect *>(card->graphicsEffect());
    QPixmap target(page.size());

    auto run = [&](bool blurEachTime) {
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < kRepaints; ++i) {
            if (blurEachTime)
                effect->setColor(QColor(200, 200, 200, 80 + i % 2));
            page.render(&target);
        }
        return double(clock.nsecsElapsed()) / 1e6 / kRepaints;
    };
    run(false); // warm-up
    const double kept = run(false);
    const double blurred = run(true);
    QTextStream(stdout) << QStringLiteral("card shadow repaint, 800x600: %1 ms with the kept shadow, %2 ms blurring each time\n")
                               .arg(kept, 0, 'f', 2)
                               .arg(blurred, 0, 'f', 2);
    return 0;
}

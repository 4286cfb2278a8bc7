#include "platform/qt/SerialPainting.h"

#include <QThreadPool>

void tolmira::PaintOnOneThread() {
    qputenv("QT_NO_GUI_THREADPOOL", "1");
#if QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
    // These versions know no such variable and spread the fills over the global pool, which nothing of ours
    // uses. One thread there is woken once a fill, where a pool as wide as the machine wakes them all.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
#endif
}

#include "platform/qt/SerialPainting.h"

#include <QThreadPool>

void tolmira::PaintOnOneThread() {
    qputenv("QT_NO_GUI_THREADPOOL", "1");
}

#if QT_VERSION < QT_VERSION_CHECK(6, 6, 0) && defined(Q_OS_LINUX)
// These versions do not know the variable. They paint in place only when the pool says that the caller is one
// of its own threads, and ask that for no other purpose; the dynamic linker prefers this answer to Qt's.
bool QThreadPool::contains(const QThread* /*thread*/) const {
    return true;
}
#endif

/*
 * Local files dragged onto these two widgets are passed on as paths in a signal, without being
 * opened or checked here. The single picture wants exactly one file and the list one or more, and
 * both refuse while disabled. The handlers share one filter, so a drag and its drop are judged
 * alike.
 */
#include "Plaatje.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

namespace Vragenmaker {

QStringList bestandenUit(const QMimeData *gegevens)
{
    QStringList uit;
    if (!gegevens || !gegevens->hasUrls())
        return uit;
    for (const QUrl &url : gegevens->urls())
        if (url.isLocalFile())
            uit << url.toLocalFile();
    return uit;
}

Plaatje::Plaatje(int maat, QWidget *ouder) : QLabel(ouder)
{
    setFixedSize(maat, maat);
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::StyledPanel);
    setTextFormat(Qt::PlainText);
    setAcceptDrops(true);
}

void Plaatje::dragEnterEvent(QDragEnterEvent *e)
{
    if (isEnabled() && bestandenUit(e->mimeData()).size() == 1)
        e->acceptProposedAction();
}

void Plaatje::dropEvent(QDropEvent *e)
{
    const QStringList bestanden = bestandenUit(e->mimeData());
    if (!isEnabled() || bestanden.size() != 1)
        return;
    e->acceptProposedAction();
    Q_EMIT gevallen(bestanden.constFirst());
}

Lijst::Lijst(QWidget *ouder) : QTableView(ouder)
{
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DropOnly);
}

void Lijst::dragEnterEvent(QDragEnterEvent *e)
{
    if (isEnabled() && !bestandenUit(e->mimeData()).isEmpty())
        e->acceptProposedAction();
}

// The view's own handler judges a move by what the model accepts, so without this one it could
// refuse a drag that dragEnterEvent had let in.
void Lijst::dragMoveEvent(QDragMoveEvent *e)
{
    if (isEnabled() && !bestandenUit(e->mimeData()).isEmpty())
        e->acceptProposedAction();
}

void Lijst::dropEvent(QDropEvent *e)
{
    const QStringList bestanden = bestandenUit(e->mimeData());
    if (!isEnabled() || bestanden.isEmpty())
        return;
    e->acceptProposedAction();
    Q_EMIT gevallen(bestanden);
}

} // namespace Vragenmaker

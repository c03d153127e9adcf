#pragma once

#include <QLabel>
#include <QTableView>

class QMimeData;

// Widgets that take picture files dropped on them.
namespace Vragenmaker {

// The local files a drag carries.
QStringList bestandenUit(const QMimeData *gegevens);

// A picture shown at a fixed size.
class Plaatje : public QLabel
{
    Q_OBJECT

public:
    Plaatje(int maat, QWidget *ouder = nullptr);

Q_SIGNALS:
    void gevallen(const QString &bestand);

protected:
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dropEvent(QDropEvent *e) override;
};

// The list of questions; a picture dropped on it becomes a new question.
class Lijst : public QTableView
{
    Q_OBJECT

public:
    explicit Lijst(QWidget *ouder = nullptr);

Q_SIGNALS:
    void gevallen(const QStringList &bestanden);

protected:
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dragMoveEvent(QDragMoveEvent *e) override;
    void dropEvent(QDropEvent *e) override;
};

} // namespace Vragenmaker

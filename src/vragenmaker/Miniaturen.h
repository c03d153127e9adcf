#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace Vragenmaker {

// Small copies of the set's pictures, each read once. A picture that is missing or cannot be
// read shows as a grey square with a question mark.
class Miniaturen
{
public:
    QPixmap van(const QString &pad, int maat);
    // Several side by side, for the other answers of exercise 2.
    QPixmap rij(const QStringList &paden, int maat);
    void vergeet() { m_kopieen.clear(); }

private:
    QHash<QString, QPixmap> m_kopieen;
};

} // namespace Vragenmaker

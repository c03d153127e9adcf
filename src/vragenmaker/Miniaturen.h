#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace Vragenmaker {

// Small copies of the set's pictures. Each file is read once, at the largest size shown; the
// smaller ones are made from that. A picture that is missing or cannot be read shows as a grey
// square with a question mark.
class Miniaturen
{
public:
    static constexpr int Grootste = 192;

    QPixmap van(const QString &pad, int maat);
    // Several side by side, for the other answers of exercise 2.
    QPixmap rij(const QStringList &paden, int maat);
    void vergeet()
    {
        m_beelden.clear();
        m_kopieen.clear();
    }

private:
    QImage beeld(const QString &pad);

    QHash<QString, QImage> m_beelden;
    QHash<QString, QPixmap> m_kopieen;
};

} // namespace Vragenmaker
